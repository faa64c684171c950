#include "core/datafiles.h"

#include "core/databases.h"

#include <filesystem>
#include <system_error>

namespace yav {
namespace {

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool holdsDataFiles(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (const std::string_view name : db::DataFileNames)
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

std::string startupDataFolder(const std::string& given)
{
    return given.empty() ? findDataFolder(programFolder()) : withSlash(given);
}

} // namespace yav
