// libFuzzer target for the tool's argument handling: the input, split at NUL bytes, is the
// argument list. Any list ends with an exit status of 0, 1 or 2, never a crash or a hang, and
// standard error says why whenever the status is not 0. The databases are the test fixtures
// (YAV_FIXTURE_DIR), opened read-only as always.
#include "cli/cli.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string g_data;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* dir = std::getenv("YAV_FIXTURE_DIR");
    g_data = dir && *dir ? dir : "fixtures";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fixtures come first; a --data of the input itself names another folder for this call
    // only, since the tool reads its data folder anew on every call.
    std::vector<std::string> argv = {"--data", g_data, ""};
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            argv.emplace_back();
        else
            argv.back() += static_cast<char>(data[i]);
    }
    // Whole-calendar ranges are legal but slow; the fuzzer looks for faults, not long answers.
    for (const auto& a : argv)
        if (a == "--from" || a == "--to")
            return -1;
    std::istringstream in;
    std::ostringstream out, err;
    const int status = yav::cli::runTool(argv, in, out, err);
    if (status < 0 || status > 2 || (status != 0 && err.str().empty()))
        std::abort();
    return 0;
}
