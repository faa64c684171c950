list(APPEND YAV_CORE_SOURCES
  almanac/DateCn.cpp almanac/DateCn.h
  almanac/monthgrid.cpp almanac/monthgrid.h
  almanac/articles.cpp almanac/articles.h
  almanac/omens.cpp almanac/omens.h
  almanac/reftables.cpp almanac/reftables.h)
list(APPEND YAV_UI_SOURCES
  almanac/DateWin.cpp almanac/DateWin.h almanac/DateWin.ui
  almanac/UntNote.cpp almanac/UntNote.h almanac/UntNote.ui
  almanac/UntOnther.cpp almanac/UntOnther.h almanac/UntOnther.ui
  almanac/Untabt.cpp almanac/Untabt.h almanac/Untabt.ui
  almanac/Unt_servers.cpp almanac/Unt_servers.h almanac/Unt_servers.ui
  almanac/Uabout.cpp almanac/Uabout.h almanac/Uabout.ui)
