// The panel of thumbnails: which category and page it shows, and which of them are locked.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/dressup/dressup_view.h"

namespace game {

using namespace dressup;

void DressupView::chooseCategory(const Category& chosen) {
    audio().play("button_touch.mp3");
    category = &chosen;
    room.categoryButtons[chosen.number - 1]->run(together(swivelTo(0.5f, 720), sound("starTouch.mp3")));
    if (room.panel->position().x > 1000) {
        room.panel->run(together(moveBy(0.5f, -kPanelParked), sound("panel_come.mp3")));
    }

    // The input lock ends before a page has finished coming in. What is still to come of the second page would
    // cover the new category with the old one's items, and bring the wrong arrow.
    room.downArrow->stopActions();
    room.upArrow->stopActions();
    for (const Choice& choice : room.choices) {
        if (pageOf(choice.item) == Page::second) choice.thumbnail->stopActions();
    }

    showPage(Page::first);
    lockInput(1.2f);
    refreshBadges();
}

void DressupView::turnPage(Sprite* arrow, Page to) {
    audio().play("arrow_tap.mp3");
    arrow->run(sequence(fadeTo(0.2f, 150), fadeTo(0.2f, 255)));
    showPage(to);
    lockInput(1);
}

void DressupView::showPage(Page shown) {
    page = shown;
    Next_Move();
    (page == Page::first ? room.downArrow : room.upArrow)->after(1.7f, show());
    for (const Choice& choice : room.choices) {
        if (pageOf(choice.item) != page) continue;
        choice.thumbnail->setImage(thumbnailImage(*category, choice.item));
        choice.thumbnail->after(0.5f + 0.2f * static_cast<float>(shelfOf(choice.item)),
                                sequence(easeBackOut(scaleTo(0.3f, 1)), sound("Entry_SFX.mp3")));
    }
}

void DressupView::Next_Move() {
    room.downArrow->setVisible(false);
    room.upArrow->setVisible(false);
    for (const Choice& choice : room.choices) choice.thumbnail->setScale(0);
}

void DressupView::refreshBadges() {
    for (const Choice& choice : room.choices) {
        choice.badge->setVisible(isLocked(choice.item, category->unlockKey));
        choice.badge->setPosition(category->badgeAt);
    }
}

void DressupView::onUserEarnedReward() {
    if (!category) return;
    store().setBool(category->unlockKey, true);
    refreshBadges();
}

}  // namespace game
