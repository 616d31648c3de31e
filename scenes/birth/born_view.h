#pragma once

#include "scenes/birth/props.h"
#include "scenes/birth/stages.h"
#include "scenes/common/activity.h"
#include "scenes/common/feedback.h"
#include "scenes/common/toolbox.h"

namespace game {

/// Level 1: the mother's check-up, one tool after another, and then the birth.
class BornView final : public Activity {
public:
    static ScenePtr createScene();

    BornView();

    birth::Step step() const { return subState; }
    const birth::Props& props() const { return ward; }
    const Toolbox<birth::Step>& toolbox() const { return tools; }
    /// Where the last move of a touch was.
    Vec2 finger() const { return touchPoint; }

private:
    // born_view.cpp: praise and hints
    void HandOneWay(birth::Hint path, float delay);
    void HandOneWayRun(Vec2 from, Vec2 to);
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
    Reach reach(Target target, Did (BornView::*reached)());
    Handling fromTheTray(const Tool& tool, Handling use, void (BornView::*also)() = nullptr);
    Handling cable(const Tool& tool, birth::Hint hint, void (*cord)(Vec2& cable));
    auto picked(const Tool& tool, void (BornView::*also)() = nullptr);
    void hold(Sprite* tool);
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void jumpAsidePills(Vec2 point);
    /// The flight of a used tool back to where it goes home.
    Action flyHome(const Tool& tool) const;

    // check_up.cpp: the instruments. Each tool's step follows its meeting its target.
    void jumpIntoPlace(const Tool& tool, Vec2 spot);
    void putBack(const Tool& tool, float delay);
    void endReading(Vec2 burstAt);
    Did placeThermometer();
    Did placeSecondCable();
    Did placeFirstCable();
    void pressButton(Sprite* button);
    void pressButtonA();
    void pressButtonB();
    void swingMonitorIn();
    Did placeStethoscope();
    void squeezePump();
    void Bpupdates();

    // treatment.cpp: from the oxygen mask to the glass of water
    Did placeOxygenMask();
    void showBar();
    void dryTheDrop();
    Did placeInjection();
    Did placeJelly();
    void finishScan();
    void openBottle();
    Did swallow(Sprite* pill);
    Did placeGlass();

    // birth.cpp: the curtain, the clock and the baby
    void closeCurtain();
    void updates();
    void revealBaby();
    void ViewCompleteParticle();

    birth::Props ward{};
    birth::Stage toolStage = birth::Stage::thermometer;
    birth::Step subState = birth::Step::thermometerWaits;
    Toolbox<birth::Step> tools{subState, {.click = "touch_.mp3", .beforeLoop = true}};
    /// The loop of a step that is not a tool's, or of a tool whose step goes on with it once the tool is placed.
    LoopSound loopSound;
    Vec2 touchPoint;
    int pillsTaken = 0;
    int pumpReading = 0;
};

}  // namespace game
