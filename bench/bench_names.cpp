// Figures of the name check on the character database beside the program (or in DATA_DIR):
//   bench_names [DATA_DIR]
// Loading what the check needs; the check of every name of the 李 all-plans run (boys and girls),
// on average per name; the verdicts it gives; ranking the run into its shortlist; the name card
// of one name; loading the poems and the poetry search over all books for one family. Times are
// the best of several runs.
#include "core/databases.h"
#include "core/datafiles.h"
#include "names/loadknowledge.h"
#include "names/namecard.h"
#include "names/shortlist.h"
#include "poetry/loadpoetry.h"
#include "naming/namerun.h"
#include "naming/plans.h"

#include <stop_token>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace yav;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Repeats = 5;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The given names of a run, from its name lines (李子涵(95分) → 子涵).
std::vector<std::string> runNames(const db::Databases& dbs, const char* family, bool male)
{
    naming::NamingInput in;
    in.family = family;
    in.male = male;
    db::Connection& code = *dbs.connection("YavCode.dll");
    const naming::PlanList plans = naming::fillCodeList(code, in);
    in.plans.assign(plans.entries.begin() + 1, plans.entries.end());
    std::vector<std::string> out;
    const std::string head(family);
    naming::makeNames(code, in, std::stop_token{}, [&](std::vector<std::string>&& lines) {
        for (const std::string& l : lines)
            out.push_back(l.substr(head.size(), l.find('(') - head.size()));
    });
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const db::Databases dbs(startupDataFolder(argc > 1 ? argv[1] : ""));

    double loadMs = 1e9;
    names::NameKnowledge knowledge;
    for (int r = 0; r < Repeats; ++r) {
        const db::Databases fresh = dbs.fresh(); // time the file's opening too
        const auto t0 = Clock::now();
        auto loaded = names::loadNameKnowledge(fresh);
        loadMs = std::min(loadMs, ms(Clock::now() - t0));
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.reason().text().c_str());
            return 1;
        }
        knowledge = std::move(loaded).value();
    }
    std::printf("load: %.1f ms (%zu characters, %zu words, %zu people)\n", loadMs, knowledge.charCount(),
                knowledge.soundWordCount(), knowledge.namesakeCount());

    const names::ReviewedNames reviewed = names::loadReviewedNames(dbs).value();
    for (bool male : {true, false}) {
        const std::vector<std::string> given = runNames(dbs, "李", male);
        const names::Sex sex = male ? names::Sex::Male : names::Sex::Female;
        double best = 1e9;
        std::map<std::string, int> verdicts;
        for (int r = 0; r < Repeats; ++r) {
            std::map<std::string, int> v;
            const auto t0 = Clock::now();
            for (const std::string& g : given)
                ++v[std::string(names::verdictWord(names::checkName(knowledge, "李", g, sex).strongest()))];
            best = std::min(best, ms(Clock::now() - t0));
            verdicts = v;
        }
        std::printf("李 %s, %zu names: check %.2f µs a name (%.1f ms in all); 宜 %d, 慎用 %d, 不宜 %d\n",
                    male ? "男" : "女", given.size(), best * 1000 / given.size(), best, verdicts["宜"],
                    verdicts["慎用"], verdicts["不宜"]);
        std::vector<std::string> lines;
        for (const std::string& g : given)
            lines.push_back("李" + g + "(90分)");
        double rankMs = 1e9;
        std::size_t shortlisted = 0;
        for (int r = 0; r < Repeats; ++r) {
            const auto t0 = Clock::now();
            shortlisted = names::shortlist(knowledge, reviewed, "李", sex, lines).size();
            rankMs = std::min(rankMs, ms(Clock::now() - t0));
        }
        std::printf("李 %s: shortlist of the whole run %.1f ms (%zu names kept)\n", male ? "男" : "女", rankMs,
                    shortlisted);
    }

    double cardMs = 1e9;
    for (int r = 0; r < 100; ++r) {
        const auto t0 = Clock::now();
        const names::NameCheck check = names::checkName(knowledge, "王", "子涵", names::Sex::Male);
        const auto lines = names::nameCardLines(knowledge, check, {{"王", 4, "土"}, {"子", 3, "水"}, {"涵", 12, "水"}});
        cardMs = std::min(cardMs, ms(Clock::now() - t0));
    }
    std::printf("card of 王子涵 (without its stroke lookups): %.3f ms\n", cardMs);

    double corpusMs = 1e9;
    poetry::Corpus corpus;
    for (int r = 0; r < Repeats; ++r) {
        const db::Databases fresh = dbs.fresh();
        const auto t0 = Clock::now();
        auto loaded = poetry::loadCorpus(fresh);
        corpusMs = std::min(corpusMs, ms(Clock::now() - t0));
        corpus = std::move(loaded).value();
    }
    const auto chars = poetry::loadNameChars(dbs).value();
    for (const char* family : {"王", "欧阳"}) {
        double searchMs = 1e9;
        std::size_t found = 0;
        for (int r = 0; r < Repeats; ++r) {
            poetry::Request request;
            request.family = family;
            request.top = 0;
            const auto t0 = Clock::now();
            auto result = poetry::poetryNames(dbs, corpus, chars, knowledge, request, &reviewed);
            searchMs = std::min(searchMs, ms(Clock::now() - t0));
            found = result ? result->size() : 0;
        }
        std::printf("poetry: corpus %.1f ms (%zu poems); search for %s over all books %.1f ms (%zu names)\n",
                    corpusMs, corpus.poems().size(), family, searchMs, found);
    }
    return 0;
}
