#pragma once
// The omen tables of the omen window: what sneezing, a hot face, a sudden fright, a barking dog,
// a twitching eye, a burning ear or a ringing ear means at each double hour. Fixed texts, one
// page each, laid out line by line as the window's text boxes hold them.
#include <string>
#include <vector>

namespace yav::almanac {

inline constexpr int OmenPageCount = 7;

// The lines of page 0 to 6; an empty list for any other page.
const std::vector<std::string>& omenPage(int page);

// The hour legend below the pages, four lines.
const std::vector<std::string>& omenLegend();

} // namespace yav::almanac
