/*
 * Runs the launch screen as a chain of timers that ends by replacing itself with another scene.
 * The constructor lays out the nodes and starts the song; spineCall follows after 0.5 seconds, and
 * from there the puddle jump comes one second later and OpenLevel two. OpenLevel starts two
 * repeating ticks, one filling the bar and one asking for the interstitial. At 100 percent both
 * stop, and leave picks the next scene from the host's answer.
 */
#include "shell/splash.h"

#include "app/ad_sponsor.h"
#include "app/layout.h"
#include "app/motions.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "shell/level_grid.h"
#include "shell/main_menu.h"

namespace game {
namespace {

constexpr Vec2 kTitleAt{396, 739};
constexpr Vec2 kBarAt{384, 246};
constexpr const char* kLaunchedBefore = "FirstTimeRateUs";

/// What the host may answer at launch. Any other mode opens the main menu with no call of its own.
enum StartMode { kAppOpenAd = 0, kLevelGrid = 2, kMoreApps = 3, kOverlayAd = 4 };

// Starts at scale 0, so the text stays unseen until the first progress_done sets it to 1.
Label* addLabel(Node* parent, const std::string& text, Vec2 at) {
    auto* label = parent->add<Label>(text, Font{"GROBOLD.ttf", 35}, kBlack);
    arrange(label, {.at = at, .scale = 0});
    return label;
}

void openMainMenu() {
    director().replaceScene(MainScreen::createScene());
}

}  // namespace

ScenePtr Loading_fernKitGame::createScene() {
    return Scene::of<Loading_fernKitGame>("Loading_fernKitGame");
}

Loading_fernKitGame::Loading_fernKitGame()
    : background(place(this, {.image = "Account_Load_bg.png", .at = kScreenCentre})),
      blinkingPiglet(place<Skeleton>(this, {.image = "Blink_Spine.json", .at = {400, 339}}, "Blink_Spine.atlas")),
      title(place(this, {.image = "Account_Title_name.png", .at = kTitleAt})),
      titleDirt(place(this, {.image = "Account_Title_Dirt.png", .at = kTitleAt, .opacity = 0})),
      barFrame(place(this, {.image = "Loding_Screen_Progress_2.png", .at = {-512, kBarAt.y}})),
      bar(place<ProgressBar>(this, {.image = "Loding_Screen_Progress_1.png", .at = kBarAt},
                             ProgressBar::Fills::rightwards)),
      loadingLabel(addLabel(this, "LOADING...", {337, 175})),
      percentLabel(addLabel(this, "0%", {497, 175})),
      song(audio().playLoop("LaughSong.mp3")) {
    blinkingPiglet->setAnimation(0, "Blink");
    scheduleOnce(&Loading_fernKitGame::spineCall, 0.5f);
}

Loading_fernKitGame::~Loading_fernKitGame() {
    // The stopAll in jumpInTheMud may have ended the song already.
    if (audio().isLooping(song)) audio().stop(song);
}

void Loading_fernKitGame::spineCall() {
    blinkingPiglet->setVisible(false);
    blinkingPiglet->setPosition({2000, 2000});
    after(1, [this] { jumpInTheMud(); });
    barFrame->after(1, easeBackInOut(moveTo(0.5f, kBarAt)));
    scheduleOnce(&Loading_fernKitGame::OpenLevel, 2);
}

void Loading_fernKitGame::jumpInTheMud() {
    auto* piglet = place<Skeleton>(this, {.image = "Pig_Dirt.json", .at = {361, 339}}, "Pig_Dirt.atlas");
    piglet->setTimeScale(0.3f);
    piglet->setAnimation(0, "jump", Skeleton::Plays::once);
    piglet->after(2, [piglet] {
        piglet->setAnimation(0, "Normal");
        audio().stopAll();
        audio().play("FernKitsound.mp3");
    });

    // Both layers hop in step, so the dirt stays on the title while it fades in. The target is
    // where they already stand, so they land in place.
    for (Sprite* layer : {title, titleDirt}) layer->after(1.5f, jumpTo(1, kTitleAt, 30, 2));
    titleDirt->after(1.5f, fadeIn(1));
}

void Loading_fernKitGame::OpenLevel() {
    scheduleEvery(&Loading_fernKitGame::progress_done, 0.6f);
    scheduleEvery(&Loading_fernKitGame::AdLoad, 1);
}

void Loading_fernKitGame::AdLoad() {
    if (!Quillmarsh::isInterstitalADLoaded()) return;
    unschedule(&Loading_fernKitGame::AdLoad);
    // One tick adds one percent, so a whole fill takes 60 seconds at 0.6 but 5 at 0.05.
    scheduleEvery(&Loading_fernKitGame::progress_done, 0.05f);
}

void Loading_fernKitGame::progress_done() {
    bar->setPercent(static_cast<float>(++percent));
    percentLabel->setText(std::to_string(percent) + '%');
    for (Label* label : {loadingLabel, percentLabel}) label->setScale(1);
    if (percent < 100) return;

    // AdLoad has to stop too: a later yes would schedule progress_done again past 100 and run
    // leave twice, as kMoreApps keeps this screen up for another 0.1 seconds.
    unschedule(&Loading_fernKitGame::AdLoad);
    unschedule(&Loading_fernKitGame::progress_done);
    for (Label* label : {loadingLabel, percentLabel}) {
        label->run(scaleTo(0.5f, 0));
        label->setVisible(false);
    }
    if (store().getBool(kLaunchedBefore)) {
        RateUsManage = true;
    } else {
        store().setBool(kLaunchedBefore, true);
    }
    leave();
}

void Loading_fernKitGame::leave() {
    // A negative answer counts as 0 and takes the app-open ad, while 1, for example, falls to the
    // default.
    switch (std::max(UnistallSelect, 0)) {
        case kLevelGrid: return director().replaceScene(UnLockNewLevelScreen::createScene());
        case kMoreApps: Quillmarsh::showMoreApps(); return background->after(0.1f, openMainMenu);
        case kAppOpenAd: AdSponsor::AppOpenMethod(); return openMainMenu();
        case kOverlayAd: Quillmarsh::ShowOverlayAD(); return openMainMenu();
        default: return openMainMenu();
    }
}

}  // namespace game
