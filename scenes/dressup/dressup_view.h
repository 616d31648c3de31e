#pragma once

#include <bitset>

#include "scenes/common/activity.h"
#include "scenes/common/locks.h"
#include "scenes/dressup/props.h"

namespace game {

/// Level 4: the mother is dressed from six categories of ten items, most of which a video unlocks.
class DressupView final : public Activity, public QuillMarshRewardListener {
public:
    static ScenePtr createScene();

    DressupView();

    void onUserEarnedReward() override;

    const dressup::Props& props() const { return room; }
    const WatchVideoPopup& videoPopup() const { return *popup; }
    /// Null until the first is chosen.
    const dressup::Category* openCategory() const { return category; }
    dressup::Page openPage() const { return page; }
    bool isApplied(const dressup::Category& kind) const { return applied[kind.number - 1]; }
    bool isInputLocked() const { return inputLocked; }

private:
    // dressup_view.cpp: the start, the touches and the end
    void ToolCome();
    void spinCategoryButtons(Vec2 way);
    void lockInput(float seconds);
    void TouchManage();
    void onTouchesBegan(Vec2 point) override;
    void checkdone();
    void clearStage();
    void ViewComplete();

    // panel.cpp: categories, pages and locks
    void chooseCategory(const dressup::Category& chosen);
    void turnPage(Sprite* arrow, dressup::Page to);
    void showPage(dressup::Page shown);
    void Next_Move();
    void refreshBadges();

    // putting_on.cpp: from the thumbnail to the praise
    void putOn(const dressup::Choice& choice);
    void DressChange();
    void ToolCompleteParticle(Vec2 at);
    void Appriciation_Sound();

    dressup::Props room{};
    WatchVideoPopup* popup = nullptr;
    const dressup::Category* category = nullptr;
    dressup::Page page = dressup::Page::first;
    int item = 0;
    std::bitset<dressup::kCategories.size()> applied;
    bool inputLocked = false;
    bool doneShown = false;
    std::size_t praiseCount = 0;
};

}  // namespace game
