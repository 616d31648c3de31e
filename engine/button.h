#pragma once

#include <functional>

#include "engine/sprite.h"

namespace engine {

class ScrollView;

/// A sprite that takes the touches which begin on it, while it is shown.
class Button final : public Sprite {
public:
    using Sprite::Sprite;

    /// The finger has landed on it.
    std::function<void()> onPress;
    /// The finger has lifted on it, and has not scrolled the view that it stands in.
    std::function<void()> onClick;
    /// How much its picture swells under the finger.
    float pressZoom = 0.08f;

private:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { pressed_ = holds(touch.point); }
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { pressed_ = false; }
    void update(double seconds) override;
    void draw(DrawList& list, const Transform& toScreen) override;

    const ScrollView* scrollView() const;
    bool isUnder(Vec2 point) const;
    bool holds(Vec2 point) const;

    bool pressed_ = false;
    float swell_ = 0;
};

}  // namespace engine
