list(APPEND YAV_CORE_SOURCES
  almanac/DateCn.cpp almanac/DateCn.h
  almanac/monthgrid.cpp almanac/monthgrid.h
  almanac/articles.cpp almanac/articles.h
  almanac/omens.cpp almanac/omens.h
  almanac/reftables.cpp almanac/reftables.h
  almanac/almanacday.cpp almanac/almanacday.h)
list(APPEND YAV_UI_SOURCES
  almanac/DateWin.cpp almanac/DateWin.h almanac/DateWin.ui
  almanac/UntNote.cpp almanac/UntNote.h almanac/UntNote.ui
  almanac/UntOnther.cpp almanac/UntOnther.h almanac/UntOnther.ui
  almanac/Untabt.cpp almanac/Untabt.h almanac/Untabt.ui
  almanac/Unt_servers.cpp almanac/Unt_servers.h almanac/Unt_servers.ui
  almanac/Uabout.cpp almanac/Uabout.h almanac/Uabout.ui
  almanac/huangdao.cpp almanac/huangdao.h almanac/huangdao.ui
  almanac/UntJiri.cpp almanac/UntJiri.h almanac/UntJiri.ui
  almanac/Unthearjx.cpp almanac/Unthearjx.h almanac/Unthearjx.ui
  almanac/UntJmqs.cpp almanac/UntJmqs.h almanac/UntJmqs.ui)
list(APPEND YAV_CORE_SOURCES
  almanac/dreams.cpp almanac/dreams.h)
