// Builds one read-only database file of the program from a reviewed source folder:
// every <table>.sql is executed (one CREATE TABLE and its indexes), then every <table>.tsv
// is loaded into the table of the same name. A large table may come as <table>.tsv.gz, the same
// text compressed with gzip. See refdata/README.md for the file format.
#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Thrown for every load error; main catches it, prints what, and deletes the half-built database
// file.
struct Failure {
    std::string what;
};

// Runs one or more SQL statements whose results are not needed; on error the SQLite message is
// copied before it is freed and then thrown as a Failure.
void exec(sqlite3* db, const std::string& sql)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = msg ? msg : "unknown error";
        sqlite3_free(msg);
        throw Failure{text};
    }
}

// Reads raw bytes with no newline translation, so a CR before each LF survives and loadTsv can
// report it.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The whole text of a gzip-compressed file.
std::string readGzipFile(const fs::path& path)
{
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in)
        throw Failure{path.string() + ": cannot open"};
    std::string text;
    // gzread fills this 64 KiB buffer and returns the count read, 0 at the end, or a negative
    // value on error.
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(in, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    int err = Z_OK;
    // The error text is taken before gzclose, because gzerror's message belongs to the handle
    // being closed.
    const std::string msg = n < 0 ? gzerror(in, &err) : std::string();
    gzclose(in);
    if (n < 0)
        throw Failure{path.string() + ": " + msg};
    return text;
}

// The table a data file fills: its name without ".tsv" or ".tsv.gz".
std::string tableOf(const fs::path& path)
{
    std::string name = path.filename().string();
    // Example: "city.tsv.gz" gives "city". Requiring the name to be longer than the suffix keeps a
    // bare ".tsv" from giving an empty table name.
    for (const char* ext : {".tsv.gz", ".tsv"}) {
        const std::string e = ext;
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return name.substr(0, name.size() - e.size());
    }
    return name;
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Splits on every tab and keeps empty fields: "a\t\tb" gives three fields, a trailing tab adds an
// empty last field, and "" gives one empty field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

// Reverses the data-file escapes \\, \t, \n and \r; any other escape, or a backslash at the end of
// the field, is an error naming the place given by where.
std::string unescape(const std::string& field, const std::string& where)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == field.size())
            throw Failure{where + ": backslash at the end of a field"};
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: throw Failure{where + ": unknown escape \\" + std::string(1, field[i])};
        }
    }
    return out;
}

// Doubles each double quote and wraps the name, so my"t becomes "my""t" and a table or column name
// can be put into SQL as an identifier.
std::string quoteIdent(const std::string& name)
{
    std::string out = "\"";
    for (char c : name)
        out += (c == '"') ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Declared type of each column, upper-cased ("INTEGER", "TEXT", ...).
std::vector<std::pair<std::string, std::string>> columnsOf(sqlite3* db, const std::string& table)
{
    std::vector<std::pair<std::string, std::string>> cols;
    sqlite3_stmt* st = nullptr;
    // table_info gives one row per column, with the name in result column 1 and the declared type
    // in column 2. An unknown table gives no rows.
    std::string sql = "PRAGMA table_info(" + quoteIdent(table) + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw Failure{sqlite3_errmsg(db)};
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        cols.emplace_back(name, type);
    }
    sqlite3_finalize(st);
    return cols;
}

void loadTsv(sqlite3* db, const fs::path& path)
{
    const std::string table = tableOf(path);
    const auto tableCols = columnsOf(db, table);
    if (tableCols.empty())
        throw Failure{path.string() + ": no table " + table + " (is " + table + ".sql there?)"};

    // The whole file is read or decompressed into memory and then parsed line by line.
    std::istringstream in(endsWith(path.string(), ".gz") ? readGzipFile(path) : readFile(path));
    std::string line;
    if (!std::getline(in, line))
        throw Failure{path.string() + ": no header line"};
    const auto header = splitTabs(line);
    std::vector<bool> numeric;
    std::string names, marks;
    // Every header name must be a table column. The header's order sets the order of the INSERT
    // placeholders, so field i binds to parameter i+1.
    for (const auto& h : header) {
        auto it = std::find_if(tableCols.begin(), tableCols.end(), [&](const auto& c) { return c.first == h; });
        if (it == tableCols.end())
            throw Failure{path.string() + ": column " + h + " is not in table " + table};
        // A type counts as numeric if it contains INT or is exactly REAL, NUMERIC or DOUBLE.
        // Example: "BIGINT" is numeric, but "FLOAT" and "DOUBLE PRECISION" are not.
        numeric.push_back(it->second.find("INT") != std::string::npos || it->second == "REAL"
                          || it->second == "NUMERIC" || it->second == "DOUBLE");
        names += (names.empty() ? "" : ",") + quoteIdent(h);
        marks += marks.empty() ? "?" : ",?";
    }
    // Example: a header "id", "name" for table t gives INSERT INTO "t" ("id","name") VALUES (?,?).
    const std::string sql = "INSERT INTO " + quoteIdent(table) + " (" + names + ") VALUES (" + marks + ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw Failure{sqlite3_errmsg(db)};

    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline removes only the LF, so a leftover CR shows that the file has CR LF line ends.
        if (!line.empty() && line.back() == '\r')
            throw Failure{path.string() + ":" + std::to_string(lineNo) + ": CR LF line end (the files use LF)"};
        if (line.empty())
            continue;
        const auto fields = splitTabs(line);
        const std::string where = path.string() + ":" + std::to_string(lineNo);
        if (fields.size() != header.size())
            throw Failure{where + ": " + std::to_string(fields.size()) + " fields, header has "
                          + std::to_string(header.size())};
        // Reset makes the statement ready for the next row after the last step. Old bindings need
        // no clearing, because every parameter is bound again below.
        sqlite3_reset(st);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const int idx = static_cast<int>(i) + 1;
            // \N is checked on the raw field, before unescaping, so it always means NULL. An empty
            // field is NULL in a numeric column and an empty string in any other column.
            if (fields[i] == "\\N" || (fields[i].empty() && numeric[i])) {
                sqlite3_bind_null(st, idx);
                continue;
            }
            const std::string value = unescape(fields[i], where);
            // Every value is bound as text, and the column's type affinity decides the stored
            // type. SQLITE_TRANSIENT makes SQLite copy the bytes, because value is destroyed at
            // the end of this loop pass.
            sqlite3_bind_text(st, idx, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(st) != SQLITE_DONE)
            throw Failure{where + ": " + sqlite3_errmsg(db)};
    }
    sqlite3_finalize(st);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: yav_loaddb SOURCE_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    // The database is built under a .tmp name and renamed only after the commit, so a failed run
    // leaves no partial output. A leftover temp file is removed first; ec swallows any error.
    const fs::path temp = output.string() + ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);

    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK)
            throw Failure{"cannot create " + temp.string()};
        // There is no journal, no syncing and a single transaction. On any failure the whole temp
        // file is deleted, so nothing relies on recovering it.
        exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
        std::vector<fs::path> sqlFiles, tsvFiles;
        // A missing source folder loads nothing and gives an empty database.
        if (fs::is_directory(source)) {
            for (const auto& entry : fs::directory_iterator(source)) {
                if (entry.path().extension() == ".sql")
                    sqlFiles.push_back(entry.path());
                else if (entry.path().extension() == ".tsv" || endsWith(entry.path().string(), ".tsv.gz"))
                    tsvFiles.push_back(entry.path());
            }
        }
        // Sorting gives a fixed order across runs. All .sql files run before any data is loaded,
        // so each table exists by the time its .tsv is loaded.
        std::sort(sqlFiles.begin(), sqlFiles.end());
        std::sort(tsvFiles.begin(), tsvFiles.end());
        for (const auto& f : sqlFiles)
            exec(db, readFile(f));
        for (const auto& f : tsvFiles)
            loadTsv(db, f);
        exec(db, "COMMIT");
        // The connection is closed before the rename, so the file is complete under its final
        // name.
        sqlite3_close(db);
        db = nullptr;
        fs::rename(temp, output);
    } catch (const Failure& f) {
        std::cerr << "yav_loaddb: " << f.what << "\n";
        if (db)
            sqlite3_close(db);
        fs::remove(temp, ec);
        return 1;
    }
    return 0;
}
