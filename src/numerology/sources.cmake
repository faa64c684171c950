list(APPEND YAV_CORE_SOURCES
  numerology/pinyin_data.cpp numerology/pinyin_data.h)
list(APPEND YAV_CORE_SOURCES
  numerology/grids.cpp numerology/grids.h
  numerology/numberreading.cpp numerology/numberreading.h
  numerology/talent.cpp numerology/talent.h
  numerology/analysis.cpp numerology/analysis.h)
list(APPEND YAV_UI_SOURCES
  numerology/Unt_Main.cpp numerology/Unt_Main.h numerology/Unt_Main.ui)
list(APPEND YAV_CORE_SOURCES
  numerology/netname.cpp numerology/netname.h
  numerology/numbertools.cpp numerology/numbertools.h
  numerology/wuxingquery.cpp numerology/wuxingquery.h)
list(APPEND YAV_UI_SOURCES
  numerology/toolfields.h
  numerology/UntWuxing.cpp numerology/UntWuxing.h numerology/UntWuxing.ui
  numerology/numberform.cpp numerology/numberform.h numerology/numberform.ui
  numerology/Unt_sjcs.cpp numerology/Unt_sjcs.h
  numerology/UntQQ.cpp numerology/UntQQ.h
  numerology/Untonteher.cpp numerology/Untonteher.h
  numerology/UntWangm.cpp numerology/UntWangm.h numerology/UntWangm.ui)
