#pragma once

#include "engine/random.h"
#include "tools/drive/player.h"

namespace drive {

/// Plays at random, as a two-year-old does: taps, holds, scribbles, lets go and grabs again at once, opens pop-ups
/// in mid-step and presses back, while rewards arrive at any time. Spells of the reference player in between bring
/// it to every stage. It never leaves the level.
class Toddler {
public:
    Toddler(Session& session, std::uint64_t seed) : session_(session), grownUp_(session), chance_(seed) {}

    /// It may leave the finger down, or a pop-up open.
    void play(double seconds);

private:
    void doSomething();
    void getHelp();
    void tap(Vec2 point);
    void hold();
    void scribble();
    void fling();
    void grabAgain();
    void openPopUp();

    void touch(Vec2 point);
    Vec2 anywhere();
    Vec2 somethingDrawn();
    void waitUpTo(int frames);

    Session& session_;
    Player grownUp_;
    Random chance_;
    Vec2 lastTouched_ = game::kScreenCentre;
};

}  // namespace drive
