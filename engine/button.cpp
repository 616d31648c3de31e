/*
 * Follows a touch from landing to lifting, clicking only if it ends on the button without the
 * enclosing scroll view being dragged. The touch calls set `pressed_`, and update() eases `swell_`
 * towards it for draw() to use.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace engine {
namespace {

constexpr float kSwellSeconds = 0.06f;

}  // namespace

const ScrollView* Button::scrollView() const {
    for (const Node* node = parent(); node; node = node->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(node)) return view;
    }
    return nullptr;
}

bool Button::isUnder(Vec2 point) const {
    const auto inside = fromScreen(point);
    const ScrollView* view = scrollView();
    // Inside a scroll view the point must also lie in the view's box, so a part scrolled out of
    // sight takes no touch.
    return isShown() && inside && ownBox().contains(*inside) && (!view || view->screenBox().contains(point));
}

bool Button::holds(Vec2 point) const {
    const ScrollView* view = scrollView();
    return isUnder(point) && !(view && view->isDragged());
}

Node::Claim Button::touchBegan(const Touch& touch) {
    if (!isUnder(touch.point)) return Claim::none;
    pressed_ = true;
    if (onPress) onPress();
    return scrollView() ? Claim::shared : Claim::exclusive;
}

void Button::touchEnded(const Touch& touch) {
    pressed_ = false;
    if (holds(touch.point) && onClick) onClick();
}

void Button::update(double seconds) {
    const float step = static_cast<float>(seconds) / kSwellSeconds;
    // A frame of 0.03 seconds moves the swell by 0.5.
    swell_ = std::clamp(swell_ + (pressed_ ? step : -step), 0.0f, 1.0f);
}

void Button::draw(DrawList& list, const Transform& toScreen) {
    const float zoom = pressZoom * swell_;
    // The shift by -zoom times the centre cancels what scaling adds, so the centre stays put.
    Sprite::draw(list, toScreen * Transform::of(ownBox().centre() * -zoom, 0, 1 + zoom));
}

}  // namespace engine
