#pragma once
// The program's database files and one read-only connection to each: the value that report
// builders, lookups, checks and windows are handed. The data folder is chosen once at start-up
// (see datafiles.h); nothing inside the core knows a folder of its own.
//
//   db::Databases dbs(folder);                        // at start-up, or a test's fixture folder
//   auto code = dbs.connection("YavCode.dll");        // opened on first use, then kept
//   auto code = dbs.require(naming::CharacterTables); // the same, after checking its tables
//   db::Statement& st = code->cached("select bh from word where zi = ?");
//   st.bind(1, ch);
//
// A SQLite connection belongs to the thread that made it. A Databases value and its copies share
// their connections and belong to the thread that opened the first of them; a value for another
// thread (the naming run's worker) is made with fresh(), which opens its own.
#include "core/database.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace yav::db {

// The database files, as they are named in every data folder. Adding a file is adding its name
// here (and its sources under refdata/).
inline constexpr std::array<std::string_view, 6> DataFileNames = {"YavCode.dll", "dream.dll", "QorFile.dll",
                                                                  "QorBirth.dll", "Tgcode.dll", "Shici.dll"};

// One of DataFileNames, named by its file name; a name that is not in the list does not compile.
class DataFile {
public:
    consteval DataFile(const char* name)
        : m_index(indexOf(name))
    {
    }
    static DataFile at(std::size_t index) { return DataFile(index); }
    std::string_view name() const { return DataFileNames[m_index]; }
    std::size_t index() const { return m_index; }

private:
    explicit DataFile(std::size_t index)
        : m_index(index)
    {
    }
    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < DataFileNames.size(); ++i)
            if (DataFileNames[i] == name)
                return i;
        throw "not one of the program's database files"; // a compile error where it is reached
    }
    std::size_t m_index;
};

// A table (or view) and the columns that its readers name, separated by blanks.
struct TableColumns {
    std::string_view table;
    std::string_view columns;
};
// The tables that one part of the program reads in one file. Each subsystem declares its own
// beside the statements that read them, so that the check and the statements change together.
struct Tables {
    DataFile file;
    std::span<const TableColumns> tables;
};

class Databases {
public:
    // The files of the folder (a trailing '/' is added when missing). Nothing is opened yet.
    explicit Databases(std::string folder);

    const std::string& folder() const;
    std::string pathOf(DataFile file) const;

    // The file's connection, opened on first use and kept; a file that failed to open keeps
    // failing the same way. Throws Error naming the file: MissingFile or Damaged.
    std::shared_ptr<Connection> connection(DataFile file) const;

    // The file's connection after checking that every table of the list exists with every column
    // it names: a statement per table against the file's schema, no rows read. A table checked
    // once for its columns stays checked. Throws Error naming the file and what is missing: MissingFile,
    // MissingSchema or Damaged.
    std::shared_ptr<Connection> require(const Tables& tables) const;

    // A value for the same folder with nothing opened, for another thread.
    Databases fresh() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace yav::db
