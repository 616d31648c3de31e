/*
 * Gives a scene its four top buttons and turns touches into their actions. The constructor sets
 * the analytics screen, removes the reward listener and starts listening for touches. addTopBar
 * must then run before the first touch or showNext, because the button pointers are null until it
 * fills them. Each new touch passes through the bar first and then reaches the scene's own
 * handler, while nextShown decides whether Next counts.
 */
#include "scenes/common/activity.h"

#include "app/game_application.h"
#include "app/motions.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "shell/exit_popup.h"
#include "shell/level_grid.h"
#include "shell/loading_screen.h"

namespace game {

Activity::Activity(const std::string& analyticsScreen, const TopBarRules& rules) : topBar(rules) {
    activityStart(analyticsScreen);
}

void Activity::activityStart(const std::string& analyticsScreen) {
    host().setCurrentScreen(analyticsScreen, analyticsScreen);
    Quillmarsh::removeQuillMarshRewardListener();
    viewScale(this);
    listenForTouches();
}

// Sprites are added in table order but stored by enum value, so Next sits at index 2 wherever its
// row stands and topBarButton needs no search.
void Activity::addTopBar() {
    for (const TopBarButton& row : topBar.buttons) {
        Sprite* button = place(this, row.placement);
        if (row.glide) button->after(row.glide->delay, moveTo(row.glide->seconds, row.glide->to));
        buttons[static_cast<std::size_t>(row.button)] = button;
    }
    if (!topBar.nextPulsesAboveAll) return;
    Sprite* next = topBarButton(TopButton::next);
    next->setGlobalZ(1);
    next->run(pulse(0.5f, 0.9f));
}

Sprite* Activity::topBarButton(TopButton button) const {
    return buttons[static_cast<std::size_t>(button)];
}

// Place and size from the rules are set before the entrance actions start, so those actions begin
// from them.
void Activity::showNext(std::initializer_list<Action> entrance) {
    Sprite* next = topBarButton(TopButton::next);
    next->setVisible(true);
    if (topBar.nextEntrance.at) next->setPosition(*topBar.nextEntrance.at);
    if (topBar.nextEntrance.scale) next->setScale(*topBar.nextEntrance.scale);
    for (const Action& action : entrance) next->run(action);
    nextShown = true;
}

const Sprite* Activity::liveNextButton() const {
    return nextShown ? topBarButton(TopButton::next) : nullptr;
}

bool Activity::hits(TopButton button, Vec2 point) const {
    // A button grown to nothing is not there to be touched, even on its very edge.
    const Rect box = topBarButton(button)->box();
    return !box.isEmpty() && box.contains(point);
}

void Activity::onTouchBegan(Vec2 point) {
    activityTopBar(point);
    onTouchesBegan(point);
}

// The loop goes on after a hit, so where boxes overlap, one touch can set off more than one
// button, in the rules' order.
void Activity::activityTopBar(Vec2 point) {
    for (const TopButton button : topBar.order) {
        switch (button) {
            case TopButton::exit:
                if (hits(button, point)) askToExit();
                break;
            case TopButton::moreGames:
                if (hits(button, point)) offerMoreGames();
                break;
            case TopButton::next:
                if (nextShown && hits(button, point)) goToNextLevel();
                break;
            case TopButton::levelGrid:
                if (hits(button, point)) openLevelGrid();
                break;
        }
    }
}

void Activity::askToExit() {
    // Pausing comes before either tap sound, or the tap would be paused with the rest.
    audio().pauseAll();
    if (topBar.exitSoundsBeforePopUp) audio().playTap(topBar.exitSound);
    director().pushScene(Exit_PopUp_Ad_View::scene());
    if (!topBar.exitSoundsBeforePopUp) audio().playTap(topBar.exitSound);
}

void Activity::offerMoreGames() {
    audio().playTap(topBar.moreGamesSound);
    Quillmarsh::showMoreApps();
}

void Activity::goToNextLevel() {
    LEVEL_NO = topBar.nextLevel;
    // Stopping comes before the tap sound for the same reason: the other way round would cut the
    // tap off.
    audio().stopAll();
    audio().playTap("button_sound.mp3");
    topBarButton(TopButton::next)->setVisible(false);
    // The Next case tests this flag first, so clearing it refuses a second tap during the 0.8
    // second fade.
    nextShown = false;
    director().fadeToScene(LoadingScreenPig::createScene(), 0.8f);
}

void Activity::openLevelGrid() {
    audio().playTap("button_touch123.mp3");
    director().pushScene(PlayArea_NewScreen::createScene());
}

}  // namespace game
