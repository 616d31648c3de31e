#pragma once

// Following the hint hand as a child does: with the finger where the hand's fingertip is drawn.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/play.h"

namespace drive {

/// Where the hand's fingertip is drawn, on the screen. It is measured from the pixels of the hand's own picture: the
/// outline's point around which the least ink lies, which is the end of the pointing finger, taken a few pixels in.
Vec2 drawnFingertip(const Sprite& hand);
/// The same in the picture itself, from its lower left corner.
Vec2 fingertipInPicture(const std::string& file);

/// A hint as a child sees it: where the fingertip is, a frame apart, through one round.
struct SeenHint {
    std::vector<Vec2> path;
    /// The most of the hand's drawing that lay outside the window in any frame of the round, as a share of it.
    float outOfSight = 0;

    Vec2 start() const { return path.front(); }
    Vec2 end() const { return path.back(); }
    /// It blinks or pulses in one place.
    bool isTap() const;
};

/// The frames that every hint is tried in: the design's own, and a tall phone's.
constexpr Size kHintFrames[] = {{768, 1024}, {1080, 1920}};
/// The most of the hand that may lie out of the window: a few pixels of its outline.
constexpr float kHandOutOfSight = 0.01f;
/// Names a test of one of them by its frame, as "768x1024".
std::string frameName(const testing::TestParamInfo<Size>& info);

/// Waits for a fresh round of the hand, and watches it until the hand hides or jumps back to its start: a hint that is
/// still to come is watched from the moment it first shows, as a child follows it at once, and one that had begun is
/// watched from its next start. None if no hint shows within `seconds`.
std::optional<SeenHint> watchFirstShowing(Play& play, const Sprite& hand, double seconds);
/// The same, and the test fails if no hint shows.
SeenHint watchHint(Play& play, const Sprite& hand, double seconds = 10);

/// Puts the finger down where the hint starts, and follows its path at a child's pace to its end. The finger stays
/// down.
void followHint(Play& play, const SeenHint& hint);

/// Rubs round and round a point, never more than `radius` from it, with so many moves.
void circleAround(Play& play, Vec2 point, int moves, float radius = 10);
/// Rubs so, but stops as soon as `done` holds after a move, and says how many moves it made.
int circleUntil(Play& play, Vec2 point, int moves, const std::function<bool()>& done, float radius = 10);

/// The box on the screen around the ink of a thing's picture, as it stands and turns now.
Rect drawnBox(const Sprite& thing);

}  // namespace drive
