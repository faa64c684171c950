/*
 * Answers the almanac window's questions from the huangdao tables: readDayInput checks the typed
 * date, lookUpDay reads that day's row into labelled lines, almanacYears gives the span of days
 * held, activityList ranks the 宜 terms, and findGoodDays walks a date range through isGoodDayFor.
 * forEachTerm is the one splitter of blank-separated 宜 and 忌 texts, shared by the ranking, the
 * known-activity check and the day filter, so all three agree on what a term is. Each database
 * read runs inside catchDatabase, which turns a db::Error into the Outcome's reason.
 */
#include "almanac/almanacday.h"

#include "core/gbk.h"

#include <algorithm>
#include <map>

namespace yav::almanac {

namespace {

// The terms of a 宜 or 忌 text, which the table separates with blanks.
template <typename F>
void forEachTerm(std::string_view text, F&& f)
{
    // Runs of blanks are skipped, so "  嫁娶  出行 " gives "嫁娶" then "出行"; empty or all-blank text
    // calls f not at all.
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // find gives npos after the last blank, and min clamps it to the size, so the last term
        // runs to the end of the text.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        f(text.substr(i, end - i));
        i = end;
    }
}

bool namesTerm(std::string_view text, std::string_view term)
{
    // Whole terms are compared, so a term that merely contains the word does not count as naming
    // it.
    bool found = false;
    forEachTerm(text, [&](std::string_view t) { found = found || t == term; });
    return found;
}

constexpr std::string_view NothingSuits = "诸事不宜";

bool isActivity(std::string_view term)
{
    // These three words speak of the day as a whole, not of an activity; they are left out of the
    // ranking and refused as a search.
    return term != NothingSuits && term != "馀事勿取" && term != "无";
}

// The nine result lines: label, then the column's text.
constexpr std::pair<const char*, const char*> ResultLines[] = {
    {"岁次:", "suici"}, {"每日胎神占方:", "tszf"}, {"五行:", "wuhang"},
    {"冲:", "cong"},    {"彭祖百忌:", "pzbj"},     {"吉神宜趋:", "jsyq"},
    {"宜:", "yi"},      {"凶神宜忌:", "xsyq"},     {"忌:", "ji"},
};

// Whether the activity is one term that some day's 宜 names (as activityList offers it). Throws
// db::Error.
bool isKnownActivity(const db::Databases& databases, std::string_view activity)
{
    // Exactly one term is accepted: "嫁娶 出行" has two and is refused before any query runs.
    std::string term;
    int terms = 0;
    forEachTerm(activity, [&](std::string_view t) {
        term = t;
        ++terms;
    });
    if (terms != 1 || !isActivity(term))
        return false;
    // Both the stored text and the pattern are padded with blanks, so only a whole term matches,
    // as "嫁娶" in "祭祀 嫁娶 出行" at its start or end as well as in the middle.
    db::Statement& st = databases.require(ActivityTable)
                            ->cached("select 1 from huangdao_yi where ' ' || yi || ' ' like ? escape '\\' limit 1");
    st.bind(1, db::containsPattern(" " + term + " "));
    const bool found = st.step();
    // The cached statement is reset so that the next call can bind and step it again.
    st.reset();
    return found;
}

} // namespace

DayInput readDayInput(std::string_view year, std::string_view month, std::string_view day)
{
    DayInput in;
    // The trimmed copies live in these locals and the views are pointed at them, so the views stay
    // valid to the end; the checks then go year, month, day, and the first empty one is reported.
    const std::string y = gbk::trim(year), m = gbk::trim(month), d = gbk::trim(day);
    year = y;
    month = m;
    day = d;
    if (year.empty()) {
        in.message = "请选择年!";
        return in;
    }
    if (month.empty()) {
        in.message = "请选择月!";
        return in;
    }
    if (day.empty()) {
        in.message = "请选择日!";
        return in;
    }
    // The text keeps the typed form, say "2024-2-9", for the overview line; parseDate decides
    // whether it is a real day.
    in.text = std::string(year) + "-" + std::string(month) + "-" + std::string(day);
    const auto parsed = parseDate(in.text);
    if (!parsed) {
        in.message = "请选择有效的日期!";
        return in;
    }
    in.day = *parsed;
    return in;
}

std::string dayStatement(DayNumber day)
{
    // The key is written from the checked date, so "2024-2-9" finds the row of 2024-02-09.
    return "select * from huangdao where gn = '" + formatDate(day) + "' limit 1";
}

Outcome<DayEntry> lookUpDay(const db::Databases& databases, const std::string& typed, DayNumber day)
{
    return catchDatabase([&]() -> Outcome<DayEntry> {
        db::Query query(databases.require(DayTable));
        query.setSql(dayStatement(day));
        query.open();
        if (query.isEmpty())
            return noAnswer("黄历中没有" + formatDate(day) + "这一天。");
        query.first();
        DayEntry entry;
        // The overview shows the date as the user typed it, while the row was found by the
        // formatted date.
        entry.overview = typed + "  " + gbk::trim(query.text("nn"));
        entry.lines.reserve(std::size(ResultLines));
        for (const auto& [label, column] : ResultLines)
            entry.lines.push_back(label + gbk::trim(query.text(column)));
        return entry;
    });
}

Outcome<YearRange> almanacYears(const db::Databases& databases)
{
    return catchDatabase([&]() -> Outcome<YearRange> {
        // Two ordered single-row reads use the key's order; min() and max() would read every day.
        db::Statement st(*databases.require(DayTable),
                         "select (select gn from huangdao order by gn limit 1), "
                         "(select gn from huangdao order by gn desc limit 1)");
        // The select has no from clause, so it yields a row even when the table is empty; that
        // case is met by the two date checks below.
        if (!st.step())
            return noAnswer("黄历中没有任何日子。");
        const auto first = parseDate(db::valueToText(st.value(0)));
        const auto last = parseDate(db::valueToText(st.value(1)));
        if (!first || !last)
            return noAnswer("黄历中没有任何日子。");
        // Only the years are kept: a first day of 1901-01-01 gives 1901.
        return YearRange{toYmd(*first).year, toYmd(*last).year};
    });
}

std::string coverageNote(const YearRange& years)
{
    return "黄历收录的是" + std::to_string(years.first) + "年至" + std::to_string(years.last) + "年的日子。";
}

const std::vector<std::string>& glossaryLines()
{
    // Term, a blank, "：", the explanation and a blank; two explanations run on into a second line.
    static const std::vector<std::string> lines = {
        "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ",
        "祭祀 ：指祠堂之祭祀、即拜祭祖先或庙寺的祭拜、神明等事 ",
        "安葬 ：举行埋葬等仪式 ",
        "出行 ：指外出旅行、观光游览 ",
        "祈福 ：祈求神明降福或设醮还愿之事 ",
        "动土 ：建筑时、第一次动起锄头挖土 ",
        "安床 ：指安置睡床卧铺之意 ",
        "开光 ：佛像塑成后、供奉上位之事 ",
        "纳采 ：缔结婚姻的仪式、受授聘金 ",
        "入殓 ：将尸体放入棺材之意 ",
        "移徙 ：指搬家迁移住所之意 ",
        "破土 ：仅指埋葬用的破土、与一般建筑房屋的“动土”不同，即“破土”属阴宅，“动土”属阳宅也。现",
        "今社会上多已滥用属阴宅择日时属阴宅须辨别之。 ",
        "解除 ：指冲洗清扫宅舍、解除灾厄等事 ",
        "入宅 ：即迁入新宅、所谓“新居落成典礼”也 ",
        "修造 ：指阳宅之造与修理 ",
        "栽种 ：种植物“接果”“种田禾”同 ",
        "开市 ：“开业”之意，商品行号开张做生意“开幕典礼”“开工”同。包括：(1)年头初开始营业或开工等",
        "事(2)新设店铺商行或新厂开幕等事 ",
        "移柩 ：行葬仪时、将棺木移出屋外之事 ",
        "订盟 ：订婚仪式的一种，俗称小聘(订) ",
        "拆卸 ：拆掉建筑物 ",
        "立卷 ：订立各种契约互相买卖之事 ",
        "交易 ：订立各种契约互相买卖之事 ",
        "求嗣 ：指向神明祈求后嗣(子孙)之意 ",
        "上梁 ：装上建筑物屋顶的梁，同架马 ",
        "纳财 ：购屋产业、进货、收帐、收租、讨债、贷款、五谷入仓等 ",
        "起基 ：建筑时、第一次动起锄头挖土 ",
        "斋醮 ：庙宇建醮前需举行的斋戒仪式 ",
        "赴任 ：走马上任 ",
        "冠笄 ：男女年满二十岁所举行的成年礼仪式 ",
        "安门 ：放置正门门框 ",
        "修坟 ：修理坟墓 ",
        "挂匾 ：指悬挂招牌或各种匾额",
    };
    return lines;
}

Outcome<std::vector<std::string>> activityList(const db::Databases& databases)
{
    return catchDatabase([&]() -> Outcome<std::vector<std::string>> {
        db::Query query(databases.require(ActivityTable));
        // huangdao_yi holds every distinct 宜 text with its number of days, which spares a pass
        // over every day of the table.
        query.setSql("select yi, days from huangdao_yi");
        query.open();
        // std::less<> lets find take the string_view term without building a string. Counts are
        // summed over the distinct texts: "嫁娶 出行" on 10 days and "嫁娶" on 5 give 嫁娶 15 and 出行 10.
        std::map<std::string, std::int64_t, std::less<>> counts;
        for (const auto& row : query.rows()) {
            const std::string yi = db::valueToText(row[0]);
            const std::int64_t days = db::valueToInteger(row[1]);
            forEachTerm(yi, [&](std::string_view term) {
                if (!isActivity(term))
                    return;
                auto it = counts.find(term);
                if (it == counts.end())
                    counts.emplace(std::string(term), days);
                else
                    it->second += days;
            });
        }
        std::vector<std::pair<std::string, std::int64_t>> ranked(counts.begin(), counts.end());
        // The map is in order of text already, so a stable sort by count keeps ties in that order.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> out;
        out.reserve(ranked.size());
        for (auto& r : ranked)
            out.push_back(std::move(r.first));
        return out;
    });
}

bool isGoodDayFor(std::string_view yi, std::string_view ji, std::string_view activity)
{
    const std::string term = gbk::trim(activity);
    if (term.empty() || !isActivity(term))
        return false;
    // A 忌 of 诸事不宜 rules the day out for every activity, even one its 宜 names.
    return namesTerm(yi, term) && !namesTerm(ji, term) && !namesTerm(ji, NothingSuits);
}

DayNumber threeMonthsOn(DayNumber from)
{
    const Ymd d = toYmd(from);
    // Month plus three is at most 15, so one wrap is enough: 2024-11-30 gives month 14, so
    // 2025-02, and the day min(30, 28) = 28.
    int month = d.month + 3;
    const int year = d.year + (month > 12);
    if (month > 12)
        month -= 12;
    return toDayNumber(year, month, std::min(d.day, daysInMonth(year, month)));
}

std::string checkSearchRange(DayNumber from, DayNumber to)
{
    // Days count inclusively: from equal to to is one day, so 366 days pass and 367 are refused.
    if (to < from)
        return "结束日期不能早于开始日期!";
    if (to - from + 1 > MaxSearchDays)
        return "查询的日期范围不能超过366天!";
    return {};
}

Outcome<std::vector<GoodDay>> findGoodDays(const db::Databases& databases, std::string_view activity, DayNumber from,
                                           DayNumber to)
{
    return catchDatabase([&]() -> Outcome<std::vector<GoodDay>> {
        db::Connection& conn = *databases.require(DayTable);
        // An empty list must mean "no good day", never "no such day in the table" or "no such
        // activity": both are said instead.
        std::string ends[2];
        // Each cached statement is reset after its read; when a read finds no row its end stays
        // empty text.
        for (int i = 0; i < 2; ++i) {
            db::Statement& st = conn.cached(i == 0 ? "select gn from huangdao order by gn limit 1"
                                                   : "select gn from huangdao order by gn desc limit 1");
            if (st.step())
                ends[i] = db::valueToText(st.value(0));
            st.reset();
        }
        const auto first = parseDate(ends[0]), last = parseDate(ends[1]);
        if (!first || !last)
            return noAnswer("黄历中没有可以查询的日子");
        // A range reaching even one day past either end of the table is refused whole, so a
        // shorter list never stands for days the table lacks.
        if (from < *first || to > *last)
            return noAnswer("黄历只收录" + formatDate(*first) + "至" + formatDate(*last) + "的日子，请在这个范围内选择日期!");
        // The activity is checked before the walk, so a term no 宜 names gets a message rather than
        // an empty list.
        if (!isKnownActivity(databases, activity))
            return noAnswer("黄历的宜忌中没有“" + gbk::trim(activity) + "”这一事项，请从事项列表中选择!");

        // between compares the key texts, which in the yyyy-MM-dd form order as the dates do; the
        // rows come in date order for the list.
        db::Statement& st = conn.cached("select gn, nn, yi, ji from huangdao where gn between ? and ? order by gn");
        st.bind(1, formatDate(from)).bind(2, formatDate(to));
        std::vector<GoodDay> out;
        while (st.step()) {
            const std::string yi = db::valueToText(st.value(2));
            const std::string ji = db::valueToText(st.value(3));
            // The same whole-term rules as isKnownActivity apply here, and the activity is trimmed
            // on each call.
            if (!isGoodDayFor(yi, ji, activity))
                continue;
            const auto day = parseDate(db::valueToText(st.value(0)));
            if (!day)
                continue; // a key that is no date cannot be shown or opened
            out.push_back({*day, formatDate(*day) + "  " + gbk::trim(db::valueToText(st.value(1)))});
        }
        return out;
    });
}

} // namespace yav::almanac
