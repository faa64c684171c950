# The name check: readings, sound rules and findings on a knowledge built in the test.
yav_add_test(NAME names_check SOURCES core/test_namecheck.cpp)
