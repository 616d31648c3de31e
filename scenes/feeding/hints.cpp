/*
 * Builds the looping movements of the hint hand, which shows a drag by repeating it.
 */
#include "scenes/feeding/hints.h"

#include "app/motions.h"

namespace game::feeding {

Action beckon() {
    return pulse(0.5f, 1.1f);
}

Action shuttle(Vec2 from, Vec2 to, float seconds) {
    // Hidden on the way back, the hand shows only the wanted direction. A round lasts 0.7 seconds
    // beyond the drag itself.
    return sequence(moveTo(seconds, to), delay(0.1f), hide(), moveTo(0.5f, from), show(), delay(0.1f));
}

void hintDrag(HintHand* hand, Vec2 from, Vec2 to, float seconds) {
    hand->perform(from, forever(shuttle(from, to, seconds)));
}

void hintDragOnceThere(HintHand* hand, float wait, Vec2 from, Vec2 to, float seconds) {
    hand->setVisible(false);
    hand->perform(from, sequence(delay(wait), show(), forever(shuttle(from, to, seconds))));
}

void pointRight(HintHand* hand) {
    hand->setFlippedX(false);
    hand->setSwivel(0);
    hand->setRotation(0);
}

}  // namespace game::feeding
