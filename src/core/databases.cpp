#include "core/databases.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace yav::db {

struct Databases::State {
    std::string folder;
    // The thread that opened the first connection; every later use must come from it.
    std::atomic<std::thread::id> owner{};
    std::array<std::shared_ptr<Connection>, DataFileNames.size()> connections;
    std::array<std::optional<Error>, DataFileNames.size()> failures;
    // Tables found with the columns named: table, columns.
    std::array<std::vector<std::pair<std::string, std::string>>, DataFileNames.size()> checked;
};

namespace {

std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::string fileLabel(DataFile file) { return "database file " + std::string(file.name()); }

} // namespace

Databases::Databases(std::string folder)
    : m_state(std::make_shared<State>())
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    m_state->folder = std::move(folder);
}

const std::string& Databases::folder() const { return m_state->folder; }

std::string Databases::pathOf(DataFile file) const { return m_state->folder + std::string(file.name()); }

std::shared_ptr<Connection> Databases::connection(DataFile file) const
{
    State& s = *m_state;
    const std::thread::id me = std::this_thread::get_id();
    std::thread::id owner{};
    if (!s.owner.compare_exchange_strong(owner, me) && owner != me)
        throw Error(ErrorKind::Other, fileLabel(file) + " is open on another thread; use Databases::fresh()",
                    std::string(file.name()));
    const std::size_t i = file.index();
    if (s.connections[i])
        return s.connections[i];
    if (s.failures[i])
        throw *s.failures[i];
    try {
        s.connections[i] = std::make_shared<Connection>(pathOf(file));
    } catch (const Error& e) {
        s.failures[i] = Error(e.kind(), fileLabel(file) + " cannot be read: " + e.what(), std::string(file.name()));
        throw *s.failures[i];
    }
    return s.connections[i];
}

std::shared_ptr<Connection> Databases::require(const Tables& tables) const
{
    auto conn = connection(tables.file);
    auto& checked = m_state->checked[tables.file.index()];
    const std::string label = fileLabel(tables.file);
    for (const TableColumns& t : tables.tables) {
        // A table checked for these columns before needs no second look.
        if (std::any_of(checked.begin(), checked.end(),
                        [&t](const auto& c) { return c.first == t.table && c.second == t.columns; }))
            continue;
        std::vector<std::string> present;
        try {
            // The schema alone: a table (or view) and its columns, whatever its size.
            Statement& st = conn->cached("select name from pragma_table_info(?)");
            st.bind(1, t.table);
            while (st.step())
                present.push_back(lowered(valueToText(st.value(0))));
        } catch (const Error& e) {
            throw Error(e.kind() == ErrorKind::Other ? ErrorKind::Damaged : e.kind(), label + " is damaged: " + e.what(),
                        std::string(tables.file.name()));
        }
        if (present.empty())
            throw Error(ErrorKind::MissingSchema, label + " has no table " + std::string(t.table) + ": " + conn->path(),
                        std::string(tables.file.name()));
        std::string_view cols = t.columns;
        while (!cols.empty()) {
            const std::size_t start = cols.find_first_not_of(' ');
            if (start == std::string_view::npos)
                break;
            cols.remove_prefix(start);
            const std::string_view column = cols.substr(0, cols.find(' '));
            cols.remove_prefix(column.size());
            if (std::find(present.begin(), present.end(), lowered(column)) == present.end())
                throw Error(ErrorKind::MissingSchema,
                            label + " has no column " + std::string(column) + " in table " + std::string(t.table) + ": "
                                + conn->path(),
                            std::string(tables.file.name()));
        }
        checked.emplace_back(t.table, t.columns);
    }
    return conn;
}

Databases Databases::fresh() const { return Databases(m_state->folder); }

} // namespace yav::db
