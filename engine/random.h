#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// Chance that a seed repeats on every machine, which the standard library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform over all 32-bit numbers (SplitMix64).
    std::uint32_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(next() % (most - least + 1U)); }
    float real(float least, float most) { return least + (most - least) * static_cast<float>(next() >> 8) * 0x1p-24f; }

    template <typename List>
    const auto& oneOf(const List& list) {
        return list[next() % std::size(list)];
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
