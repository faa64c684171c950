// The database layer: statements that own their handles and bind values, errors by kind, LIKE
// patterns, the query object on top, the files of a folder opened once and checked by their
// schema, and the outcome type that carries a database failure to a window.
#include "core/database.h"
#include "core/databases.h"
#include "core/datafiles.h"
#include "core/outcome.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sqlite3.h>
#include <unistd.h>

using namespace yav;
namespace fs = std::filesystem;

namespace {

std::string fixture() { return test::fixtureDir() + "/YavCode.dll"; }
std::shared_ptr<db::Connection> code() { return std::make_shared<db::Connection>(fixture()); }

db::ErrorKind kindOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::Error& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    return db::ErrorKind::Other;
}

// A scratch folder for database files made by a test; removed with the object.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("yav_db_" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
    // A database file made from SQL statements.
    void make(const char* name, const char* sql) const
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / name).c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

} // namespace

TEST(Database, QuoteDoublesInnerQuotes)
{
    EXPECT_EQ(db::quote("王"), "'王'");
    EXPECT_EQ(db::quote("a'b''"), "'a''b'''''");
}

TEST(Database, QueryWalksItsRows)
{
    db::Query q(code());
    q.setSql("select zi, bh, px * 1.5 as r from word where id <= 3 order by id");
    q.open();
    ASSERT_TRUE(q.isOpen());
    EXPECT_FALSE(q.isEmpty());
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.text(0), "王");
    EXPECT_EQ(q.integer("BH"), 4); // names are matched without regard to case
    q.next();
    EXPECT_EQ(q.text("zi"), "国");
    EXPECT_EQ(q.text("bh"), "11");
    EXPECT_DOUBLE_EQ(q.real("r"), 30.0);
    q.moveTo(3);
    EXPECT_EQ(q.text(0), "安");
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.text(0), db::Error);
    q.first();
    EXPECT_EQ(q.position(), 1);
    EXPECT_THROW(q.moveTo(4), db::Error);
    EXPECT_THROW(q.text("nope"), db::Error);
    q.close();
    EXPECT_TRUE(q.isEmpty());
}

TEST(Database, NullsAndParameters)
{
    db::Query q(code());
    q.setSql("select wuhang, null as n from word where zi = ?");
    q.addParam(std::string("丫"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.text(0), "");
    EXPECT_TRUE(q.isNull(1));
    EXPECT_EQ(q.integer(1), 0);
    // The same statement again with another value: kept prepared, bound anew.
    q.setSql("select wuhang, null as n from word where zi = ?");
    q.addParam(std::string("王"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.text(0), "土");
}

TEST(Database, ErrorsCarryTheEngineTextAndTheirKind)
{
    db::Query bad(code());
    bad.setSql("select zi from nowhere");
    try {
        bad.open();
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
        EXPECT_EQ(e.kind(), db::ErrorKind::MissingSchema);
        EXPECT_EQ(e.file(), "YavCode.dll");
    }
    auto conn = code();
    EXPECT_EQ(kindOf([&] { db::Statement st(*conn, "select nope from word"); }), db::ErrorKind::MissingSchema);
    EXPECT_EQ(kindOf([] { db::Connection c("/nonexistent/YavCode.dll"); }), db::ErrorKind::MissingFile);

    // A file that is no database fails at once, and the file is left as it was.
    auto path = fs::temp_directory_path() / "yav_not_a_db.dll";
    std::ofstream(path) << "plain text, not a database";
    EXPECT_EQ(kindOf([&] { db::Connection c(path.string()); }), db::ErrorKind::Damaged);
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "plain text, not a database");
    fs::remove(path);
}

TEST(Database, FilesAreReadOnly)
{
    db::Query q(code());
    q.setSql("delete from word");
    EXPECT_THROW(q.open(), db::Error);
}

// One statement to a text: a second one would otherwise be dropped without a word.
TEST(Statement, RefusesTrailingSqlAndEmptyText)
{
    auto conn = code();
    for (const char* sql : {"select zi from word; select bh from word", "select 1; delete from word", "", "  ;  "})
        EXPECT_EQ(kindOf([&] { db::Statement st(*conn, sql); }), db::ErrorKind::Other) << sql;
    // A closing semicolon and blanks are no second statement.
    db::Statement ok(*conn, "select count(*) from word ;  \n");
    ASSERT_TRUE(ok.step());
}

TEST(Statement, BindsStepsResetsAndMoves)
{
    auto conn = code();
    db::Statement st(*conn, "select bh, ?2 from word where zi = ?1");
    EXPECT_EQ(st.parameterCount(), 2);
    st.bind(1, "王").bind(2, std::int64_t{7});
    ASSERT_TRUE(st.step());
    EXPECT_EQ(db::valueToInteger(st.value(0)), 4);
    EXPECT_EQ(db::valueToInteger(st.value(1)), 7);
    EXPECT_FALSE(st.step());
    st.reset();
    ASSERT_TRUE(st.step()); // the same values again
    EXPECT_EQ(db::valueToInteger(st.value(0)), 4);
    // A quote in a bound value is a character like any other.
    st.reset();
    st.bind(1, "王' or '1'='1");
    EXPECT_FALSE(st.step());
    EXPECT_EQ(kindOf([&] { st.bind(3, "x"); }), db::ErrorKind::Other);

    db::Statement moved = std::move(st);
    moved.reset();
    moved.bind(1, "国");
    ASSERT_TRUE(moved.step());
    EXPECT_EQ(db::valueToInteger(moved.value(0)), 11);
}

// % and _ in what the user typed match only themselves.
TEST(Statement, LikePatternsEscapeTheirWildcards)
{
    EXPECT_EQ(db::escapeLike("a%b_c\\d"), "a\\%b\\_c\\\\d");
    EXPECT_EQ(db::containsPattern("50%"), "%50\\%%");
    Scratch s;
    s.make("t.dll", "create table t (v text); insert into t values ('100%'), ('1000'), ('a_b'), ('axb'), ('c\\d');");
    db::Connection conn((s.dir / "t.dll").string());
    const auto count = [&](std::string_view text) {
        db::Statement st(conn, "select count(*) from t where v like ? escape '\\'");
        st.bind(1, db::containsPattern(text));
        st.step();
        return db::valueToInteger(st.value(0));
    };
    EXPECT_EQ(count("%"), 1);
    EXPECT_EQ(count("0%"), 1);
    EXPECT_EQ(count("_"), 1);
    EXPECT_EQ(count("\\"), 1);
    EXPECT_EQ(count("00"), 2);
}

// The statement's owner stops it from the engine's own progress check.
TEST(Statement, ACancelCheckStopsAStatement)
{
    auto conn = code();
    int calls = 0;
    conn->setCancelCheck([&calls] { return ++calls > 2; });
    db::Statement st(*conn, "with recursive n(i) as (select 1 union all select i + 1 from n) select count(*) from n");
    EXPECT_EQ(kindOf([&] { st.step(); }), db::ErrorKind::Interrupted);
    conn->setCancelCheck({});
    db::Statement again(*conn, "select count(*) from word");
    EXPECT_TRUE(again.step());
}

TEST(Databases, EachFileOpensOnceAndFailsTheSameWay)
{
    const db::Databases dbs(test::fixtureDir());
    EXPECT_EQ(dbs.folder().back(), '/');
    EXPECT_EQ(dbs.pathOf("Tgcode.dll"), dbs.folder() + "Tgcode.dll");
    const auto first = dbs.connection("YavCode.dll");
    EXPECT_EQ(dbs.connection("YavCode.dll"), first);
    const db::Databases copy = dbs; // a copy shares the connections
    EXPECT_EQ(copy.connection("YavCode.dll"), first);
    EXPECT_NE(dbs.fresh().connection("YavCode.dll"), first); // a fresh value opens its own

    const db::Databases none("/nonexistent");
    for (int i = 0; i < 2; ++i) {
        try {
            none.connection("dream.dll");
            FAIL();
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::MissingFile);
            EXPECT_EQ(e.file(), "dream.dll");
            EXPECT_NE(std::string(e.what()).find("database file dream.dll cannot be read"), std::string::npos);
        }
    }
}

// A connection belongs to the thread that opened it; another thread gets a fresh value.
TEST(Databases, ConnectionsStayOnTheirThread)
{
    const db::Databases dbs(test::fixtureDir());
    dbs.connection("YavCode.dll");
    db::ErrorKind elsewhere = db::ErrorKind::MissingFile;
    bool freshWorks = false;
    std::thread([&] {
        elsewhere = kindOf([&] { dbs.connection("YavCode.dll"); });
        freshWorks = dbs.fresh().connection("YavCode.dll") != nullptr;
    }).join();
    EXPECT_EQ(elsewhere, db::ErrorKind::Other);
    EXPECT_TRUE(freshWorks);
}

// The check sees a renamed column or a missing table without reading a row.
TEST(Databases, RequireChecksTablesAndColumns)
{
    Scratch s;
    s.make("YavCode.dll", "create table word (zi text, ft text, bh integer);"
                          "create view v as select zi as Renamed from word;");
    const db::Databases dbs(s.dir.string());
    static constexpr db::TableColumns good[] = {{"word", "zi  BH ft"}, {"v", "renamed"}};
    static constexpr db::TableColumns column[] = {{"word", "zi wuhang"}};
    static constexpr db::TableColumns table[] = {{"zh", "zf"}};
    EXPECT_NO_THROW(dbs.require({"YavCode.dll", good}));
    try {
        dbs.require({"YavCode.dll", column});
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::MissingSchema);
        EXPECT_NE(std::string(e.what()).find("YavCode.dll has no column wuhang in table word"), std::string::npos)
            << e.what();
    }
    try {
        dbs.require({"YavCode.dll", table});
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::MissingSchema);
        EXPECT_NE(std::string(e.what()).find("YavCode.dll has no table zh"), std::string::npos) << e.what();
    }
    EXPECT_EQ(kindOf([&] { dbs.require({"QorFile.dll", table}); }), db::ErrorKind::MissingFile);
}

TEST(Databases, StartUpFolder)
{
    // Tests run from the build's bin/, where the database files are made.
    EXPECT_EQ(startupDataFolder(), findDataFolder(programFolder()));
    EXPECT_EQ(startupDataFolder("/data/here"), "/data/here/");
    EXPECT_EQ(programFolder().back(), '/');
    const db::Databases dbs(startupDataFolder("/data/here"));
    EXPECT_EQ(dbs.pathOf("YavCode.dll"), "/data/here/YavCode.dll");
    EXPECT_EQ(dbs.pathOf("dream.dll"), "/data/here/dream.dll");
    EXPECT_EQ(dbs.pathOf("QorFile.dll"), "/data/here/QorFile.dll");
    EXPECT_EQ(dbs.pathOf("QorBirth.dll"), "/data/here/QorBirth.dll");
    EXPECT_EQ(dbs.pathOf("Tgcode.dll"), "/data/here/Tgcode.dll");
}

TEST(Outcome, AResultOrAReasonWithWhatWasMadeBeforeIt)
{
    Outcome<int> ok = 5;
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 5);
    EXPECT_EQ(ok.partial(), nullptr);

    const Outcome<int> no = refused("请输入姓氏!");
    ASSERT_FALSE(no);
    EXPECT_EQ(no.reason().kind, ReasonKind::Refused);
    EXPECT_FALSE(no.reason().isDatabase());
    EXPECT_EQ(no.reason().text(), "请输入姓氏!");

    const Outcome<int> cut{noAnswer("没有"), 3};
    ASSERT_FALSE(cut);
    ASSERT_NE(cut.partial(), nullptr);
    EXPECT_EQ(*cut.partial(), 3);

    // A database failure keeps its kind and names its file; the engine's words are the detail.
    const Outcome<int> failed = catchDatabase([]() -> int {
        throw db::Error(db::ErrorKind::MissingSchema, "no such column: zf", "YavCode.dll");
    });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.reason().kind, ReasonKind::MissingSchema);
    EXPECT_TRUE(failed.reason().isDatabase());
    EXPECT_NE(failed.reason().message.find("YavCode.dll"), std::string::npos);
    EXPECT_EQ(failed.reason().detail, "no such column: zf");
    EXPECT_EQ(catchDatabase([] { return Outcome<int>(7); }).value(), 7);
}
