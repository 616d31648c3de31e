#pragma once

#include <functional>
#include <optional>

#include "engine/node.h"

namespace engine {

/// A window onto larger content, which the finger drags along one axis. It coasts, and bounces at both ends.
/// It starts at the top or the left.
class ScrollView final : public Node {
public:
    enum class Axis { horizontal, vertical };

    ScrollView(Axis axis, Size viewSize, Size contentSize);

    /// What scrolls is added to this.
    Node* content() const { return content_; }
    /// 0 at the top or left and 100 at the other end; beyond them while it bounces.
    float scrolledPercent() const { return range_ > 0 ? 100 * offset_ / range_ : 0; }
    /// Does not count as scrolling.
    void jumpToEnd();
    /// At an even speed, until a finger takes over.
    void glideToStart(float seconds);
    /// Whether a finger is down on it.
    bool isHeld() const { return touchStart_.has_value(); }
    /// Whether the present touch has become a drag.
    bool isDragged() const { return dragged_; }
    /// While it glides, coasts or bounces back.
    bool isComingToRest() const override;

    std::function<void()> onScroll;

private:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void update(double seconds) override;
    bool clip(DrawList& list, const Transform& toScreen) override;

    void coast(float seconds);
    void scrollTo(float offset);
    void placeContent();
    float overshoot() const { return offset_ - std::clamp(offset_, 0.0f, range_); }
    float along(Vec2 fingerMove) const { return axis_ == Axis::vertical ? fingerMove.y : -fingerMove.x; }

    Axis axis_;
    Node* content_;
    float range_;
    float offset_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
    std::optional<float> glideSpeed_;
    std::optional<Vec2> touchStart_;
    bool dragged_ = false;
};

}  // namespace engine
