// The hand-over between a naming run's worker and the window, with the stop rule: what the user
// sees after a stop is the groups on screen (at least the first), then at most one further name.
#include "naming/handover.h"
#include "naming/namerun.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

using namespace yav::naming;

namespace {

// Positions 1..n in output order, each piece put into the hand-over as the worker would.
void produce(NameHandOver& h, std::size_t n, std::stop_token stop = {})
{
    walkOutputOrder(n, stop, [&](std::span<const std::size_t> positions) {
        std::vector<std::string> lines;
        for (std::size_t p : positions)
            lines.push_back(std::to_string(p));
        h.put(std::move(lines));
    });
}

std::vector<std::string> order(std::size_t n)
{
    NameHandOver h;
    produce(h, n);
    return h.take(SIZE_MAX, false).lines;
}

std::vector<std::string> drain(NameHandOver& h, std::size_t limit, bool stopped)
{
    std::vector<std::string> all;
    for (;;) {
        auto b = h.take(limit, stopped);
        all.insert(all.end(), b.lines.begin(), b.lines.end());
        if (!b.more)
            return all;
    }
}

std::vector<std::string> take(std::vector<std::string> v, std::size_t count) { return {v.begin(), v.begin() + static_cast<long>(count)}; }

} // namespace

TEST(HandOver, BatchesKeepTheOrderAndWholeGroups)
{
    NameHandOver h;
    produce(h, 40);
    auto first = h.take(10, false);
    EXPECT_EQ(first.lines.size(), 18u); // two whole groups: a group is never split
    EXPECT_TRUE(first.more);
    auto all = first.lines;
    const auto rest = drain(h, 10, false);
    all.insert(all.end(), rest.begin(), rest.end());
    EXPECT_EQ(all, order(40));
}

TEST(HandOver, TellsTheReceiverOnceUntilItTookEverything)
{
    NameHandOver h;
    EXPECT_TRUE(h.put({"a"}));
    EXPECT_FALSE(h.put({"b"}));
    EXPECT_TRUE(h.take(1, false).more);
    EXPECT_FALSE(h.put({"c"}));
    EXPECT_FALSE(h.take(5, false).more);
    EXPECT_TRUE(h.put({"d"}));
}

TEST(HandOver, StopKeepsTheGroupsOnScreenAndOneFurtherName)
{
    struct Case {
        const char* what;
        std::size_t n;
        std::size_t groupsShown; // groups taken one by one before the stop
        bool aheadOfStop;        // the worker had made every name before the stop
        std::vector<std::string> seen;
    };
    const auto o40 = order(40);
    auto groupsAndFirstSingle = [&](std::size_t groups) {
        auto v = take(o40, 9 * groups);
        v.push_back(o40[36]);
        return v;
    };
    const std::vector<Case> cases = {
        {"two groups on screen, the rest made ahead", 40, 2, true, groupsAndFirstSingle(2)},
        {"stop before anything showed, made ahead", 40, 0, true, groupsAndFirstSingle(1)},
        {"stop before the run made anything", 40, 0, false, groupsAndFirstSingle(1)},
        {"every group on screen", 40, 4, true, groupsAndFirstSingle(4)},
        {"no remainder", 27, 1, true, take(order(27), 9)},
        {"remainder only", 5, 0, true, take(order(5), 1)},
    };
    for (const Case& c : cases) {
        std::stop_source stop;
        NameHandOver h;
        std::vector<std::string> seen;
        if (c.aheadOfStop)
            produce(h, c.n, stop.get_token());
        for (std::size_t g = 0; g < c.groupsShown; ++g) {
            auto b = h.take(9, false);
            seen.insert(seen.end(), b.lines.begin(), b.lines.end());
        }
        stop.request_stop();
        if (!c.aheadOfStop)
            produce(h, c.n, stop.get_token());
        const auto after = drain(h, 9, true);
        seen.insert(seen.end(), after.begin(), after.end());
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST(HandOver, StopInTheRemainderEndsAtOnce)
{
    NameHandOver h;
    produce(h, 40);
    auto seen = drain(h, 9, false); // everything has been shown already
    ASSERT_EQ(seen.size(), 40u);
    h.put({"late"});
    EXPECT_TRUE(h.take(9, true).lines.empty());
}

// The worker puts on its thread and the receiver takes on another, as the window does: told once
// whenever names wait that it has not taken, it misses none and gets them in output order.
TEST(HandOver, PutOnOneThreadTakeOnAnother)
{
    for (std::size_t n : {0u, 1u, 9u, 40u, 5000u}) {
        NameHandOver h;
        std::mutex mutex;
        std::condition_variable told;
        int notices = 0;
        bool done = false;
        std::thread worker([&] {
            walkOutputOrder(n, {}, [&](std::span<const std::size_t> positions) {
                std::vector<std::string> lines;
                for (std::size_t p : positions)
                    lines.push_back(std::to_string(p));
                if (h.put(std::move(lines))) {
                    std::lock_guard lock(mutex);
                    ++notices;
                    told.notify_one();
                }
            });
            std::lock_guard lock(mutex);
            done = true;
            told.notify_one();
        });
        std::vector<std::string> seen;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                told.wait(lock, [&] { return notices > 0 || done; });
                notices = 0;
            }
            // Small batches, so that taking interleaves with putting.
            for (auto b = h.take(7, false);; b = h.take(7, false)) {
                seen.insert(seen.end(), b.lines.begin(), b.lines.end());
                if (!b.more)
                    break;
            }
            std::lock_guard lock(mutex);
            if (done && notices == 0 && !h.waiting())
                break;
        }
        worker.join();
        EXPECT_EQ(seen, order(n)) << n;
    }
}
