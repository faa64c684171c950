#pragma once
// The hand-over of a naming run's names from its worker to the window. The worker runs ahead and
// puts every group of nine (and every single name of the remainder) here as it makes them; the
// window takes them in large batches, so the lists fill in a few edits instead of one per group.
//
// A stop keeps what the user already has and what the run owed at that moment: the groups on
// screen (the first group even when none has reached the screen yet, since a run always makes it
// before it looks at the flag), then the first name of the remainder unless one is on screen
// already. Everything else made ahead is dropped.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace yav::naming {

class NameHandOver {
public:
    // Worker side. A piece of one line is a name of the remainder, any other a group. Returns true
    // when the receiver has to be told that names wait (it was told of none since it last took
    // everything).
    bool put(std::vector<std::string>&& lines);

    struct Batch {
        std::vector<std::string> lines;
        bool more = false; // names are still waiting; take again
    };
    // Receiver side: up to about maxLines lines, whole pieces only. stopped says that the user has
    // stopped the run; the first call that says so fixes what may still be taken.
    Batch take(std::size_t maxLines, bool stopped);
    // Whether names wait to be taken (whether or not a stop will drop them).
    bool waiting();

private:
    std::mutex m_mutex;
    std::deque<std::vector<std::string>> m_pieces;
    bool m_told = false;
    std::size_t m_groupsTaken = 0;
    bool m_singleTaken = false;
    bool m_cut = false;
    std::size_t m_groupsLeft = 0;  // after the cut
    std::size_t m_singlesLeft = 0; // after the cut
};

} // namespace yav::naming
