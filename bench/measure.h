#pragma once
// The timing line of the report benchmarks: what was measured, how many items, the whole time, the
// time per item, and a checksum of the work so that the compiler cannot drop it.
#include <chrono>
#include <cstddef>
#include <cstdio>

namespace yav::bench {

// Runs `work` (which returns its checksum) once and prints its line.
template <typename F>
void measure(const char* what, long items, F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    const std::size_t checksum = work();
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("%-52s %7ld items %9.1f ms %9.3f ms/item  (checksum %zu)\n", what, items, ms, ms / items, checksum);
}

} // namespace yav::bench
