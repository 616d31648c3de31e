#include "platform/sdl/limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// The gain comes down along a straight line over the look-ahead, and so reaches a peak's need at the peak.
constexpr double kFall = 1.0 / Limiter::kLookAheadFrames;
/// Each frame it makes up this share of what it still lacks: 100 ms to come most of the way back.
const double kRise = 1 - std::exp(-1.0 / (0.1 * 44100));

}  // namespace

void Limiter::apply(std::span<const float> sum, std::span<std::int16_t> output) {
    for (std::size_t start = 0; start + channels_ <= sum.size(); start += channels_) {
        float peak = 0;
        for (std::size_t channel = 0; channel < channels_; ++channel)
            peak = std::max(peak, std::abs(sum[start + channel]));
        const double needed = peak > kCeiling ? kCeiling / peak : 1;
        const double ramp = needed + double(frames_) * kFall;
        while (!limits_.empty() && limits_.back().ramp >= ramp) limits_.pop_back();
        limits_.push_back({frames_, ramp});

        // The frame that goes out now came in a look-ahead ago.
        const std::int64_t leaving = frames_ - std::int64_t(kLookAheadFrames);
        while (limits_.front().frame < leaving) limits_.pop_front();
        const double allowed = limits_.front().ramp - double(leaving) * kFall;
        gain_ = std::min({allowed, gain_ + (1 - gain_) * kRise, 1.0});

        float* slot = &delayed_[(std::size_t(frames_) % kLookAheadFrames) * channels_];
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            const float sample = std::clamp<float>(float(slot[channel] * gain_), INT16_MIN, INT16_MAX);
            output[start + channel] = std::int16_t(std::lround(sample));
            slot[channel] = sum[start + channel];
        }
        ++frames_;
    }
}

}  // namespace platform
