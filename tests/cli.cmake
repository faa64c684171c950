# The tool end to end: each case runs the built yavname-cli.
yav_add_test(NAME cli_tool SOURCES cli/test_cli.cpp CLI)
# One exit status rule, as a table over every command.
yav_add_test(NAME cli_status SOURCES cli/test_cli_status.cpp CLI)
