#pragma once

// Timed actions are values: build them, combine them, and hand them to Node::run(). Times are in seconds.
// Each reads its start value when its turn comes. "To" actions end exactly on their target; "by" actions
// add their increments, so that several at once sum.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// Durations are floats, and frames are not: what is due within this many seconds is due now.
constexpr double kTimeSlack = 1e-5;

class Action {
public:
    class Step;

    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    Step& step() { return *step_; }
    /// Whether it repeats for ever, or holds something that does.
    bool isEndless() const;
    /// Whether it moves, turns, scales or fades its node, at once or after a wait: a plain wait or call does not.
    bool moves() const;

private:
    std::unique_ptr<Step> step_;
};

/// An action under way on a node.
struct ActionRun {
    Node& node;
    Action action;
    int tag = 0;
    bool due = false;   ///< one that starts in the middle of a frame waits for the next
    bool over = false;  ///< finished or stopped

    void advance(double seconds);
};

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, Scale target);
/// Starts from the angle modulo 360, and folds a way of more than 180 once by 360: from rest, 720 is one turn.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// About the vertical axis, from the angle modulo 360 and with no folding: 720 is two turns.
Action swivelTo(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Each blink is hidden for its first half and shown for its second. The node ends as visible as it began.
Action blink(float seconds, int blinks);
/// For a ProgressBar.
Action progress(float seconds, float fromPercent, float toPercent);
/// For a Sprite, which keeps the last frame.
Action animate(const std::vector<std::string>& frames, float secondsPerFrame);
Action delay(float seconds);

// These take no time. As the first thing of a run they happen in the next frame's update, not inside run().
Action show();
Action hide();
Action placeAt(Vec2 position);
/// For a Sprite.
Action flipX(bool flipped);
Action removeSelf();
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> actions);
/// Lasts as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

/// For a motion that ends where it began, such as a wobble: a scene that waits to stand still does not wait for it.
Action inPlace(Action action);

// Easing bends the time of every timed action inside: pulling back first, overshooting last, or both.
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);

template <typename... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <typename... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Repeats a sequence for ever.
template <typename... Rest>
Action forever(Action first, Action second, Rest... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace engine
