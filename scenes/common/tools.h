#pragma once

// How tools arrive, go home, find their targets and rub.

#include <initializer_list>

#include "app/layout.h"
#include "engine/progress_bar.h"

namespace game {

/// Runs the same move on things that slide in or out together.
void toolSlide(std::initializer_list<Node*> group, const Action& move);

/// Runs a released tool's way home, or what waits for its arrival, such that cancelReturn() can call it off.
void toolReturn(Node* node, Action flight);
/// Picking a tool again, or finishing its step, must cancel its return, or it vanishes from under the finger.
void cancelReturn(Node* node);
bool isReturning(const Node* node);

/// How far a finger, or a working end, may miss what is drawn and still touch it: a fingertip's width.
constexpr float kFingertipSlack = 12;
/// How wide a fingertip is: the size of a picture that is missing, where nothing else tells it.
constexpr float kFingertipWidth = 40;

/// Whether a touch takes a tool by its thumb. A thumb whose picture is missing is taken where it stands, by the size of
/// the picture that the finger carries, or of a fingertip if that is missing too: no step waits for a picture that is
/// not there, and its hint still shows where.
bool touchesThumb(const Sprite* thumb, const Sprite* inHand, Vec2 point);
/// The same, but only where the thumb is drawn, with a fingertip's slack, and not on the clear parts of its picture:
/// for a tool whose picture is padded, or drawn among others whose boxes overlap it.
bool touchesDrawing(const Sprite* thumb, const Sprite* inHand, Vec2 point);

/// A sprite that is never seen, kept for its box: it rides with a tool's working end, or waits on a target.
Sprite* hitProxy(Node* parent, Placement row);

/// Some props keep their state in their opacity, in values too near 255 to be seen.
enum class Marker { ready = 255, held = 254, used = 253, second = 252, third = 251, fourth = 250 };

inline Marker opacityMarker(const Node* node) {
    return static_cast<Marker>(node->opacity());
}

inline void mark(Node* node, Marker marker) {
    node->setOpacity(static_cast<int>(marker));
}

/// What one move with contact does.
struct Scrub {
    int opacityStep = -1;  ///< negative rubs the target away, and positive paints it on
    int lastOpacity = 11;  ///< the last from which a rub still counts
    double barStep = 100.0 / 245;
};

/// Counts one rub, unless the target has none left, and says whether it did. There need be no bar.
bool scrubProgress(Node* target, ProgressBar* bar, const Scrub& scrub);

}  // namespace game
