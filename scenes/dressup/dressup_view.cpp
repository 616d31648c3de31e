/*
 * Runs the dressing level from the arrival of the category buttons to the final burst. The
 * constructor builds the props and sends the buttons in, and onTouchesBegan then passes each touch
 * to a category, an arrow, an item or the done button. inputLocked shuts out touches while things
 * move, and applied records which categories are dressed. Once all are, checkdone offers the
 * button that leads through clearStage to ViewComplete.
 */
#include "scenes/dressup/dressup_view.h"

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"

namespace game {

using namespace dressup;

namespace {

constexpr TopBarRules kTopBar{
    .nextLevel = 5,
    .buttons = {{TopButton::exit, {"dieat_level.png", {62, 960}}},
                {TopButton::moreGames, {"dieat_more-games.png", {156, 960}}},
                {TopButton::next, {"dieat_next.png", {-1644, 960}}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {256, 960}}}},
    .nextEntrance = {.at = Vec2{356, 960}},
    .order = {TopButton::next, TopButton::moreGames, TopButton::exit, TopButton::levelGrid},
};

constexpr Burst kFinale{.effect = "View_End.plist", .z = 100, .seconds = 2, .sound = "QN_Full_Screen.mp3"};

}  // namespace

ScenePtr DressupView::createScene() {
    return Scene::of<DressupView>("DressupView");
}

DressupView::DressupView() : Activity("DressupView", kTopBar) {
    Quillmarsh::hideIconAd();
    textures().clear();

    // The popup is given room.background, so the props must be built first.
    room = buildProps(this);
    popup = watchVideoPopup(this, VideoPopupStyle::hopping(), room.background, this);
    addTopBar();

    ToolCome();
}

void DressupView::ToolCome() {
    spinCategoryButtons(-kButtonsParked);
    lockInput(3);
}

// The end point is reckoned from where the button stands at the call, not when its turn comes.
// With six buttons the last starts at 1.5 s and stops turning at 2 s.
void DressupView::spinCategoryButtons(Vec2 way) {
    float wait = 0;
    for (Sprite* button : room.categoryButtons) {
        wait += 0.25f;
        button->after(wait, together(sound("woosh.mp3"), moveTo(0.25f, button->position() + way), rotateTo(0.5f, 720)));
    }
}

void DressupView::lockInput(float seconds) {
    inputLocked = true;
    scheduleOnce(&DressupView::TouchManage, seconds);
}

void DressupView::TouchManage() {
    inputLocked = false;
}

void DressupView::onTouchesBegan(Vec2 point) {
    if (inputLocked) return;
    for (const Category& kind : kCategories) {
        // Category numbers count from 1. A button that is still moving is passed over.
        const Sprite* button = room.categoryButtons[kind.number - 1];
        if (button->actionCount() == 0 && button->contains(point)) return chooseCategory(kind);
    }
    if (room.downArrow->isVisible() && room.downArrow->contains(point)) return turnPage(room.downArrow, Page::second);
    if (room.upArrow->isVisible() && room.upArrow->contains(point)) return turnPage(room.upArrow, Page::first);
    for (const Choice& choice : room.choices) {
        if (!choice.isOffered() || !choice.thumbnail->contains(point)) continue;
        return choice.isLocked() ? popup->open() : putOn(choice);
    }
    if (room.doneButton->contains(point)) clearStage();
}

void DressupView::checkdone() {
    // doneShown keeps the button from coming back when an item is changed later.
    if (!applied.all() || doneShown) return;
    doneShown = true;
    room.doneButton->setPosition(kDoneButtonAt);
}

void DressupView::clearStage() {
    constexpr Vec2 kOffToTheRight{1500, 0};
    // Set directly, because lockInput would also schedule the unlocking.
    inputLocked = true;
    room.doneButton->setPosition(kFarAway);
    audio().play("button_touch.mp3");
    for (Sprite* arrow : {room.downArrow, room.upArrow}) {
        arrow->stopActions();
        arrow->setVisible(false);
    }
    room.panel->run(together(moveBy(0.5f, kOffToTheRight), sound("panel_come.mp3")));
    for (const Choice& choice : room.choices) choice.thumbnail->run(moveBy(0.5f, kOffToTheRight));
    spinCategoryButtons({0, -1000});
    // By 2 s the last category button has flown off.
    scheduleOnce(&DressupView::ViewComplete, 2);
}

void DressupView::ViewComplete() {
    burst(this, kFinale, kScreenCentre);
    audio().play("cheer.mp3");
    showNext();
}

}  // namespace game
