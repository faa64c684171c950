# The name check: readings, sound rules and findings on a knowledge built in the test.
yav_add_test(NAME names_check SOURCES core/test_namecheck.cpp)
# Names from poetry on a corpus built in the test.
yav_add_test(NAME poetry_search SOURCES core/test_poetry.cpp)
# yavname-cli explain and poetry on the fixture databases.
yav_add_test(NAME cli_explain SOURCES cli/test_cli_explain.cpp CLI)
# The shortlist's order and variety.
yav_add_test(NAME names_shortlist SOURCES core/test_shortlist.cpp)
# The window 诗词取名 on the fixture databases, against the tool.
yav_add_test(NAME ui_shici SOURCES ui/test_shici.cpp QT)
