/*
 * Folds SDL's mouse, touch and key events into a queue of presses, moves, lifts and back keys for
 * a single finger. The handler converts positions to design space and passes them on with the
 * pointer they came from. The first pointer to press inside the design area becomes the holder,
 * and others are ignored until it lifts. The game then drains the queue one event at a time.
 */
#include "platform/sdl/input.h"

#include "platform/sdl/letterbox.h"

namespace platform {

using engine::Size;
using engine::Vec2;
using Kind = Input::Event::Kind;

void Input::handle(const SDL_Event& event, Size window) {
    const auto mouseAt = [&](int x, int y) { return toDesign({float(x), float(y)}, window); };
    const auto finger = [&] { return Pointer{event.tfinger.touchId, event.tfinger.fingerId}; };
    // SDL gives touch positions as shares of the window, so 0.5 across a window 800 wide is 400.
    const auto fingerAt = [&] {
        return toDesign({event.tfinger.x * window.width, event.tfinger.y * window.height}, window);
    };
    // SDL echoes a touch screen as a mouse.
    const auto isLeftButton = [&] {
        return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton()) press(kMouse, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) drag(kMouse, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton()) lift(kMouse);
            break;
        case SDL_FINGERDOWN: return press(finger(), fingerAt());
        case SDL_FINGERMOTION: return drag(finger(), fingerAt());
        case SDL_FINGERUP: return lift(finger());
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) waiting_.push_back({Kind::back});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_LEAVE: return lift(kMouse);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // The window may never see the release, so whichever pointer holds is lifted here.
                // With no holder the fallback changes nothing, as lift ignores it.
                case SDL_WINDOWEVENT_MINIMIZED: return lift(holder_.value_or(kMouse));
            }
    }
}

std::optional<Input::Event> Input::next() {
    while (!waiting_.empty()) {
        const Event event = waiting_.front();
        waiting_.pop_front();
        // A move to where the finger already is gets dropped, and the loop goes on to what follows
        // it.
        if (event.kind == Kind::move && event.point == delivered_) continue;
        if (event.kind == Kind::down || event.kind == Kind::move) delivered_ = event.point;
        return event;
    }
    return std::nullopt;
}

// Window y grows downwards and design y upwards. In an 800 by 600 window the frame is 450 wide
// from x 175, so the point (400, 150) lands at half the design width and three quarters of its
// height.
Vec2 Input::toDesign(Vec2 inWindow, Size window) const {
    const engine::Rect frame = letterbox(window);
    return {(inWindow.x - frame.x) * design_.width / frame.width,
            (window.height - inWindow.y - frame.y) * design_.height / frame.height};
}

void Input::press(Pointer pointer, Vec2 point) {
    // A palm that rests on the margin must not keep the finger out.
    if (holder_ || !design_.contains(point)) return;
    holder_ = pointer;
    waiting_.push_back({Kind::down, point});
}

void Input::drag(Pointer pointer, Vec2 point) {
    if (holder_ != pointer) return;
    // Only a move at the very end of the queue is overwritten, so moves never merge across a press
    // or a lift.
    if (waiting_.empty() || waiting_.back().kind != Kind::move) waiting_.push_back({Kind::move});
    waiting_.back().point = design_.nearestTo(point);
}

void Input::lift(Pointer pointer) {
    if (holder_ != pointer) return;
    holder_.reset();
    waiting_.push_back({Kind::up});
}

}  // namespace platform
