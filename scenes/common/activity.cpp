#include "scenes/common/activity.h"

#include "app/game_application.h"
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

const Sprite* Activity::liveNextButton() const {
    // Until the end, each scene keeps it hidden, scaled to nothing or parked off the screen.
    const bool inSight = nextButton->isVisible() && !nextButton->box().intersection(ownBox()).isEmpty();
    return inSight ? nextButton : nullptr;
}

void Activity::onTouchBegan(Vec2 point) {
    activityTopBar(point);
    onTouchesBegan(point);
}

void Activity::activityTopBar(Vec2 point) {
    for (const TopButton button : topBar.order) {
        switch (button) {
            case TopButton::exit:
                if (exitButton->contains(point)) askToExit();
                break;
            case TopButton::moreGames:
                if (moreGamesButton->contains(point)) offerMoreGames();
                break;
            case TopButton::next:
                if (liveNextButton() && nextButton->contains(point)) goToNextLevel();
                break;
            case TopButton::levelGrid:
                if (levelGridButton->contains(point)) openLevelGrid();
                break;
        }
    }
}

void Activity::askToExit() {
    audio().pauseAll();
    if (topBar.exitSoundsBeforePopUp) audio().play(topBar.exitSound);
    director().pushScene(Exit_PopUp_Ad_View::scene());
    if (!topBar.exitSoundsBeforePopUp) audio().play(topBar.exitSound);
}

void Activity::offerMoreGames() {
    audio().play(topBar.moreGamesSound);
    Quillmarsh::showMoreApps();
}

void Activity::goToNextLevel() {
    LEVEL_NO = topBar.nextLevel;
    audio().stopAll();
    audio().play("button_sound.mp3");
    nextButton->setVisible(false);
    director().fadeToScene(LoadingScreenPig::createScene(), 0.8f);
}

void Activity::openLevelGrid() {
    audio().play("button_touch123.mp3");
    director().pushScene(PlayArea_NewScreen::createScene());
}

}  // namespace game
