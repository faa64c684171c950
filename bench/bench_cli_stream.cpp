// Prints the peak memory and time of yavname-cli for long date ranges against a single day: a
// streamed range keeps memory flat however many lines it writes. Not a test: figures only.
// Usage: bench_cli_stream [path/to/yavname-cli]   (default: beside this program)
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void measure(const std::string& tool, const std::vector<std::string>& args)
{
    std::vector<std::string> all{tool};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::printf("cannot run %s\n", tool.c_str());
        return;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);

    std::string line;
    for (const auto& a : args)
        line += a + " ";
    std::printf("%-58s exit %d  %9.1f ms  peak RSS %7.1f MB\n", line.c_str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                ms, usage.ru_maxrss / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tool = argc > 1 ? argv[1]
                                      : (std::filesystem::path(argv[0]).parent_path() / "yavname-cli").string();
    measure(tool, {"lunar", "2000-01-01"});
    measure(tool, {"lunar", "--from", "2000-01-01", "--to", "2000-12-31"});
    measure(tool, {"lunar", "--from", "1900-01-31", "--to", "2100-12-31"});
    measure(tool, {"--gbk", "lunar", "--from", "1900-01-31", "--to", "2100-12-31"});
    measure(tool, {"datecn", "2000-01-01"});
    measure(tool, {"datecn", "--from", "1901-01-01", "--to", "2050-12-31"});
    measure(tool, {"--gbk", "datecn", "--from", "1901-01-01", "--to", "2050-12-31"});
    // Beyond the calendars' span the tool refuses at once (exit 1) instead of writing zeros.
    measure(tool, {"lunar", "--from", "0001-01-01", "--to", "9999-12-31"});
    return 0;
}
