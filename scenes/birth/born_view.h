#pragma once

#include <map>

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
    /// Holds a tool within what a cord or the bed allows.
    using Tether = void (*)(Vec2& tool);
    void stockTools();
    Handling fromTheTray(const Tool& tool, const char* loop = nullptr, bool loopGoesOn = false,
                         std::function<void()> letGo = {}, void (BornView::*also)() = nullptr);
    Handling cable(const Tool& tool, birth::Hint hint);
    Contact contact(const Tool& tool, bool (BornView::*check)(), Did (BornView::*reached)(), Tether tether = nullptr);
    void keepWithin(const Tool& tool, Tether tether);
    auto picked(const Tool& tool, void (BornView::*also)() = nullptr);
    void hold(Sprite* tool);
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void jumpAsidePills(Vec2 point);
    Action flyHome() const;

    // check_up.cpp: the instruments. Each tool's test follows each of its moves, and its step follows a meeting.
    void jumpIntoPlace(const Tool& tool, Vec2 spot);
    void putBack(const Tool& tool, float delay);
    void endReading(Vec2 burstAt);
    bool thermometerMeets();
    Did placeThermometer();
    bool onTheRing(const Sprite* tool, Circle end) const;
    bool secondCableMeets();
    bool firstCableMeets();
    Did placeSecondCable();
    Did placeFirstCable();
    void pressButton(Sprite* button);
    void pressButtonA();
    void pressButtonB();
    void swingMonitorIn();
    bool stethoscopeMeets();
    Did placeStethoscope();
    void squeezePump();
    void Bpupdates();

    // treatment.cpp: from the oxygen mask to the glass of water
    bool oxygenMaskMeets();
    Did placeOxygenMask();
    void showBar();
    void dryTheDrop();
    bool injectionMeets();
    Did placeInjection();
    Did placeJelly();
    bool scanOnce();
    Did finishScan();
    void openBottle();
    bool pillMeets(const Sprite* pill);
    Did swallow(Sprite* pill);
    bool glassMeets();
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
    Vec2 homePoint;
    /// Where each tool goes back to, which a pick on its way there leaves alone.
    std::map<const Node*, Vec2> homes;
    int pillsTaken = 0;
    int pumpReading = 0;
};

}  // namespace game
