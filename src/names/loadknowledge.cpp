#include "names/loadknowledge.h"

#include "core/database.h"

#include <functional>

namespace yav::names {
namespace {

struct BadRow {
    std::string what;
};

void readRows(const std::shared_ptr<db::Connection>& code, const char* sql,
              const std::function<void(const db::Query&)>& row)
{
    db::Query q(code);
    q.setSql(sql);
    q.open();
    for (q.first(); !q.eof(); q.next())
        row(q);
}

Level levelOf(const db::Query& q, const char* table, const char* column)
{
    const std::string word = q.text(column);
    auto level = levelFromWord(word);
    if (!level)
        throw BadRow{std::string(table) + " 表的 " + column + " 不是 提示、慎用 或 不宜：" + word};
    return *level;
}

// `mayBeEmpty`: a few rare characters have no recorded reading.
std::vector<Syllable> readingsOf(const db::Query& q, const char* table, const char* key, const char* column,
                                 bool mayBeEmpty = false)
{
    auto readings = parseReadings(q.text(column));
    if (!readings || (readings->empty() && !mayBeEmpty))
        throw BadRow{std::string(table) + " 表中 " + q.text(key) + " 的读音无法识别：" + q.text(column)};
    return std::move(*readings);
}

} // namespace

std::string loadNameKnowledge(const std::shared_ptr<db::Connection>& code, NameKnowledge& out)
{
    try {
        readRows(code, "select zi, py, dy, jb, yi from hanzi", [&](const db::Query& q) {
            CharFacts f;
            f.readings = readingsOf(q, "hanzi", "zi", "py", true);
            f.twoReadings = q.integer("dy") != 0;
            f.level = static_cast<int>(q.integer("jb"));
            f.gloss = q.text("yi");
            out.addChar(q.text("zi"), std::move(f));
        });
        // Sexes of the name pool: a character for both sexes has a row for each.
        readRows(code, "select zi, xb from word where xb = '男' or xb = '女'", [&](const db::Query& q) {
            if (CharFacts* f = out.editChar(q.text("zi")))
                (q.text("xb") == "男" ? f->forBoys : f->forGirls) = true;
        });
        readRows(code, "select xing, py from xingyin", [&](const db::Query& q) {
            out.addSurname(q.text("xing"), readingsOf(q, "xingyin", "xing", "py"));
        });
        readRows(code, "select word, py, lb, jb, zs from xieyin", [&](const db::Query& q) {
            SoundWord w;
            w.word = q.text("word");
            w.syllables = readingsOf(q, "xieyin", "word", "py");
            if (w.syllables.size() < 2 || w.syllables.size() > 3)
                throw BadRow{"xieyin 表中 " + w.word + " 的音节数不是 2 或 3"};
            w.category = q.text("lb");
            w.level = levelOf(q, "xieyin", "jb");
            w.note = q.text("zs");
            out.addSoundWord(std::move(w));
        });
        readRows(code, "select xm, xb, lb, jb, sm from tongming", [&](const db::Query& q) {
            Namesake p;
            p.name = q.text("xm");
            p.sex = sexFromWord(q.text("xb")).value_or(Sex::Unknown);
            p.category = q.text("lb");
            p.level = levelOf(q, "tongming", "jb");
            p.who = q.text("sm");
            out.addNamesake(std::move(p));
        });
        readRows(code, "select zi from diezi", [&](const db::Query& q) { out.addDoubled(q.text("zi")); });
    } catch (const db::Error& e) {
        return e.what();
    } catch (const BadRow& e) {
        return e.what;
    }
    return {};
}

} // namespace yav::names
