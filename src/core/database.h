#pragma once
// A small RAII layer over SQLite. A Statement owns its prepared handle, binds values and steps
// through rows; a Query, shaped like the query object the program's windows use (a statement
// text, open, empty test, record count, first/next/move, fields by position or name, close),
// sits on it and reads its whole result into memory when it opens, so counts and positioned
// moves are cheap. Database files are always opened read-only. Failures are thrown as Error,
// which says what kind of failure it is; callers decide by the kind, never by the message.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace yav::db {

enum class ErrorKind {
    MissingFile,   // the file is not there or cannot be opened
    MissingSchema, // a table or a column that a statement or a check names is not in the file
    Damaged,       // the file is no database, or its pages are malformed
    Interrupted,   // the statement's owner cancelled it (Connection::setCancelCheck)
    Other,
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message, std::string file = {})
        : std::runtime_error(message)
        , m_kind(kind)
        , m_file(std::move(file))
    {
    }
    ErrorKind kind() const noexcept { return m_kind; }
    // The database file's name (as YavCode.dll) when the failure belongs to one; else empty.
    const std::string& file() const noexcept { return m_file; }

private:
    ErrorKind m_kind;
    std::string m_file;
};

// A text literal for a statement whose text is shown or built whole: single quotes around, inner
// single quotes doubled. Everything else binds the text as a parameter.
std::string quote(std::string_view text);

// LIKE patterns: the escape character of every statement that says `like ? escape '\'`, and the
// text with %, _ and the escape character itself escaped, so that they match only themselves.
inline constexpr char LikeEscape = '\\';
std::string escapeLike(std::string_view text);
// A pattern that matches the text anywhere: "%" + escapeLike(text) + "%".
std::string containsPattern(std::string_view text);

class Connection;

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

class Statement {
public:
    // Prepares one statement. Throws Error: MissingSchema when the file lacks a table or column
    // it names (the program's statements are fixed, so that is what a failed prepare means),
    // Damaged for a malformed file, Other for more than one statement in the text or none.
    Statement(const Connection& connection, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds parameter `index` (from 1, as "?" and "?N" count); the value is copied. Throws
    // Error (Other) for an index the statement does not have.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, int number) { return bind(index, static_cast<std::int64_t>(number)); }
    Statement& bind(int index, double number);
    Statement& bind(int index, const Value& value);
    int parameterCount() const;

    // Moves to the next row: true when there is one, false after the last. Throws Error.
    bool step();
    // Back to before the first row; the bound values stay.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    // Field of the current row; NULL is monostate.
    Value value(int column) const;
    void readRow(std::vector<Value>& row) const;

private:
    friend class Connection;
    sqlite3_stmt* m_stmt = nullptr;
};

class Connection {
public:
    // Opens the database file at the path, read-only. Throws Error naming the path: MissingFile
    // when it cannot be opened, Damaged when it is no database.
    explicit Connection(const std::string& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_db; }
    const std::string& path() const { return m_path; }
    // The file's name without its folder, as errors name it.
    std::string fileName() const;

    // A check that the engine calls now and then while a statement of this connection runs; when
    // it answers true the statement stops with ErrorKind::Interrupted. Empty: never. The check
    // runs on the thread that runs the statement.
    void setCancelCheck(std::function<bool()> check);

    // A prepared statement kept for the life of the connection, reset and cleared for each use,
    // for statements whose text is fixed and whose values are bound (lookups run many times).
    // One use at a time: fetching the same text again resets it. Throws Error as Statement does.
    Statement& cached(const std::string& sql);

private:
    sqlite3* m_db = nullptr;
    std::string m_path;
    std::function<bool()> m_cancel;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_cache;
};

class Query {
public:
    // A query on a connection; queries of one thread share its connection.
    explicit Query(std::shared_ptr<Connection> connection);
    ~Query();

    void setSql(std::string sql) { m_sql = std::move(sql); m_params.clear(); }
    const std::string& sql() const { return m_sql; }
    // Values for the statement's "?" parameters, in order.
    void addParam(std::string text) { m_params.emplace_back(std::move(text)); }
    void addParam(std::int64_t number) { m_params.emplace_back(number); }
    void addParam(int number) { m_params.emplace_back(static_cast<std::int64_t>(number)); }

    // Runs the statement and reads its result in full; throws Error. A statement with parameters
    // is prepared once per connection and kept (its text is fixed, its values change).
    void open();
    void close();
    bool isOpen() const { return m_open; }

    bool isEmpty() const { return m_rows.empty(); }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    void first() { m_row = 0; }
    void next() { if (m_row < recordCount()) ++m_row; }
    bool eof() const { return m_row >= recordCount(); }
    // Moves to the row at 1-based position n (as the program addresses rows).
    void moveTo(int n);
    int position() const { return m_row + 1; }

    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    const std::vector<std::string>& columnNames() const { return m_columns; }
    int fieldIndex(std::string_view name) const; // -1 when absent (case-insensitive)

    // Field of the current row. NULL reads as empty text, 0 or 0.0; a number read as text is
    // written in its shortest form; text read as a number takes its leading number (0 if none).
    // Reading past the last row or an unknown field throws Error.
    std::string text(int field) const;
    std::string text(std::string_view name) const;
    std::int64_t integer(int field) const;
    std::int64_t integer(std::string_view name) const;
    double real(int field) const;
    double real(std::string_view name) const;
    bool isNull(int field) const;

    // Whole rows, for callers that walk the result themselves.
    const std::vector<std::vector<Value>>& rows() const { return m_rows; }

private:
    const Value& value(int field) const;
    int requireField(std::string_view name) const;
    void readAll(Statement& statement);

    std::shared_ptr<Connection> m_connection;
    std::string m_sql;
    std::vector<Value> m_params;
    std::vector<std::string> m_columns;
    std::vector<std::vector<Value>> m_rows;
    int m_row = 0;
    bool m_open = false;
};

std::string valueToText(const Value& v);
std::int64_t valueToInteger(const Value& v);
double valueToReal(const Value& v);

} // namespace yav::db
