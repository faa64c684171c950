#include "core/datafiles.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace yav {
namespace {

std::mutex g_mutex;
std::string g_dataFolder;    // set by setDataFolder; empty: look for the files
std::string g_foundFolder;   // the folder found on first use, kept for the rest of the run

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool holdsDataFiles(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (const char* name : DataFileNames)
        if (std::filesystem::is_regular_file(folder / name, ec))
            return true;
    return false;
}

} // namespace

std::string programFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return withSlash(exe.parent_path().string());
}

std::string findDataFolder(const std::string& programFolder)
{
    const std::string own = withSlash(programFolder);
    if (holdsDataFiles(own))
        return own;
    // The installed layout: <prefix>/bin/YavName and <prefix>/share/yavname/*.dll.
    const auto shared = (std::filesystem::path(own) / "../share/yavname").lexically_normal();
    if (holdsDataFiles(shared))
        return withSlash(shared.string());
    return own;
}

std::string dataFolder()
{
    std::lock_guard lock(g_mutex);
    if (!g_dataFolder.empty())
        return g_dataFolder;
    if (g_foundFolder.empty())
        g_foundFolder = findDataFolder(programFolder());
    return g_foundFolder;
}

void setDataFolder(const std::string& folder)
{
    std::lock_guard lock(g_mutex);
    g_dataFolder = folder.empty() ? std::string() : withSlash(folder);
}

std::string connStrFor(const char* fileName)
{
    // A plain path: the query opens it read-only (see database.cpp).
    return dataFolder() + fileName;
}

} // namespace yav
