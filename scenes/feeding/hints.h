#pragma once

// The hint hand's gestures at the table. It points right unless it is flipped or turned.

#include "scenes/common/hint_hand.h"

namespace game::feeding {

/// Swells and shrinks on a thing to tap.
Action beckon();
/// One round of a hint to drag: there in `seconds`, and back unseen.
Action shuttle(Vec2 from, Vec2 to, float seconds);
/// Such rounds for ever, in place of the hint before. A hidden hand appears for the second round.
void hintDrag(HintHand* hand, Vec2 from, Vec2 to, float seconds);
/// The same, hidden until its first round starts after a wait: for a thing still on its way to where the hint starts.
void hintDragOnceThere(HintHand* hand, float wait, Vec2 from, Vec2 to, float seconds);
void pointRight(HintHand* hand);

}  // namespace game::feeding
