#include "engine/scroll_view.h"

#include <cmath>

#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr float kSlop = 16;           // a small finger wobbles this far during a tap
constexpr float kStretch = 0.4f;      // how much of a drag past the end is followed
constexpr float kTopSpeed = 4000;     // px a second
constexpr float kRestingSpeed = 8;    // px a second
constexpr float kSpeedMemory = 0.6f;  // how much of the finger's speed carries over to the next frame
constexpr float kFriction = 3;        // these three are rates of decay, each second
constexpr float kBraking = 25;
constexpr float kSpring = 12;

}  // namespace

ScrollView::ScrollView(Axis axis, Size viewSize, Size contentSize)
    : axis_(axis),
      content_(add<Node>()),
      range_(std::max(
          axis == Axis::vertical ? contentSize.height - viewSize.height : contentSize.width - viewSize.width, 0.0f)) {
    setSize(viewSize);
    placeContent();
}

void ScrollView::placeContent() {
    content_->setPosition(axis_ == Axis::vertical ? Vec2{0, offset_ - range_} : Vec2{-offset_, 0});
}

void ScrollView::scrollTo(float offset) {
    if (std::exchange(offset_, offset) == offset) return;
    placeContent();
    if (onScroll) onScroll();
}

void ScrollView::jumpToEnd() {
    offset_ = range_;
    placeContent();
}

void ScrollView::glideToStart(float seconds) {
    if (!touchStart_) glideSpeed_ = std::abs(offset_) / seconds;
}

bool ScrollView::isComingToRest() const {
    return Node::isComingToRest() || glideSpeed_ || speed_ != 0 || overshoot() != 0;
}

Node::Claim ScrollView::touchBegan(const Touch& touch) {
    if (!isShown() || !screenBox().contains(touch.point)) return Claim::none;
    touchStart_ = touch.point;
    glideSpeed_.reset();
    speed_ = 0;
    return Claim::exclusive;
}

void ScrollView::touchMoved(const Touch& touch) {
    dragged_ = dragged_ || std::abs(along(touch.point - touchStart_.value_or(touch.point))) > kSlop;
    const float step = along(touch.point - touch.previous);
    // A finger that comes from nowhere, or from far away, must not send the content where it cannot come back from.
    if (!dragged_ || !std::isfinite(step)) return;
    draggedThisFrame_ += step;
    const float wanted = offset_ + step - overshoot() + overshoot() / kStretch;
    const float within = std::clamp(wanted, 0.0f, range_);
    const float farthest = axis_ == Axis::vertical ? size().height : size().width;
    scrollTo(std::clamp(within + (wanted - within) * kStretch, -farthest, range_ + farthest));
}

void ScrollView::touchEnded(const Touch& /*touch*/) {
    touchStart_.reset();
    dragged_ = false;
}

void ScrollView::update(double frameSeconds) {
    const auto seconds = static_cast<float>(frameSeconds);
    const float fingerSpeed = std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -kTopSpeed, kTopSpeed);
    if (touchStart_) {
        speed_ = speed_ * kSpeedMemory + fingerSpeed * (1 - kSpeedMemory);
    } else if (glideSpeed_) {
        scrollTo(std::max(offset_ - *glideSpeed_ * seconds, 0.0f));
        if (offset_ == 0) glideSpeed_.reset();
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    speed_ *= std::exp(-(beyond == 0 ? kFriction : kBraking) * seconds);
    if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
    const float remaining = std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-kSpring * seconds);
    scrollTo(std::clamp(offset_, 0.0f, range_) + remaining + speed_ * seconds);
}

bool ScrollView::clip(DrawList& list, const Transform& toScreen) {
    const Rect window = toScreen.apply(ownBox());
    list.state.scissor = window.intersection(list.state.scissor.value_or(window));
    return true;
}

}  // namespace engine
