#include "poetry/loadpoetry.h"

#include "core/gbk.h"
#include "core/numbers.h"
#include "naming/lookups.h"
#include "naming/plans.h"

namespace yav::poetry {

Outcome<Corpus> loadCorpus(const db::Databases& databases)
{
    return catchDatabase(
        [&] {
            Corpus corpus;
            db::Statement st(*databases.require(PoemTables),
                             "select id, book, section, title, author, dynasty, text from poem order by id");
            while (st.step()) {
                Poem p;
                p.id = static_cast<int>(db::valueToInteger(st.value(0)));
                p.book = db::valueToText(st.value(1));
                p.section = db::valueToText(st.value(2));
                p.title = db::valueToText(st.value(3));
                p.author = db::valueToText(st.value(4));
                p.dynasty = db::valueToText(st.value(5));
                p.text = db::valueToText(st.value(6));
                corpus.addPoem(std::move(p));
            }
            return corpus;
        },
        "读取诗词数据时出错");
}

Outcome<std::unordered_map<std::string, NameChar>> loadNameChars(const db::Databases& databases)
{
    return catchDatabase(
        [&] {
            std::unordered_map<std::string, NameChar> chars;
            db::Statement st(*databases.require(WordTable),
                             "select zi, bh, wuhang, xb from word where xb = '男' or xb = '女'");
            while (st.step()) {
                NameChar& c = chars[db::valueToText(st.value(0))];
                c.strokes = static_cast<int>(db::valueToInteger(st.value(1)));
                c.element = gbk::trim(db::valueToText(st.value(2)));
                (db::valueToText(st.value(3)) == "男" ? c.forBoys : c.forGirls) = true;
            }
            return chars;
        },
        "读取字库时出错");
}

Outcome<PlanScores> familyPlans(const db::Databases& databases, const std::string& family, names::Sex sex)
{
    if (family.empty())
        return refused("请输入姓氏!");
    if (const std::string bad = gbk::firstUnencodable(family); !bad.empty())
        return refused("姓氏中的字符“" + bad + "”无法识别，请改用常用汉字。");
    if (gbk::length(family) > 4)
        return refused("姓最多只能有两个字!");
    return catchDatabase(
        [&]() -> Outcome<PlanScores> {
            db::Connection& code = *databases.require(CharacterTables);
            if (std::string message = checkNameStrokes(code, "姓氏", family); !message.empty())
                return refused(std::move(message));
            PlanScores plans;
            for (bool male : {true, false}) {
                if ((sex == names::Sex::Male && !male) || (sex == names::Sex::Female && male))
                    continue;
                naming::NamingInput in;
                in.family = family;
                in.male = male;
                const naming::PlanList list = naming::fillCodeList(code, in);
                for (std::size_t i = 1; i < list.entries.size(); ++i) {
                    try {
                        const naming::PlanReading plan = naming::readPlan(list.entries[i], false);
                        // The score text is "(95分)".
                        const auto score = wholeInt(plan.score.substr(1, plan.score.find("分") - 1), Sign::None);
                        int& best = plans[{plan.g1, plan.g2}];
                        best = std::max(best, static_cast<int>(score.value_or(0)));
                    } catch (const naming::PlanError&) {
                        // a plan text the run could not read either: not a plan
                    }
                }
            }
            if (plans.empty())
                return noAnswer("姓氏“" + family + "”没有可用的笔画组合方案。");
            return plans;
        },
        "读取字库时出错");
}

Outcome<std::vector<Found>> poetryNames(const db::Databases& databases, const Corpus& corpus,
                                        const std::unordered_map<std::string, NameChar>& chars,
                                        const names::NameKnowledge& knowledge, const Request& request,
                                        const names::ReviewedNames* reviewed)
{
    auto plans = familyPlans(databases, request.family, request.sex);
    if (!plans)
        return plans.reason();
    std::vector<Found> found = search(corpus, request, *plans, chars, knowledge, reviewed);
    if (found.empty())
        return noAnswer("在所选的书中没有找到合适的名字，请换一部书或放宽五行的选择。");
    return found;
}

} // namespace yav::poetry
