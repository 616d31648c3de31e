#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace platform {

/// Keeps a sum of sounds under full scale without clipping it. It looks a few milliseconds ahead, so that the gain
/// has already come down, smoothly, when a peak arrives, and comes back up slowly after it. The sounds keep their
/// loudness against one another, since all of them are turned down together, and only while they are too loud.
class Limiter {
public:
    /// Every frame comes out this much later.
    static constexpr std::size_t kLookAheadFrames = 220;  // 5 ms
    /// -1 dBFS, where a clip's own peaks stop.
    static constexpr float kCeiling = 0.891f * 32767;

    explicit Limiter(std::size_t channels) : channels_(channels), delayed_(kLookAheadFrames * channels, 0) {}

    /// Takes frames of the sum and gives as many, the same number of frames late.
    void apply(std::span<const float> sum, std::span<std::int16_t> output);
    /// What the last frame given out was multiplied by: 1 unless the sum was too loud.
    double gain() const { return gain_; }

private:
    struct Limit {
        std::int64_t frame;
        double ramp;  ///< the gain that the frame needs, plus how much the gain may rise from here to there
    };

    std::size_t channels_;
    std::vector<float> delayed_;  ///< a ring of the frames still to be given out
    std::deque<Limit> limits_;    ///< rising, so that the first is the tightest
    std::int64_t frames_ = 0;
    double gain_ = 1;
};

}  // namespace platform
