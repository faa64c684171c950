#include "core/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace yav::db {

std::string quote(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

std::string escapeLike(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%' || c == '_' || c == LikeEscape)
            out += LikeEscape;
        out += c;
    }
    return out;
}

std::string containsPattern(std::string_view text) { return "%" + escapeLike(text) + "%"; }

namespace {

// The kind of a failure by the engine's result code.
ErrorKind kindOf(int rc, ErrorKind otherwise)
{
    switch (rc & 0xFF) {
    case SQLITE_CANTOPEN:
        return ErrorKind::MissingFile;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ErrorKind::Damaged;
    case SQLITE_INTERRUPT:
        return ErrorKind::Interrupted;
    default:
        return otherwise;
    }
}

int onProgress(void* cancel)
{
    const auto& check = *static_cast<const std::function<bool()>*>(cancel);
    return check && check() ? 1 : 0;
}

std::string baseName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The name of the file a statement reads, for its errors.
std::string fileOf(sqlite3* db)
{
    const char* path = db ? sqlite3_db_filename(db, "main") : nullptr;
    return path ? baseName(path) : std::string();
}

bool isBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';'; });
}

} // namespace

Connection::Connection(const std::string& path)
    : m_path(path)
{
    // SQLITE_OPEN_READONLY never creates a file, so a missing file fails here as it should.
    const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = std::string(sqlite3_errstr(rc)) + ": " + m_path;
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw Error(kindOf(rc, ErrorKind::MissingFile), msg, fileName());
    }
    // A file that is no database only shows when it is read.
    char* err = nullptr;
    const int check = sqlite3_exec(m_db, "select count(*) from sqlite_master", nullptr, nullptr, &err);
    if (check != SQLITE_OK) {
        const std::string msg = std::string(err ? err : "not a database") + ": " + m_path;
        sqlite3_free(err);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw Error(kindOf(check, ErrorKind::Damaged), msg, fileName());
    }
}

std::string Connection::fileName() const { return baseName(m_path); }

Connection::~Connection()
{
    // Kept statements go before the handle they belong to.
    m_cache.clear();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Connection::setCancelCheck(std::function<bool()> check)
{
    m_cancel = std::move(check);
    if (m_cancel)
        sqlite3_progress_handler(m_db, 1000, &onProgress, &m_cancel);
    else
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

Statement& Connection::cached(const std::string& sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, std::make_unique<Statement>(*this, sql)).first;
    it->second->reset();
    sqlite3_clear_bindings(it->second->m_stmt);
    return *it->second;
}

Statement::Statement(const Connection& connection, std::string_view sql)
{
    sqlite3* db = connection.handle();
    if (!db)
        throw Error(ErrorKind::Other, "no connection");
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), 0, &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        const std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw Error(kindOf(rc, ErrorKind::MissingSchema), msg, fileOf(db));
    }
    // The engine prepares the first statement only; a second one would be dropped unseen.
    const std::size_t used = tail ? static_cast<std::size_t>(tail - sql.data()) : sql.size();
    if (!m_stmt || !isBlank(sql.substr(std::min(used, sql.size())))) {
        const std::string msg = (m_stmt ? "more than one statement in: " : "no statement in: ") + std::string(sql);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw Error(ErrorKind::Other, msg, fileOf(db));
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

namespace {

void checkBind(int rc, sqlite3_stmt* st, int index)
{
    if (rc != SQLITE_OK)
        throw Error(ErrorKind::Other, "cannot bind parameter " + std::to_string(index) + ": "
                                          + sqlite3_errmsg(sqlite3_db_handle(st)));
}

} // namespace

Statement& Statement::bind(int index, std::string_view text)
{
    // A null data pointer would bind NULL; an empty text stays an empty text.
    static constexpr char empty = 0;
    checkBind(sqlite3_bind_text(m_stmt, index, text.data() ? text.data() : &empty, static_cast<int>(text.size()),
                                SQLITE_TRANSIENT),
              m_stmt, index);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number)
{
    checkBind(sqlite3_bind_int64(m_stmt, index, number), m_stmt, index);
    return *this;
}

Statement& Statement::bind(int index, double number)
{
    checkBind(sqlite3_bind_double(m_stmt, index, number), m_stmt, index);
    return *this;
}

Statement& Statement::bind(int index, const Value& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
        return bind(index, std::string_view(*s));
    if (const auto* n = std::get_if<std::int64_t>(&value))
        return bind(index, *n);
    if (const auto* d = std::get_if<double>(&value))
        return bind(index, *d);
    checkBind(sqlite3_bind_null(m_stmt, index), m_stmt, index);
    return *this;
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(m_stmt); }

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3* db = sqlite3_db_handle(m_stmt);
    const std::string msg = sqlite3_errmsg(db);
    sqlite3_reset(m_stmt);
    throw Error(kindOf(rc, ErrorKind::Other), msg, fileOf(db));
}

void Statement::reset() { sqlite3_reset(m_stmt); }

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

std::string Statement::columnName(int column) const
{
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

Value Statement::value(int c) const
{
    switch (sqlite3_column_type(m_stmt, c)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, c));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, c);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
        return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, c)));
    }
    }
}

void Statement::readRow(std::vector<Value>& row) const
{
    const int cols = columnCount();
    row.clear();
    row.reserve(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c)
        row.push_back(value(c));
}

Query::Query(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection))
{
}

Query::~Query() = default;

void Query::readAll(Statement& st)
{
    const int cols = st.columnCount();
    for (int c = 0; c < cols; ++c)
        m_columns.push_back(st.columnName(c));
    std::vector<Value> row;
    while (st.step()) {
        st.readRow(row);
        m_rows.push_back(std::move(row));
    }
}

void Query::open()
{
    close();
    if (!m_connection)
        throw Error(ErrorKind::MissingFile, "no connection");
    try {
        auto run = [this](Statement& st) {
            for (std::size_t i = 0; i < m_params.size(); ++i)
                st.bind(static_cast<int>(i) + 1, m_params[i]);
            readAll(st);
            st.reset();
        };
        if (m_params.empty()) {
            Statement st(*m_connection, m_sql);
            run(st);
        } else {
            run(m_connection->cached(m_sql));
        }
    } catch (const Error&) {
        close();
        throw;
    }
    m_row = 0;
    m_open = true;
}

void Query::close()
{
    m_columns.clear();
    m_rows.clear();
    m_row = 0;
    m_open = false;
}

void Query::moveTo(int n)
{
    if (n < 1 || n > recordCount())
        throw Error(ErrorKind::Other, "row " + std::to_string(n) + " is out of range");
    m_row = n - 1;
}

int Query::fieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const auto& c = m_columns[i];
        if (c.size() == name.size()
            && std::equal(c.begin(), c.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               }))
            return static_cast<int>(i);
    }
    return -1;
}

int Query::requireField(std::string_view name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(ErrorKind::MissingSchema, "no field " + std::string(name));
    return i;
}

const Value& Query::value(int field) const
{
    if (!m_open || eof())
        throw Error(ErrorKind::Other, "no current row");
    if (field < 0 || field >= fieldCount())
        throw Error(ErrorKind::Other, "no field " + std::to_string(field));
    return m_rows[static_cast<std::size_t>(m_row)][static_cast<std::size_t>(field)];
}

std::string valueToText(const Value& v)
{
    if (auto* s = std::get_if<std::string>(&v))
        return *s;
    if (auto* n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (auto* d = std::get_if<double>(&v)) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, res.ptr);
    }
    return {};
}

std::int64_t valueToInteger(const Value& v)
{
    if (auto* n = std::get_if<std::int64_t>(&v))
        return *n;
    if (auto* d = std::get_if<double>(&v))
        return static_cast<std::int64_t>(std::llround(*d));
    if (auto* s = std::get_if<std::string>(&v))
        return std::strtoll(s->c_str(), nullptr, 10);
    return 0;
}

double valueToReal(const Value& v)
{
    if (auto* d = std::get_if<double>(&v))
        return *d;
    if (auto* n = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*n);
    if (auto* s = std::get_if<std::string>(&v))
        return std::strtod(s->c_str(), nullptr);
    return 0.0;
}

std::string Query::text(int field) const { return valueToText(value(field)); }
std::string Query::text(std::string_view name) const { return text(requireField(name)); }
std::int64_t Query::integer(int field) const { return valueToInteger(value(field)); }
std::int64_t Query::integer(std::string_view name) const { return integer(requireField(name)); }
double Query::real(int field) const { return valueToReal(value(field)); }
double Query::real(std::string_view name) const { return real(requireField(name)); }
bool Query::isNull(int field) const { return std::holds_alternative<std::monostate>(value(field)); }

} // namespace yav::db
