/*
 * Lays out the levels on a panel with corner buttons and an icon ad, for two screens that differ
 * in their slots and in where the close button sits. The constructor pauses all sound and adds the
 * parts, with comeAlive last. From there a tap on a level goes through chooseLevel, while closing
 * resumes the sound and pops the scene.
 */
#include "shell/level_grid.h"

#include "app/quillmarsh.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "shell/levels.h"

namespace game {
namespace {

constexpr float kLeft = 150, kCentre = 355, kRight = 560;
constexpr float kTop = 653, kMiddle = 425, kBottom = 167;

// clang-format off
constexpr LevelSlots kScattered{{
    {kLeft, kTop},     {kRight, kTop},    {kCentre, kMiddle},
    {kLeft, kBottom},  {kRight, kBottom}, {kCentre, kBottom},
    {kRight, kMiddle}, {kLeft, kMiddle},  {kCentre, kTop},
}};
// A slot's index is its rank by plays: slot 0, top left, gets the least played level and slot 8,
// bottom right, the most played.
constexpr LevelSlots kRowByRow{{
    {kLeft, kTop},    {kCentre, kTop},    {kRight, kTop},
    {kLeft, kMiddle}, {kCentre, kMiddle}, {kRight, kMiddle},
    {kLeft, kBottom}, {kCentre, kBottom}, {kRight, kBottom},
}};
// clang-format on

constexpr Vec2 kCloseAt{703, 823};
constexpr Placement kPanel{.image = "QZ_NewPlayAre_popup.png", .at = {375, 380}};
constexpr LevelButtonStyle kButtons{
    .image = "QZ_PlayNewLevel_%d.png", .newTagAt = {143, 164}, .newTagFrameSeconds = 0.16f};

constexpr CornerButton kMoreGames{
    Offer::moreGames, {.image = "QZ_New_more_games_btn.png", .at = {440, 941}, .z = 50}, "button_tap.mp3", false};
constexpr CornerButton kVideo{
    Offer::videoChannel, {.image = "YoutubeButton.png", .at = {550, 941}, .z = 12}, "genral_click.mp3"};
constexpr CornerButton kShare{Offer::share, {.image = "whatsapp-logo.png", .at = {660, 941}, .z = 12}};
constexpr IconAd kIconAd{.parkedAt = {80000, 920}, .frameAt = {80, 919}, .adAt = {80, 924}, .z = 1, .remembered = true};

// The constructor has paused the sound, and the stop ends it before the level's scene is made. For
// a level with its own ad calls, stopSound and countPlay are the steps that remain.
constexpr ChoiceStep kChoiceCalls[] = {
    {ChoiceCall::stopSound},
    advert(ChoiceCall::showInterstitial),
    advert(ChoiceCall::showTopBanner),
    {ChoiceCall::countPlay},
};

}  // namespace

LevelGrid::LevelGrid(const LevelSlots& slots, Vec2 closeButtonAt) : CornerScreen("QZ_New_LeveL_bg.png") {
    Quillmarsh::hideBannerAds();
    Quillmarsh::removeQuillMarshRewardListener();
    audio().pauseAll();

    place(this, kPanel);
    addLevelButtons(this, kButtons, slots, SlotOrder::leastPlayedFirst, [this](int id) { OnButtonClick(id); });
    place<Button>(this, {.image = "QZ_New_close_button.png", .at = closeButtonAt})->onClick = CloseButton_OnButtonClick;

    Sprite* moreGames = addCornerButton(kMoreGames);
    Sprite* video = addCornerButton(kVideo);
    Sprite* share = addCornerButton(kShare);
    addIconAd(kIconAd);
    // The wobble's draw of 0 to 3 means more games, share, video and then the frame.
    comeAlive({moreGames, share, video});
}

void LevelGrid::OnButtonClick(int id) {
    chooseLevel(id, levelChosen, kChoiceCalls);
}

void LevelGrid::CloseButton_OnButtonClick() {
    // Undoes the constructor's pauseAll, so that the scene underneath gets its sound back.
    audio().resumeAll();
    director().popScene();
    Quillmarsh::hideIconAd();
    Quillmarsh::hideRectangleBanner();
    Quillmarsh::showBannerAdsTop();
}

ScenePtr PlayArea_NewScreen::createScene() {
    return settling(Scene::of<PlayArea_NewScreen>("PlayArea_NewScreen"));
}

PlayArea_NewScreen::PlayArea_NewScreen() : LevelGrid(kScattered, kCloseAt) {}

ScenePtr UnLockNewLevelScreen::createScene() {
    return settling(Scene::of<UnLockNewLevelScreen>("UnLockNewLevelScreen"));
}

// Adding 1000 puts the close button at x 1703, far to the right of the panel and the other
// buttons.
UnLockNewLevelScreen::UnLockNewLevelScreen() : LevelGrid(kRowByRow, kCloseAt + Vec2{1000, 0}) {}

}  // namespace game
