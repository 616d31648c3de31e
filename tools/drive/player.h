#pragma once

#include <optional>

#include "tools/drive/intent.h"
#include "tools/drive/session.h"

namespace drive {

/// The reference player. It may look at anything, but acts only by touches inside the window, one a frame.
class Player {
public:
    explicit Player(Session& session) : session_(session) {}

    /// Plays the running activity until Next can be tapped, and says where, or until the time is up.
    std::optional<Vec2> play(double seconds);
    /// Plays one frame.
    void step();
    /// Where Next is, if the finger is up and a tap there would count.
    std::optional<Vec2> nextButton() const;

private:
    void pressWhenStill(Vec2 point);
    void moveTowards(Vec2 point);
    Vec2 scribbleIn(const Rect& area);

    Session& session_;
    Vec2 watchedPoint_;
    int framesWatched_ = 0;
    int framesScribbled_ = 0;
};

/// The nearest point that is inside the window.
Vec2 insideWindow(Vec2 point);

}  // namespace drive
