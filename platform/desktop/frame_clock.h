#pragma once

#include <algorithm>
#include <chrono>

namespace desktop {

/// Says when frames of a fixed length fall due.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    /// A slow machine keeps the game's pace by drawing less often. What a longer stall has missed is let go.
    static constexpr int kMostFramesAtOnce = 4;

    FrameClock(Clock::time_point start, double frameSeconds)
        : interval_(std::chrono::round<Clock::duration>(std::chrono::duration<double>(frameSeconds))), next_(start) {}

    Clock::time_point nextFrame() const { return next_; }

    /// How many frames to run now.
    int takeDue(Clock::time_point now) {
        if (now < next_) return 0;
        const Clock::rep due = 1 + (now - next_) / interval_;
        next_ += due * interval_;
        return int(std::min<Clock::rep>(due, kMostFramesAtOnce));
    }

private:
    Clock::duration interval_;
    Clock::time_point next_;
};

}  // namespace desktop
