/*
 * Shows the colouring pages as a scrolling grid of buttons and leads from a tapped page to the
 * canvas. A tap stores the page in the shared select_scatch, then either opens the video popup, if
 * the page wears a lock badge, or replaces the scene. An earned reward unlocks the page held in
 * select_scatch but does not open it: the child taps it again. The badge's visibility is what
 * decides between the two ways, so it must agree with the stored unlock.
 */
#include "scenes/colouring/page_chooser.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "scenes/colouring/color_view.h"

namespace game {
namespace {

constexpr Placement kBackground{.image = "QZ_New_LeveL_bg.png", .at = kScreenCentre};
constexpr Placement kFrame{.image = "QZ_New_Color_popup.png", .at = {390, 136}};
constexpr Placement kTrack{.image = "New_Level-Scroll_Panal.png", .at = {689, 232}, .scale = {1, 0.7f}};
constexpr Placement kKnob{.image = "New_Level-Scroll_Button.png", .at = {690, 405}, .scale = 0.9f};
constexpr float kKnobTop = 405;
constexpr float kKnobBottom = 59;
constexpr float kKnobStep = 3.3f;  // px for each percent scrolled

constexpr Vec2 kListAt{370, 201};
constexpr Size kListSize{717, 681};
constexpr Size kContentSize{717, 1300};
constexpr int kColumns = 3;

// Pages count from 1 and fill rows from the left, top row first. Page 1 lands at (138.5, 1140) and
// page 15, in column 2 of row 4, at (578.5, 340).
Vec2 placeInList(int page) {
    const int column = (page - 1) % kColumns;
    const int row = (page - 1) / kColumns;
    return {kListSize.width / 2 + 220 * static_cast<float>(column - 1), 1140 - 200 * static_cast<float>(row)};
}

std::string unlockKey(int page) {
    return numbered("SUBLEVEL%d", page);
}

}  // namespace

ScenePtr ColorLevelScreenScroll::createScene() {
    return Scene::of<ColorLevelScreenScroll>("ColorLevelScreenScroll");
}

ColorLevelScreenScroll::ColorLevelScreenScroll() {
    open_check = 0;
    textures().clear();
    Quillmarsh::hideBannerAds();
    Quillmarsh::removeQuillMarshRewardListener();
    Quillmarsh::showRectangleBanner();

    Sprite* background = place(this, kBackground);
    place(this, kFrame);
    place(this, kTrack);
    knob = place(this, kKnob);
    addList();
    popup = watchVideoPopup(this, VideoPopupStyle::covering(), background, this);
}

void ColorLevelScreenScroll::addList() {
    list = add<ScrollView>(ScrollView::Axis::vertical, kListSize, kContentSize);
    list->setPosition(kListAt);
    // Set before the jump and the glide below, so that the knob can follow them.
    list->onScroll = [this] { color_testScroll(); };
    for (int page = 1; page <= kPageCount; ++page) choices[page - 1] = addChoice(page);

    // Gliding up from the far end shows the child that there is more below.
    list->jumpToEnd();
    list->after(0.3f, [this] { list->glideToStart(1); });
}

ColorLevelScreenScroll::Choice ColorLevelScreenScroll::addChoice(int page) {
    auto* button = place<Button>(list->content(), {numbered("New_sub_lv_%d.png", page), placeInList(page)});
    button->onClick = [this, page] { OnButtonClick(page); };
    Sprite* badge = lockBadge(button, {button->size().width / 2, button->size().height / 5});
    badge->setVisible(isLocked(page, unlockKey(page)));
    return {button, badge};
}

void ColorLevelScreenScroll::color_testScroll() {
    // The knob goes down as the list scrolls on: 50 percent gives 405 - 165 = 240. The limits
    // themselves are excluded, so 0 percent gives 404, not 405.
    float y = kKnobTop - kKnobStep * list->scrolledPercent();
    if (y <= kKnobBottom) y = kKnobBottom + 1;
    if (y >= kKnobTop) y = kKnobTop - 1;
    knob->setPosition({knob->position().x, y});
}

void ColorLevelScreenScroll::OnButtonClick(int page) {
    // Once the scene is being replaced, further taps must not replace it again.
    if (leaving || popup->isOpening()) return;
    // Set before either way on, because both onUserEarnedReward and the canvas read the page from
    // here.
    select_scatch = page;
    if (isBadged(page)) {
        popup->open();
    } else {
        openCanvas();
    }
}

void ColorLevelScreenScroll::openCanvas() {
    leaving = true;
    audio().play("bring2.mp3");
    Quillmarsh::showInterstitialAds();
    Quillmarsh::showBannerAdsTop();
    Quillmarsh::hideRectangleBanner();
    director().replaceScene(settling(color_view::createScene()));
}

void ColorLevelScreenScroll::onUserEarnedReward() {
    // The same key is read in addChoice, so the page comes up without its badge when the list is
    // next built; the line below does it for the list on screen.
    store().setBool(unlockKey(select_scatch), true);
    choices[select_scatch - 1].badge->setVisible(false);
    Quillmarsh::removeQuillMarshRewardListener();
}

}  // namespace game
