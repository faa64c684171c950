#pragma once
// Where the database files are. The files live in the program's own folder (the build tree) or,
// for an installed program, in ../share/yavname beside its bin/ folder; --data names another
// folder. The folder is chosen once at start-up and handed on in a db::Databases value.
#include <string>

namespace yav {

// Folder of the running executable, ending in '/'.
std::string programFolder();

// The data folder of a program living in `programFolder`: that folder itself when it holds any
// of the database files, else `programFolder/../share/yavname/` when that holds one, else
// `programFolder` (so a missing file is reported where the program looked first). Ends in '/'.
std::string findDataFolder(const std::string& programFolder);

// The folder the program, the tool and the benchmarks read: the folder given with --data when
// there is one, else findDataFolder(programFolder()). Ends in '/'.
std::string startupDataFolder(const std::string& given = {});

} // namespace yav
