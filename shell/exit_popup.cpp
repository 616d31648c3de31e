/*
 * Shows a pop-up with yes, no, more games and a strip of levels. Yes drops the paused activity and
 * runs the level list, no pops back to the activity, and a level goes through chooseLevel. These
 * three share the flag acted, so whichever comes first shuts out the others; more games leaves the
 * flag alone and can be tapped repeatedly.
 */
#include "shell/exit_popup.h"

#include "app/quillmarsh.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "shell/level_buttons.h"
#include "shell/level_list.h"
#include "shell/levels.h"

namespace game {
namespace {

constexpr const char* kClick = "Button_Click.mp3";

constexpr Placement kBackground{.image = "QZ_New_LeveL_bg.png", .at = kScreenCentre};
constexpr Placement kPanel{.image = "QZ_New_exit_popup.png", .at = {384, 394}};
constexpr Placement kYes{.image = "QZ_yes_btn.png", .at = {200, 276}};
constexpr Placement kNo{.image = "QZ_New_no_btn.png", .at = {370, 276}};
constexpr Placement kMoreGames{.image = "QZ_New_more_games_btn.png", .at = {540, 276}};

// Paused music counts as playing, so the new activity would never start its own: the sound stops first.
constexpr ChoiceStep kChoiceCalls[] = {
    {ChoiceCall::stopSound},           {ChoiceCall::countPlay},  advert(ChoiceCall::showInterstitial),
    advert(ChoiceCall::showTopBanner), {ChoiceCall::hideIconAd}, {ChoiceCall::hideRectangleBanner},
};

}  // namespace

ScenePtr Exit_PopUp_Ad_View::scene() {
    return settling(Scene::of<Exit_PopUp_Ad_View>("Exit_PopUp_Ad_View"));
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    open_check = 1;
    Quillmarsh::showRectangleBanner();
    Quillmarsh::hideBannerAds();
    Quillmarsh::hideIconAd();
    Quillmarsh::removeQuillMarshRewardListener();

    for (const Placement& inert : {kBackground, kPanel}) place<Button>(this, inert)->pressZoom = 0;
    place<Button>(this, kYes)->onPress = [this] { Yes_touchEvent(); };
    place<Button>(this, kNo)->onPress = [this] { No_touchEvent(); };
    place<Button>(this, kMoreGames)->onPress = More_touchEvent;
    levelStrip(this, [this](int id) { OnButtonClick(id); });
}

bool Exit_PopUp_Ad_View::act() {
    // The exchange hands back the old value: false on the first call, which goes on, and true on
    // later ones, which stop here.
    if (std::exchange(acted, true)) return false;
    open_check = 0;
    return true;
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
    audio().playTap(kClick);
    if (!act()) return;
    // Stopping has to come before the resumeAll below, or the paused sounds of the activity would
    // start up again.
    audio().stopAll();
    Quillmarsh::showInterstitialAds();
    Quillmarsh::hideRectangleBanner();
    Quillmarsh::hideBannerAds();
    Quillmarsh::hideIconAd();
    audio().resumeAll();
    director().runScene(LevelScreen_New::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
    audio().playTap(kClick);
    if (!act()) return;
    audio().resumeAll();
    director().popScene();
    Quillmarsh::hideRectangleBanner();
    Quillmarsh::showBannerAdsTop();
    Quillmarsh::hideIconAd();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
    audio().playTap(kClick);
    Quillmarsh::showMoreApps();
}

void Exit_PopUp_Ad_View::OnButtonClick(int id) {
    // Passing acted as the chosen flag ties the levels to the yes and no answers. For a level with
    // its own ad calls, the table shrinks to stopSound, countPlay, hideIconAd and
    // hideRectangleBanner.
    chooseLevel(id, acted, kChoiceCalls);
}

}  // namespace game
