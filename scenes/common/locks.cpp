/*
 * Decides which choices are locked and runs the pop-up that offers a video to open them. A style
 * supplies the layout and the opening and closing motions, and the constructor builds the dimmer,
 * panel and buttons from it. open plays one motion; an accepted button press plays the other and,
 * for the watch button, registers the listener and asks for the video.
 */
#include "scenes/common/locks.h"

#include "app/motions.h"
#include "engine/button.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr int kFreeChoices = 2;
constexpr int kPopupZ = 1000;
constexpr const char* kDimmer = "BG_Black_Rilvo.png";

Action hop(float seconds, float scale) {
    // From the ground, even if an earlier hop was cut short.
    return sequence(placeAt({}), together(scaleTo(seconds, scale), jumpBy(seconds, {}, 100, 1)));
}

}  // namespace

// Choices 1 and 2 are free whatever is stored. Choice 3 is locked only while LockManage is set and
// the store holds no true value under its key.
bool isLocked(int choice, const std::string& unlockKey) {
    return choice > kFreeChoices && LockManage && !store().getBool(unlockKey);
}

Sprite* lockBadge(Node* choice, Vec2 at, float scale) {
    return place(choice, {.image = "watch_button.png", .at = at, .scale = scale});
}

// The motions are timed to each other. On opening, the pop-up waits 0.2 seconds while the dimmer
// fades in, then hops for 0.3. On closing, the dimmer waits out the 0.2 second hop before it fades
// for 0.1.
VideoPopupStyle VideoPopupStyle::hopping() {
    return {
        .modal = false,
        .closed = {.z = kPopupZ, .scale = 0},
        .panelAt = kScreenCentre,
        .watchButtonAt = {384, 275},
        .watchButtonScale = 1,
        .closeButtonAt = {670, 690},
        .opening = {.popup = sequence(delay(0.2f), hop(0.3f, 1)), .dimmer = fadeIn(0.2f)},
        .closing = {.popup = hop(0.2f, 0), .dimmer = sequence(delay(0.2f), fadeOut(0.1f))},
    };
}

// This pop-up waits far off the screen instead of at scale 0, so opening must first move it and
// its dimmer into place. Closing parks them only after the 0.3 second motion, or they would vanish
// at once.
VideoPopupStyle VideoPopupStyle::covering() {
    constexpr Vec2 kParked{2000, 2000};
    return {
        .modal = true,
        .closed = {.at = {10000, 10000}, .z = kPopupZ},
        .panelAt = {384, 282},
        .watchButtonAt = {384, 70},
        .watchButtonScale = 0.9f,
        .closeButtonAt = {670, 460},
        .opening = {.popup = sequence(placeAt({}), scaleTo(0.3f, 1)),
                    .dimmer = sequence(placeAt(kScreenCentre), fadeIn(0.2f))},
        .closing = {.popup = sequence(scaleTo(0.3f, 0), placeAt(kParked)),
                    .dimmer = sequence(fadeOut(0.3f), placeAt(kParked))},
    };
}

WatchVideoPopup::WatchVideoPopup(Node* scene, VideoPopupStyle look, Node* keeper, QuillMarshRewardListener* rewarded)
    : style(std::move(look)), tapLockKeeper(keeper), listener(rewarded) {
    arrange(this, style.closed);
    if (style.modal) {
        auto* cover = place<Button>(this, {kDimmer, kScreenCentre});
        cover->pressZoom = 0;
        dimmer = cover;
    } else {
        // Added to the scene and not to the pop-up, so the pop-up's hop and scale do not move it.
        // It starts fully transparent.
        dimmer = place(scene, {.image = kDimmer, .at = kScreenCentre, .opacity = 0});
    }
    place(this, {"QZ_Watch_AD_For_Item.png", style.panelAt});
    addButton({.image = "QZ_Watch_AD_Button.png", .at = style.watchButtonAt, .scale = style.watchButtonScale},
              Answer::watch)
        ->run(pulse(0.5f, 0.9f));
    close = addButton({"QZ_Watch_pop_close.png", style.closeButtonAt}, Answer::close);
}

Sprite* WatchVideoPopup::addButton(const Placement& row, Answer answer) {
    auto* button = place<Button>(this, row);
    button->onClick = [this, answer] { OnButtonClickVideoAd(answer); };
    return button;
}

void WatchVideoPopup::open() {
    opened = true;
    perform(style.opening);
}

// Counts only the pop-up's own actions, so the endless pulse on the watch button does not keep
// this true.
bool WatchVideoPopup::isOpening() const {
    return opened && actionCount() > 0;
}

void WatchVideoPopup::OnButtonClickVideoAd(Answer answer) {
    // A refused press returns before anything changes, so the pop-up stays open and a later press
    // can still be accepted.
    if (!tapLock(tapLockKeeper, 1)) return;
    audio().play(answer == Answer::watch ? "button_touch123k.mp3" : "button_sound.mp3");
    opened = false;
    perform(style.closing);
    if (answer == Answer::close) return;
    // The listener is registered before the video is requested, so that it is in place when the
    // result comes.
    Quillmarsh::setQuillMarshRewardListener(listener);
    Quillmarsh::showRewardAds();
}

void WatchVideoPopup::perform(const VideoPopupStyle::Motion& motion) {
    // An opening and a closing that ran together could leave the pop-up without its dimmer, or the other way round.
    stopActions();
    dimmer->stopActions();
    run(motion.popup);
    dimmer->run(motion.dimmer);
}

WatchVideoPopup* watchVideoPopup(Node* scene, VideoPopupStyle style, Node* tapLockKeeper,
                                 QuillMarshRewardListener* listener) {
    return scene->add<WatchVideoPopup>(scene, std::move(style), tapLockKeeper, listener);
}

}  // namespace game
