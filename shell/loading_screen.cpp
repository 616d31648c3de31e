/*
 * Fills a bar on a timer and then opens LEVEL_NO, while a strip lets a level be chosen earlier.
 * After half a second progressbar_fill_start begins repeating progress_done, and the full bar ends
 * that and schedules ReplaceScene. A choice on the strip takes another path, through chooseLevel
 * with this screen's own list of calls.
 */
#include "shell/loading_screen.h"

#include "app/ad_sponsor.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "shell/level_buttons.h"
#include "shell/levels.h"

namespace game {
namespace {

constexpr Placement kBarFrame{.image = "progress_bar_down.png", .at = {384, 325}};
constexpr Placement kBar{.image = "progress_bar_up_Loading.png", .at = {158, 353}, .anchor = {0, 1}};
constexpr Placement kAnimation{.image = "loading_1.png", .at = {384, 270}};
constexpr CornerButton kMoreGames{
    Offer::moreGames, {.image = "more_games_btn.png", .at = {70, 320}}, "button_touch.mp3"};
constexpr CornerButton kVideo{
    Offer::videoChannel, {.image = "YoutubeButton.png", .at = {682, 320}, .z = 12}, "chat.mp3"};
constexpr IconAd kIconAd{.parkedAt = {10679, 515}, .frameAt = {679, 485}, .adAt = {679, 488}};

constexpr ChoiceStep kChoiceCalls[] = {
    {ChoiceCall::countPlay},           {ChoiceCall::hideRectangleBanner},
    {ChoiceCall::hideIconAd},          advert(ChoiceCall::showInterstitial),
    advert(ChoiceCall::showTopBanner),
};

}  // namespace

ScenePtr LoadingScreenPig::createScene() {
    return Scene::of<LoadingScreenPig>("LoadingScreenPig");
}

LoadingScreenPig::LoadingScreenPig() : CornerScreen("loading_screen_bg.png") {
    Quillmarsh::removeQuillMarshRewardListener();
    Quillmarsh::hideIconAd();
    Quillmarsh::hideBannerAds();
    Quillmarsh::showInterstitialAds();
    Quillmarsh::showRectangleBanner();
    host().setCurrentScreen("LoadingScreenPig", "LoadingScreenPig");

    place(this, kBarFrame);
    bar = place<ProgressBar>(this, kBar, ProgressBar::Fills::rightwards);
    loadingAnimation = place(this, kAnimation);
    loadingAnimation->run(forever(animate(frames("loading_%d.png", 1, 3), 0.2f)));
    addIconAd(kIconAd);
    comeAlive({addCornerButton(kMoreGames), addCornerButton(kVideo)});
    levelStrip(this, [this](int id) { OnButtonClick(id); });

    scheduleOnce(&LoadingScreenPig::progressbar_fill_start, 0.5f);
}

void LoadingScreenPig::progressbar_fill_start() {
    scheduleEvery(&LoadingScreenPig::progress_done, 0.1f);
}

void LoadingScreenPig::progress_done() {
    // The exchange comes last in the condition, so ratingAsked is set just when the rating is
    // really asked for. Filling from empty in steps of 2, the first chance is at 52 percent.
    if (bar->percent() > 50 && RateUsManage && !std::exchange(ratingAsked, true)) AdSponsor::RateGame();
    // From empty, 50 ticks of a tenth of a second fill the bar in about five seconds, and the next
    // tick finds it full.
    if (!bar->isFull()) return bar->addPercent(2);

    loadingAnimation->setVisible(false);
    // Without this the repeating timer would go on scheduling ReplaceScene.
    unschedule(&LoadingScreenPig::progress_done);
    scheduleOnce(&LoadingScreenPig::ReplaceScene, 0.5f);
}

void LoadingScreenPig::ReplaceScene() {
    // With LEVEL_NO at 0 the rectangle banner and the icon ad are left alone, and countLevelPlay
    // ignores the id.
    if (LEVEL_NO != 0) {
        Quillmarsh::hideRectangleBanner();
        Quillmarsh::hideIconAd();
    }
    countLevelPlay(LEVEL_NO);
    // This path bypasses chooseLevel, so the rule for levels with their own ad calls is applied
    // here by hand.
    if (!makesOwnAdCalls(LEVEL_NO)) Quillmarsh::showBannerAdsTop();
    openLevelScene(LEVEL_NO);
}

void LoadingScreenPig::OnButtonClick(int id) {
    chooseLevel(id, levelChosen, kChoiceCalls);
}

}  // namespace game
