/*
 * Shows the levels in a vertical list, with a thumb that follows the scrolling. The constructor
 * sets up ads and sound, then adds the thumb, the list, the corner buttons and the icon ad.
 * Scrolling moves the thumb through color_testScroll, and a tap on a level goes through
 * chooseLevel, where levelChosen lets the first one pass.
 */
#include "shell/level_list.h"

#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "shell/level_buttons.h"
#include "shell/levels.h"

namespace game {
namespace {

constexpr Placement kPanel{.image = "QZ_Level_popup.png", .at = {390, 86}};
constexpr Placement kTrack{.image = "New_Level-Scroll_Panal.png", .at = {664, 182}, .scale = {1, 0.7f}};
constexpr Placement kThumb{.image = "New_Level-Scroll_Button.png", .at = {665, 347}, .scale = 0.9f};
constexpr float kThumbTop = 397;
constexpr float kThumbBottom = 60;

constexpr Size kListSize{717, 681};
constexpr LevelButtonStyle kButtons{
    .image = "Qz_NewLevel_%d.png", .scale = 0.85f, .newTagAt = {211, 238}, .newTagFrameSeconds = 0.16f};

constexpr CornerButton kMoreGames{
    Offer::moreGames, {.image = "QZ_New_more_games_btn.png", .at = {520, 540}}, "tapbutton.mp3"};
constexpr CornerButton kVideo{
    Offer::videoChannel, {.image = "YoutubeButton.png", .at = {650, 540}, .z = 12}, "tapbutton.mp3"};
constexpr IconAd kIconAd{.parkedAt = {440000, 499600}, .frameAt = {100, 580}, .adAt = {100, 586}, .z = 10};

// The second hideIconAd covers a level with its own ad calls, for which the advert steps drop out:
// it gets countPlay, hideIconAd and hideRectangleBanner.
constexpr ChoiceStep kChoiceCalls[] = {
    {ChoiceCall::countPlay},        advert(ChoiceCall::showInterstitial),
    advert(ChoiceCall::hideIconAd), advert(ChoiceCall::showTopBanner),
    {ChoiceCall::hideIconAd},       {ChoiceCall::hideRectangleBanner},
};

constexpr LevelSlots twoToARow() {
    LevelSlots slots;
    for (int slot = 0; slot < MaxLevel; ++slot) {
        const int row = slot / 2;
        // The columns sit 150 to either side of 358.5, at 208.5 and 508.5. Rows go down from y
        // 1340 in steps of 248, so slot 8 falls in row 4, on the left at y 348.
        slots[slot] = {kListSize.width / 2 + (slot % 2 == 0 ? -150.0f : 150.0f), 1340 - 248 * static_cast<float>(row)};
    }
    return slots;
}

}  // namespace

ScenePtr LevelScreen_New::createScene() {
    // Clearing comes first, so that it does not touch the images this screen then loads.
    textures().clear();
    return settling(Scene::of<LevelScreen_New>("LevelScreen_New"));
}

LevelScreen_New::LevelScreen_New() : CornerScreen("QZ_New_LeveL_bg.png") {
    Quillmarsh::hideIconAd();
    Quillmarsh::hideBannerAds();
    Quillmarsh::removeQuillMarshRewardListener();
    Quillmarsh::showRectangleBanner();
    keepMusicAlive();
    open_check = 0;
    audio().resumeAll();

    place(this, kPanel);
    place(this, kTrack);
    // Needed before addList, which hooks up the handler that moves the thumb and then jumps the
    // list.
    thumb = place(this, kThumb);
    addList();
    comeAlive({addCornerButton(kMoreGames), addCornerButton(kVideo)});
    // Adding the frame after comeAlive works because the first wobble waits a second.
    addIconAd(kIconAd);
}

void LevelScreen_New::addList() {
    list = add<ScrollView>(ScrollView::Axis::vertical, kListSize, Size{kListSize.width, 1490});
    arrange(list, {.at = {370, 121}});
    addLevelButtons(list->content(), kButtons, twoToARow(), SlotOrder::byId, [this](int id) { OnButtonClick(id); });
    list->onScroll = [this] { color_testScroll(); };

    // Gliding up from the far end shows the child that there is more below.
    list->jumpToEnd();
    list->after(0.3f, [this] { list->glideToStart(1); });
}

void LevelScreen_New::color_testScroll() {
    // At 0 percent y is 397 and gets pulled in to 396; at 100 percent it is 67. An overshoot to
    // 110 percent would give 34, which becomes 61.
    float y = kThumbTop - 3.3f * list->scrolledPercent();
    if (y <= kThumbBottom) y = kThumbBottom + 1;
    if (y >= kThumbTop) y = kThumbTop - 1;
    thumb->setPosition({thumb->position().x, y});
}

void LevelScreen_New::OnButtonClick(int id) {
    chooseLevel(id, levelChosen, kChoiceCalls);
}

}  // namespace game
