#include "chart/chartlookups.h"

#include "core/database.h"
#include "core/datafiles.h"
#include "core/gbk.h"

#include <map>

namespace yav {
namespace {

struct SessionState {
    int depth = 0;
    std::map<std::string, std::shared_ptr<db::Connection>> connections;
};
thread_local SessionState session;

// The first field of the statement's first row, trimmed; empty on any failure.
std::string firstField(const std::string& sql)
{
    try {
        db::Query q = chartQuery(ConnStrTgcode());
        q.setSql(sql);
        q.open();
        if (q.isEmpty())
            return {};
        q.first();
        return gbk::trim(q.text(0));
    } catch (const db::Error&) {
        return {};
    }
}

} // namespace

ChartSession::ChartSession() { ++session.depth; }

ChartSession::~ChartSession()
{
    if (--session.depth == 0)
        session.connections.clear();
}

db::Query chartQuery(const std::string& connText)
{
    if (session.depth > 0) {
        auto& c = session.connections[connText];
        if (!c) {
            try {
                c = std::make_shared<db::Connection>(connText);
            } catch (const db::Error&) {
                c.reset(); // the query below fails on its own and says why
            }
        }
        if (c)
            return db::Query(c);
    }
    return db::Query(connText);
}

std::string ElementOfChar(std::string_view ch)
{
    const std::string c = gbk::trim(ch);
    // An empty pattern would match every row and answer the first element.
    if (c.empty())
        return {};
    return firstField("select wh from hzwh where hz like " + db::quote("%" + c + "%") + " limit 1");
}

std::string TenGodOf(std::string_view key)
{
    return firstField("select ShiShen from Shishen where jiazi = " + db::quote(key) + " limit 1");
}

std::string NayinOf(std::string_view pillar)
{
    return firstField("select layin from jiazi where jiazi = " + db::quote(pillar) + " limit 1");
}

std::string SeasonAdvice(std::string_view element, std::string_view season)
{
    return firstField("select sjrs from sjrs where wh = " + db::quote(element) + " and sj = " + db::quote(season)
                      + " limit 1");
}

std::string QiongtongAdvice(std::string_view stem, std::string_view branch)
{
    return firstField("select content from qtbj where tg = " + db::quote(stem) + " and dz = " + db::quote(branch)
                      + " limit 1");
}

} // namespace yav
