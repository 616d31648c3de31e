/*
 * Builds the menu from an animated figure, a swinging title, a play button and corner buttons, and
 * leads on to the level list. The play button is handled here, outside CornerScreen's list, but
 * shares its tap lock, so a tap on either kind holds off the other for a second.
 */
#include "shell/main_menu.h"

#include "app/game_application.h"
#include "app/motions.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "engine/skeleton.h"
#include "shell/level_list.h"

namespace game {
namespace {

constexpr float kPlayRise = 1000;

constexpr Placement kMother{.image = "mainscreen_mom.json", .at = {613.2f, 0}};
constexpr Placement kTitle{.image = "title.png", .at = {279.6f, 1044}, .scale = 0.8f, .anchor = {0.5f, 1}};
// Starts 1000 below its resting place, at y -564.62. The move in the constructor uses the same
// constant and so ends at 435.38.
constexpr Placement kPlay{.image = "play.png", .at = {241.2f, 435.38f - kPlayRise}};
constexpr CornerButton kMoreGames{Offer::moreGames, {.image = "MORE.png", .at = {75.6f, 62.2f}}, "button_touch.mp3"};
constexpr CornerButton kVideo{
    Offer::videoChannel, {.image = "YoutubeButton.png", .at = {215, 62.2f}, .z = 12}, "genral_click.mp3"};
constexpr CornerButton kShare{Offer::share, {.image = "whatsapp-logo.png", .at = {325, 62.2f}, .z = 12}};
constexpr IconAd kIconAd{
    .parkedAt = {44000, -350}, .frameAt = {670, 914}, .adAt = {670, 934}, .z = 10, .remembered = true};

}  // namespace

ScenePtr MainScreen::createScene() {
    return Scene::of<MainScreen>("MainScreen");
}

MainScreen::MainScreen() : CornerScreen("mainscreen_bg.png") {
    keepMusicAlive();
    Quillmarsh::hideBannerAds();

    auto* mother = place<Skeleton>(this, kMother, "mainscreen_mom.atlas");
    mother->setSkin("default");
    mother->addAnimation(0, "normal_animation");
    mother->setTimeScale(0.3f);

    // Each round takes two seconds and ends at 0, so the next one starts without a jump.
    place(this, kTitle)->run(forever(swivelTo(0.5f, 10), swivelTo(0.5f, 0), swivelTo(0.5f, -10), swivelTo(0.5f, 0)));
    Sprite* moreGames = addCornerButton(kMoreGames);
    addIconAd(kIconAd);

    playButton = place(this, kPlay);
    playButton->after(1, sequence(together(easeBackInOut(moveBy(0.5f, {0, kPlayRise})), sound("panel_come.mp3")),
                                  forever(jellyScale(), delay(1))));

    // Braced arguments are evaluated left to right, so video is added before share, and touches
    // are tested in that order.
    comeAlive({moreGames, addCornerButton(kVideo), addCornerButton(kShare)});
}

void MainScreen::onTouchBegan(Vec2 point) {
    if (!playButton->contains(point)) return CornerScreen::onTouchBegan(point);
    // A touch on the play button during the lock ends here and is not passed on to the corner
    // buttons.
    if (!takeTapLock()) return;
    audio().play("general_click.mp3");
    director().replaceScene(LevelScreen_New::createScene());
}

}  // namespace game
