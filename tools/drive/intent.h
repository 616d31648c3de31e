#pragma once

#include "app/layout.h"

namespace drive {

using namespace engine;

/// What a level's script wants of the finger just now. A script is asked again in every frame, and answers from
/// the scene's present state alone, so that it can take over at any moment. Places are in the screen layer's space.
struct Intent {
    enum class Kind { wait, press, carry, drop, rub };

    Kind kind = Kind::wait;
    Rect area;
};

/// Lifts the finger, if it is down.
Intent wait();
/// Puts the finger down afresh, once the place has stood still for a moment: a tap, or the start of a drag.
Intent press(Vec2 point);
/// The same, in the middle of what shows of a node. Waits while the node is off the screen.
Intent press(const Node* node);
/// Moves the finger there at a child's pace, and fidgets if nothing comes of it.
Intent carryTo(Vec2 point);
/// Moves the finger there, and lifts it.
Intent dropAt(Vec2 point);
/// Moves the finger there, and scribbles within it.
Intent rub(const Rect& area);
Intent rub(Vec2 centre, float radius);

/// Where a node is drawn in the screen layer's space, whatever its parent.
Rect boxOf(const Node* node);

}  // namespace drive
