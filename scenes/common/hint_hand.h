#pragma once

#include <optional>

#include "app/shared_state.h"
#include "engine/sprite.h"

namespace game {

/// How the hand is drawn for a hint: turned clockwise by so many degrees, and mirrored, with its thumb on the other
/// side. Near an edge of the window it points another way, so that the whole hand stays in sight.
struct HandPose {
    float rotation = 0;
    bool mirrored = false;
};

/// The pointing hand that shows what to do next. Each hint replaces the one before, even one still waiting to start.
class HintHand final : public Sprite {
public:
    /// The seconds of one round of a drag hint.
    struct Pace {
        float glide = 1;
        float linger = 0;
        float unseen = 0.1f;
    };

    using Sprite::Sprite;

    /// Takes a pose for the hints that follow. Its fingertip moves with it, so a hint's points are for that pose.
    void pose(HandPose pose);

    /// Glides from a tool to its target, again and again.
    void lead(Vec2 from, Vec2 to, Pace pace);
    /// Shows and hides by turns, each for `seconds`, on a thing to tap.
    void blinkAt(Vec2 point, float seconds);
    /// Any other hint. Like every hint it goes on until it is dismissed or replaced: a gesture that would end is played
    /// again and again, so that no hint is ever taken for something coming to rest.
    void perform(Vec2 from, Action gesture);
    void dismiss();
    /// Shows the hint that was dismissed, from its start, for a step that waits again for the tool whose pick
    /// dismissed it. A hint that was not dismissed goes on as it is.
    void resume();

private:
    Vec2 from_;
    std::optional<Action> gesture_;
    bool dismissed_ = false;
};

}  // namespace game
