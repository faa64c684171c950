#include "names/loadknowledge.h"

#include <string>

namespace yav::names {
namespace {

struct BadRow {
    std::string what;
};

std::string textOf(const db::Statement& st, int column) { return db::valueToText(st.value(column)); }

// Steps through a statement's rows without keeping them: the tables hold some 25,000 rows.
template <typename F>
void eachRow(db::Connection& code, const char* sql, F&& row)
{
    db::Statement st(code, sql);
    while (st.step())
        row(st);
}

Level levelOf(const std::string& word, const char* table, const std::string& key)
{
    auto level = levelFromWord(word);
    if (!level)
        throw BadRow{std::string(table) + " 表中 " + key + " 的级别不是 提示、慎用 或 不宜：" + word};
    return *level;
}

// `mayBeEmpty`: a few rare characters have no recorded reading.
std::vector<Syllable> readingsOf(const std::string& text, const char* table, const std::string& key,
                                 bool mayBeEmpty = false)
{
    auto readings = parseReadings(text);
    if (!readings || (readings->empty() && !mayBeEmpty))
        throw BadRow{std::string(table) + " 表中 " + key + " 的读音无法识别：" + text};
    return std::move(*readings);
}

} // namespace

Outcome<NameKnowledge> loadNameKnowledge(const db::Databases& databases)
{
    return catchDatabase(
        [&]() -> Outcome<NameKnowledge> {
            NameKnowledge out;
            db::Connection& code = *databases.require(KnowledgeTables);
            try {
                eachRow(code, "select zi, py, dy, jb, yi from hanzi", [&](const db::Statement& st) {
                    const std::string zi = textOf(st, 0);
                    CharFacts f;
                    f.readings = readingsOf(textOf(st, 1), "hanzi", zi, true);
                    f.twoReadings = db::valueToInteger(st.value(2)) != 0;
                    f.level = static_cast<int>(db::valueToInteger(st.value(3)));
                    f.gloss = textOf(st, 4);
                    out.addChar(zi, std::move(f));
                });
                // Sexes of the name pool: a character for both sexes has a row for each.
                eachRow(code, "select zi, xb from word where xb = '男' or xb = '女'", [&](const db::Statement& st) {
                    if (CharFacts* f = out.editChar(textOf(st, 0)))
                        (textOf(st, 1) == "男" ? f->forBoys : f->forGirls) = true;
                });
                eachRow(code, "select xing, py from xingyin", [&](const db::Statement& st) {
                    const std::string xing = textOf(st, 0);
                    out.addSurname(xing, readingsOf(textOf(st, 1), "xingyin", xing));
                });
                eachRow(code, "select word, py, lb, jb, zs from xieyin", [&](const db::Statement& st) {
                    SoundWord w;
                    w.word = textOf(st, 0);
                    w.syllables = readingsOf(textOf(st, 1), "xieyin", w.word);
                    if (w.syllables.size() < 2 || w.syllables.size() > 3)
                        throw BadRow{"xieyin 表中 " + w.word + " 的音节数不是 2 或 3"};
                    w.category = textOf(st, 2);
                    w.level = levelOf(textOf(st, 3), "xieyin", w.word);
                    w.note = textOf(st, 4);
                    out.addSoundWord(std::move(w));
                });
                eachRow(code, "select xm, xb, lb, jb, sm from tongming", [&](const db::Statement& st) {
                    Namesake p;
                    p.name = textOf(st, 0);
                    p.sex = sexFromWord(textOf(st, 1)).value_or(Sex::Unknown);
                    p.category = textOf(st, 2);
                    p.level = levelOf(textOf(st, 3), "tongming", p.name);
                    p.who = textOf(st, 4);
                    out.addNamesake(std::move(p));
                });
                eachRow(code, "select zi from diezi", [&](const db::Statement& st) { out.addDoubled(textOf(st, 0)); });
            } catch (const BadRow& e) {
                return Reason{ReasonKind::Damaged, "读取名字检查的数据时出错", "YavCode.dll：" + e.what};
            }
            return out;
        },
        "读取名字检查的数据时出错");
}

Outcome<ReviewedNames> loadReviewedNames(const db::Databases& databases)
{
    return catchDatabase(
        [&]() -> Outcome<ReviewedNames> {
            ReviewedNames out;
            db::Connection& code = *databases.require(ReviewedTables);
            db::Statement st(code, "select mz, xb, dj, yi from mingzi");
            while (st.step()) {
                const std::string grade = textOf(st, 2);
                const auto sex = sexFromWord(textOf(st, 1));
                if ((grade != "A" && grade != "B") || !sex || *sex == Sex::Unknown)
                    return Reason{ReasonKind::Damaged, "读取名字检查的数据时出错",
                                  "YavCode.dll：mingzi 表中 " + textOf(st, 0) + " 的性别或等级无法识别"};
                out.add(textOf(st, 0), *sex, Reviewed{grade[0], textOf(st, 3)});
            }
            return out;
        },
        "读取名字检查的数据时出错");
}

} // namespace yav::names
