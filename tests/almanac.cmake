yav_add_test(NAME almanac_core SOURCES core/test_almanacday.cpp)
yav_add_test(NAME almanac_data SOURCES core/test_almanac_data.cpp)
yav_add_test(NAME almanac_windows SOURCES ui/test_huangdao.cpp QT)
yav_add_test(NAME almanac_cli SOURCES cli/test_cli_almanac.cpp CLI)
