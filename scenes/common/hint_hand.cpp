/*
 * Moves the pointing hand through endless hint gestures. lead and blinkAt build a gesture and pass
 * it to perform, which stores it with its starting point so that resume can replay it after
 * dismiss.
 */
#include "scenes/common/hint_hand.h"

namespace game {

void HintHand::pose(HandPose pose) {
    setRotation(pose.rotation);
    setFlippedX(pose.mirrored);
}

void HintHand::lead(Vec2 from, Vec2 to, Pace pace) {
    perform(from, forever(show(), moveTo(pace.glide, to), delay(pace.linger), hide(), moveTo(pace.unseen, from)));
}

void HintHand::blinkAt(Vec2 point, float seconds) {
    perform(point, forever(show(), delay(seconds), hide(), delay(seconds)));
}

void HintHand::perform(Vec2 from, Action gesture) {
    from_ = from;
    gesture_ = gesture;
    dismissed_ = false;
    stopActions();
    setPosition(from);
    // Only a gesture that ends is wrapped in forever; an endless one runs as it is.
    run(gesture.isEndless() ? std::move(gesture) : forever(std::move(gesture)));
}

void HintHand::dismiss() {
    stopActions();
    setVisible(false);
    dismissed_ = true;
}

void HintHand::resume() {
    // Does nothing while a hint is still running, or before the first one has been given.
    if (!dismissed_ || !gesture_) return;
    setVisible(true);
    perform(from_, *gesture_);
}

}  // namespace game
