#pragma once

// A meal is a list of things to tap and to drag, each in its own stage. touches.cpp plays any such list.

#include <functional>
#include <span>
#include <vector>

#include "app/motions.h"
#include "engine/sprite.h"
#include "scenes/common/toolbox.h"
#include "scenes/diet/stages.h"

namespace game::diet {

/// The two ends of the hint hand's slide.
struct Hint {
    Vec2 from;
    Vec2 to;
};

// How the hint hand is turned.
constexpr float kPointingRight = 90;
constexpr float kPointingDown = -180;

// What more than one stretch of play uses.
constexpr Vec2 kGlassAtHerMouth{542.719055f, 358.476837f};
constexpr Vec2 kBesideTheStove{147, 186};
constexpr Hint kPlateHint{{143, 270}, {418, 358}};

/// How a prop goes back when it is let go short of its target, and how soon its hint shows again.
struct Return {
    WayHome way;
    float hintAfter;
};

constexpr Return kFlies{{"return_tool.mp3", 0.3f, easeBackInOut}, 0.3f};
constexpr Return kFliesHintingSooner{kFlies.way, 0.1f};
constexpr Return kSnaps{{"woosh-03.mp3", 0}, 0.1f};

struct Tap {
    Stage waiting;
    const Sprite* on;
    std::function<void()> then;
};

using Drag = ToolRow<Stage>;

/// The hint that shows the way again after a miss.
struct Again {
    Hint hint;
    /// Of its group: after the first drop, a miss brings no hint.
    const int* dropsSoFar = nullptr;
};

/// What sets a prop apart from the usual one, which is taken where it is drawn, alone, and held and laid upright.
struct Quirks {
    /// At the pick, such as to lift it over what it goes into.
    std::function<void(Vec2 finger)> picked = {};
    /// Where a touch takes it, in place of where it is drawn: one of a group, or one taken off another picture too.
    std::function<bool(Vec2 point)> takenAt = {};
    Ready ready = Ready::always;
    float heldRotation = 0;
    float homeRotation = 0;
    std::vector<Companion> companions = {};
};

/// One of a group of like props, each marked ready, held or used: it is taken where it is drawn, or near it where no
/// other of them is drawn under the finger.
Quirks ofGroup(std::span<Sprite* const> group, Sprite* prop, std::function<void(Vec2 finger)> picked = {});

/// A prop at home, and where it works: the part of its drawing that meets its target, in its picture's own space, from
/// its lower left.
struct Prop {
    Sprite* sprite;
    Vec2 home;
    WorkingEnd end;
};

// What the two drinks have in common, in their pictures: the straw's straight end, which goes into the glass as the
// straw is held upright, and the open end of the straw standing in the glass, which she drinks through.
constexpr Circle kStrawEnd{{272, 106}, 10};
constexpr Circle kStrawTip{{78, 272}, 8};
// A glass's pictures are see-through within their outline: a straw goes in wherever it is seen over the glass, and a
// pour falls in from over it or from just above its rim.
constexpr Rect kInTheGlass = Rect::between({3, 0}, {141, 262});
constexpr Rect kOverTheGlass = Rect::between({3, 0}, {141, 382});
constexpr float kStrawHeld = 90;

/// Where the rig draws her mouth, for when it cannot: the food and the drinks still reach her there.
constexpr Circle kMouthInItsPlace{{437, 508}, 26};

/// Where a glass with a straw standing in it works, in the glass's picture: at the straw's open end.
Circle strawTip(const Sprite* strawInGlass);

/// Whether a touch takes one of a group of like props, each where it is drawn: one that is drawn under the finger,
/// rather than one that the fingertip only comes near. One that is out of play does not count.
bool takesFromGroup(std::span<Sprite* const> group, const Sprite* prop, Vec2 point);

/// The prop's working end meets what is drawn of one of its targets, and the step is taken: the prop's work is done.
Reach onto(std::vector<Target> targets, std::function<void()> step);
inline Reach onto(Target target, std::function<void()> step) {
    return onto(std::vector{std::move(target)}, std::move(step));
}

struct Meal {
    Stage* stage;
    /// Brings the props in, which takes `arrivalSeconds`, and sets the first hint.
    std::function<void()> begin;
    float arrivalSeconds;
    std::vector<Tap> taps;
    Toolbox<Stage> drags;
};

/// The sound starts with the action.
Action withSound(const char* file, Action action);
/// The eased second in which most props come onto the table.
Action slideTo(Vec2 point);
/// A move with the sound of something coming, or going.
Action coming(Action move);
Action going(Action move);
/// An emptied vessel touches down on the table, and goes off to the left.
Action leavingBy(Vec2 onTable);
/// Dips a spoon and levels it again, each in `seconds`.
Action tilting(float seconds, Action atTheBottom);
/// Changes a sprite's picture when its turn comes.
Action becomes(Sprite* sprite, const char* image);
/// Half a second, and then a bite is gone from the food.
Action bite(Sprite* food, const char* image, Vec2 at);
/// Tilts a vessel through its frames, stays on the last, and stands it up again.
Action pouring(const std::string& upright, std::string_view pattern, int lastFrame);

}  // namespace game::diet
