#pragma once

// What the bathroom and baby care have in common: a row of chores, each hinted at, ticked off and praised.

#include <optional>

#include "engine/progress_bar.h"
#include "scenes/common/activity.h"
#include "scenes/common/hint_hand.h"

namespace game {

// Things wait this far from their places, and slide the same way in and out.
constexpr Vec2 kLeft{-500, 0};
constexpr Vec2 kRight{500, 0};
constexpr Vec2 kUp{0, 500};
constexpr Vec2 kDown{0, -500};

/// Where a target goes once it must not be met again.
constexpr Vec2 kOutOfReach{2000, 2000};

// The chores' hand points up and to the left, and hangs below and right of its fingertip. Mirrored it hangs below it;
// near the window's lower edge it points down and hangs above.
constexpr HandPose kPointsUpLeft{-45};
constexpr HandPose kPointsUpLeftMirrored{-45, true};
constexpr HandPose kPointsDownLeft{-135};
constexpr HandPose kPointsDownRight{135};

/// Where the hand goes: from a tool to its target or, with no target, blinking on a thing to tap.
struct ChoreHint {
    Vec2 from;
    std::optional<Vec2> to = {};
    HandPose pose = kPointsUpLeft;
};

Sprite* placeHidden(Node* layer, Placement row);
/// The unseen box of a target, or of a tool's working end.
Sprite* addProxy(Node* layer, Vec2 at, Scale scale);
/// A spinning target.
Sprite* addRing(Node* layer, Vec2 at, bool hidden = true);
/// How far a ring's picture is drawn from its middle, to the outside of its rim.
constexpr float kRingDrawn = 56;
/// A hidden done mark.
Sprite* addTick(Node* layer, Vec2 at, int z = 0, float scale = 1);
/// An empty bar draws nothing, so it stands in its place from the start. Add it after its frame.
ProgressBar* addBar(Node* layer);

/// The bathroom's and baby care's top bar, along the height `y`. Next waits off the screen.
consteval TopBarRules choresTopBar(int nextLevel, float y, float moreGamesX) {
    return {
        .nextLevel = nextLevel,
        .buttons = {{TopButton::exit, {"level.png", {62, y}, 100}},
                    {TopButton::moreGames, {"more-games.png", {moreGamesX, y}, 100}},
                    {TopButton::next, {"next.png", {-1696.39444f, y}}},
                    {TopButton::levelGrid, {"QZ_New_game_icon.png", {256, y}}}},
        .nextEntrance = {.at = Vec2{356, y}},
        .nextPulsesAboveAll = true,
    };
}

/// An activity with the props and services that every chore uses.
class Chores : public Activity {
protected:
    using Activity::Activity;

    static constexpr float kPraiseDelay = 0.25f;

    // Each of these is called where its nodes belong in the scene's drawing order.
    /// The one frame of all the bars, parked 500 to their right.
    void addProgressBack();
    void addHintHand();

    void showHint(const ChoreHint& hint);
    /// The click of a pick, which also ends the hint.
    void pickEffects();
    void sparkle(Vec2 at, float scale);
    /// A sparkle, and praise a moment later.
    void celebrate(Vec2 at, float scale, float secondsUntilPraise = kPraiseDelay);

    // For the scheduler.
    void rendomsound();
    void ToolCome_Sound();
    void ToolBack_Sound();
    void View_End_Method();

    Sprite* progressBack = nullptr;
    HintHand* hintHand = nullptr;
};

}  // namespace game
