list(APPEND YAV_CORE_SOURCES
  almanac/DateCn.cpp almanac/DateCn.h
  almanac/monthgrid.cpp almanac/monthgrid.h
  almanac/almanacday.cpp almanac/almanacday.h)
list(APPEND YAV_UI_SOURCES
  almanac/DateWin.cpp almanac/DateWin.h almanac/DateWin.ui
  almanac/huangdao.cpp almanac/huangdao.h almanac/huangdao.ui
  almanac/UntJiri.cpp almanac/UntJiri.h almanac/UntJiri.ui)
