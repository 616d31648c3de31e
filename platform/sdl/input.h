#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "engine/geometry.h"

namespace platform {

/// Turns mouse, touch screen and keyboard into what a phone gives: one finger and a back key.
class Input {
public:
    struct Event {
        enum class Kind { down, move, up, back } kind;
        engine::Vec2 point = {};  ///< of a down or a move, in design space

        bool operator==(const Event&) const = default;
    };

    explicit Input(engine::Size designSize) : design_{0, 0, designSize.width, designSize.height} {}

    /// `window` is the window's size, in the units of its mouse events.
    void handle(const SDL_Event& event, engine::Size window);
    /// To be asked once a frame. Rubs are counted in moves, so all that a fast mouse has sent since count as one.
    std::optional<Event> next();

private:
    struct Pointer {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Pointer&) const = default;
    };
    static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

    engine::Vec2 toDesign(engine::Vec2 inWindow, engine::Size window) const;
    void press(Pointer pointer, engine::Vec2 point);
    void drag(Pointer pointer, engine::Vec2 point);
    void lift(Pointer pointer);

    engine::Rect design_;
    std::optional<Pointer> holder_;  ///< the pointer that is the finger now
    std::deque<Event> waiting_;
    engine::Vec2 delivered_;  ///< where the game believes the finger to be
};

}  // namespace platform
