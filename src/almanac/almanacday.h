#pragma once
// The almanac (黄历) of one day and the search for good days, read from the view huangdao of
// QorBirth.dll: one row per day, keyed by the date text gn ("yyyy-MM-dd"), with the overview
// text nn and the nine texts the almanac window lists. The windows and yavname-cli show the
// lines built here.
#include "core/databases.h"
#include "core/dates.h"
#include "core/outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yav::almanac {

// The almanac's view of one row per day, and the view of every distinct 宜 text with its days.
inline constexpr db::TableColumns DayColumns[] = {{"huangdao", "gn nn suici tszf wuhang cong pzbj jsyq yi xsyq ji"}};
inline constexpr db::TableColumns ActivityColumns[] = {{"huangdao_yi", "yi days"}};
inline constexpr db::Tables DayTable{"QorBirth.dll", DayColumns};
inline constexpr db::Tables ActivityTable{"QorBirth.dll", ActivityColumns};

// The date typed into the year, month and day lists, checked as the look-up button checks it.
struct DayInput {
    std::string message; // the message to show, empty when the date is good
    std::string text;    // the date as typed, y + "-" + m + "-" + d (each trimmed)
    DayNumber day = 0;
};
// Empty year, month or day give "请选择年!", "请选择月!" or "请选择日!" (in that order); a date
// that does not exist (2009-02-30, a month "13") gives "请选择有效的日期!".
DayInput readDayInput(std::string_view year, std::string_view month, std::string_view day);

// The statement that reads one day's row.
std::string dayStatement(DayNumber day);

// What the window shows of one day: the overview line (the date as typed, two blanks, nn) and
// the nine labelled lines ("岁次:" … "忌:"), every value trimmed of blanks.
struct DayEntry {
    std::string overview;
    std::vector<std::string> lines;
};
// Runs the day's statement; NoAnswer when the table has no row for the day, a database reason
// when it cannot be read.
Outcome<DayEntry> lookUpDay(const db::Databases& databases, const std::string& typed, DayNumber day);

// The years the almanac holds days of, from its first day to its last.
struct YearRange {
    int first = 0;
    int last = 0;
};
// NoAnswer when the table holds no day at all, a database reason when it cannot be read.
Outcome<YearRange> almanacYears(const db::Databases& databases);
// "黄历收录的是1901年至2100年的日子。", told with a day the almanac does not hold.
std::string coverageNote(const YearRange& years);

// The glossary of almanac terms the window shows beside the results.
const std::vector<std::string>& glossaryLines();

// --- good days --------------------------------------------------------------------------------

// The longest range the search takes, in days counted inclusively (a leap year).
inline constexpr int MaxSearchDays = 366;

// Every activity named in the 宜 column of the table, the most frequent first (ties in the order
// of their text), counted from huangdao_yi (each distinct 宜 text with its number of days). The words that name no activity (馀事勿取, 诸事不宜, 无) are left out.
Outcome<std::vector<std::string>> activityList(const db::Databases& databases);

// Whether a day is good for the activity: its 宜 (terms separated by blanks) names it and its 忌
// neither names it nor says 诸事不宜.
bool isGoodDayFor(std::string_view yi, std::string_view ji, std::string_view activity);

// The search's default end: the same day three months after `from` (the month's last day when
// that month is shorter).
DayNumber threeMonthsOn(DayNumber from);

// The message for a range the search does not take, empty when it is good.
std::string checkSearchRange(DayNumber from, DayNumber to);

struct GoodDay {
    DayNumber day = 0;
    std::string line; // the date (yyyy-MM-dd), two blanks, nn
};
// Every day from `from` to `to` (inclusive) that is good for the activity, in date order. The
// caller has checked the range with checkSearchRange. NoAnswer when the range reaches beyond the
// days of the table or when no day's 宜 names the activity (one term, as activityList offers
// it), so that an empty list always means that no day suits.
Outcome<std::vector<GoodDay>> findGoodDays(const db::Databases& databases, std::string_view activity, DayNumber from,
                                           DayNumber to);

} // namespace yav::almanac
