/*
 * Times a piece of work on a steady clock and takes the median of such timings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace drive {

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper middle: 3 for 1, 2, 3, 4.
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace drive
