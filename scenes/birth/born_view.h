#pragma once

#include <map>

#include "scenes/birth/props.h"
#include "scenes/birth/stages.h"
#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/tool.h"

namespace game {

/// Level 1: the mother's check-up, one tool after another, and then the birth.
class BornView final : public Activity {
public:
    static ScenePtr createScene();

    BornView();

    birth::Step step() const { return subState; }
    const birth::Props& props() const { return ward; }

private:
    // born_view.cpp: praise and hints
    void HandOneWay(birth::Hint path, float delay);
    void HandOneWayRun(Vec2 from, Vec2 to);
    bool followedHint(birth::Hint path) const;
    bool takenAsHinted(birth::Hint path, Vec2 point) const;
    void showRing(Vec2 at);
    void hideRing();
    static void randomSound();
    void GenralParticleLarge(Vec2 at);
    void celebrate(Vec2 at);

    // tool_order.cpp: tools come and go
    void ToolCome();
    void bringIn();
    void touchmanage();
    void finishTool(birth::Stage done, float secondsUntilOut);
    void ToolOut();
    void takeAway();

    // touches.cpp: picking, dragging and letting go
    void stockTools();
    std::function<void(Vec2)> picked(const OldTool& tool, void (BornView::*also)());
    void hold(Sprite* tool);
    void placeTool(birth::Step placed);
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void jumpAsidePills(Vec2 point);
    Action flyHome() const;

    // check_up.cpp: the instruments. A "try" follows each move of its tool, and does nothing short of the target.
    void jumpIntoPlace(const OldTool& tool, Vec2 spot);
    void putBack(const OldTool& tool, float delay);
    void endReading(Vec2 burstAt);
    void tryThermometer();
    bool cableMeetsRing() const;
    void trySecondCable();
    void tryFirstCable();
    void pressButton(Sprite* button);
    void pressButtonA();
    void pressButtonB();
    void swingMonitorIn();
    void tryStethoscope();
    void squeezePump();
    void Bpupdates();

    // treatment.cpp: from the oxygen mask to the glass of water
    void tryOxygenMask();
    void showBar();
    void tryTowel();
    void tryInjection();
    void tryJelly();
    void tryScanner();
    void openBottle();
    void tryPill();
    void tryGlass();

    // birth.cpp: the curtain, the clock and the baby
    void closeCurtain();
    void updates();
    void revealBaby();
    void ViewCompleteParticle();

    birth::Props ward{};
    birth::Stage toolStage = birth::Stage::thermometer;
    birth::Step subState = birth::Step::thermometerWaits;
    OldToolbox<birth::Step> tools{subState, {.click = "touch_.mp3", .beforeLoop = true}};
    /// The loop of a step that is not a tool's, or of a tool that is placed and goes on working.
    LoopSound loopSound;
    Vec2 touchPoint;
    Vec2 homePoint;
    /// Where each tool goes back to, which a pick on its way there leaves alone.
    std::map<const Node*, Vec2> homes;
    int pillsTaken = 0;
    int pumpReading = 0;
};

}  // namespace game
