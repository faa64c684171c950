#pragma once
// Where the five database files are and the connection texts that open them. The files live in
// the program's own folder (the build tree) or, for an installed program, in ../share/yavname
// beside its bin/ folder; the command-line tool and the tests may point elsewhere.
#include <array>
#include <string>

namespace yav {

// The five database files, as they are named in every data folder.
inline constexpr std::array<const char*, 5> DataFileNames = {"YavCode.dll", "dream.dll", "QorFile.dll",
                                                             "QorBirth.dll", "Tgcode.dll"};

// Folder of the running executable, ending in '/'.
std::string programFolder();

// The data folder of a program living in `programFolder`: that folder itself when it holds any
// of the database files, else `programFolder/../share/yavname/` when that holds one, else
// `programFolder` (so a missing file is reported where the program looked first). Ends in '/'.
std::string findDataFolder(const std::string& programFolder);

// Folder the database files are read from: findDataFolder(programFolder()) unless set otherwise.
std::string dataFolder();
void setDataFolder(const std::string& folder);

// Connection texts, one per database file, for a query to open its own connection.
std::string connStrFor(const char* fileName);
inline std::string ConnStrCode() { return connStrFor("YavCode.dll"); }
inline std::string ConnStrDream() { return connStrFor("dream.dll"); }
inline std::string ConnStrFile() { return connStrFor("QorFile.dll"); }
inline std::string ConnStrBirth() { return connStrFor("QorBirth.dll"); }
inline std::string ConnStrTgcode() { return connStrFor("Tgcode.dll"); }

} // namespace yav
