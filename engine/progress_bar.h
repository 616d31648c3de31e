#pragma once

#include "engine/sprite.h"

namespace engine {

/// Shows as much of a picture as its percentage says, starting from nothing.
class ProgressBar final : public Sprite {
public:
    enum class Fills { rightwards, leftwards, upwards, downwards };

    ProgressBar(const std::string& file, Fills fills) : Sprite(file), fills_(fills) {}

    float percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }
    /// Sums in double precision and stores a float. How many rubs fill a bar depends on exactly this.
    void addPercent(double step) { setPercent(static_cast<float>(percent_ + step)); }
    bool isFull() const { return percent_ == 100; }

private:
    void draw(DrawList& list, const Transform& toScreen) override;

    Fills fills_;
    float percent_ = 0;
};

}  // namespace engine
