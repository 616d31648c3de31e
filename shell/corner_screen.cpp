/*
 * Gives a screen its corner buttons, an icon ad in a frame, a tap lock and a recurring wobble. A
 * derived screen adds its parts in its constructor and calls comeAlive, which starts the touches
 * and the wobble timer. A touch is matched against the stored buttons, and the hit one's offer
 * goes to Quillmarsh or AdSponsor.
 */
#include "shell/corner_screen.h"

#include "app/ad_sponsor.h"
#include "app/motions.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kIconAdSide = 100;

void makeOffer(Offer offer, Sprite* button) {
    switch (offer) {
        case Offer::moreGames: return Quillmarsh::showMoreApps();
        case Offer::videoChannel: return AdSponsor::showVideoSponsorAds();
        case Offer::share:
            button->stopActions();
            AdSponsor::setFirebaseEvent("WhatsappClick");
            return AdSponsor::shareGame();
    }
}

}  // namespace

CornerScreen::CornerScreen(std::string_view backgroundImage)
    : background(place(this, {.image = backgroundImage, .at = kScreenCentre})) {}

Sprite* CornerScreen::addCornerButton(const CornerButton& button) {
    return corners.emplace_back(place(this, button.placement), button).first;
}

void CornerScreen::addIconAd(const IconAd& ad) {
    const bool loaded = Quillmarsh::isIconADLoaded();
    // The frame is created even with no ad, parked far away, because the wobble may pick it and
    // uses iconFrame unchecked.
    iconFrame = place(this, {.image = "Icon_Frame.png", .at = loaded ? ad.frameAt : ad.parkedAt, .z = ad.z});
    if (!loaded) return Quillmarsh::hideIconAd();

    if (ad.remembered) {
        StoreiconadX = ad.adAt.x;
        StoreiconadY = ad.adAt.y;
    }
    Quillmarsh::showIconAd(ad.adAt.x, ad.adAt.y, kIconAdSide, kIconAdSide);
}

void CornerScreen::comeAlive(std::vector<Sprite*> wobblers) {
    wobblingButtons = std::move(wobblers);
    listenForTouches();
    scheduleOnce(&CornerScreen::UIBtnRandomScale, 1);
}

void CornerScreen::UIBtnRandomScale() {
    const int buttons = static_cast<int>(wobblingButtons.size());
    // With three wobblers the draw gives 0 to 3, where 3 lies past the vector and stands for the
    // frame.
    if (const int pick = chance().between(0, buttons); pick < buttons) {
        wobblingButtons[pick]->run(jellyScale());
    } else {
        iconFrame->run(inPlace(repeat(2, sequence(scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1)))));
    }
    scheduleOnce(&CornerScreen::UIBtnRandomScale, 4);
}

bool CornerScreen::takeTapLock() {
    return tapLock(background, 1);
}

void CornerScreen::onTouchBegan(Vec2 point) {
    for (const auto& [sprite, button] : corners) {
        // The hit test comes first because takeTapLock starts the lock, and a miss must not use up
        // the tap. A button refused by the lock is passed over, and the search goes on.
        if (!sprite->contains(point) || (button.locks && !takeTapLock())) continue;
        if (button.sound && button.locks) audio().play(button.sound);
        makeOffer(button.offer, sprite);
        if (button.sound && !button.locks) audio().play(button.sound);
        return;
    }
}

}  // namespace game
