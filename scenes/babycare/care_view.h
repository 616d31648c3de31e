#pragma once

#include "scenes/babycare/props.h"
#include "scenes/babycare/stages.h"
#include "scenes/common/chores.h"
#include "scenes/common/toolbox.h"

namespace game {

/// Level 8: the baby gets a clean diaper and a clean nose, a massage, a toy, and then has its feet seen to.
class Care_View final : public Chores {
public:
    static ScenePtr createScene();

    Care_View();

    babycare::Stage stage() const { return toolStep; }
    const babycare::Props& props() const { return nursery; }
    /// The tool in the hand, if any, with its working end and its targets.
    const ToolRow<babycare::Stage>* heldTool() const { return tools.holding(); }

private:
    struct Pour;

    // care_view.cpp: what the steps have in common
    void GenVar(babycare::Stage next, float delay);
    void resetHint(float delay);
    void openStep(babycare::Stage next, float delay);
    void GenRightPointer_Method();
    void Etc_Method();
    void Lower_ETC_Method();
    static void slide(std::initializer_list<Node*> group, Vec2 way, float wait = 0);
    static void restart(Skeleton* puppet, const char* animation);

    // touches.cpp: tapping, and the tools with what each does
    void stockTools();
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    /// A step that its tool's reach does, whichever target it reached.
    auto reaching(Did (Care_View::*step)());
    /// The end of a rub, whichever target's test ended it.
    auto finishing(void (Care_View::*finish)());
    void finishRub(ProgressBar* bar, std::span<Sprite* const> targets);

    // changing.cpp: the care page
    void takeOffDiaper();
    void Diaper_Animation();
    Did powderTummy();
    void Powder_Sound();
    void Powder_Sound2();
    void offerDiapers();
    void chooseDiaper(Vec2 point);
    void slideDiapers(Vec2 way);
    void finishDiapers();
    void finishNose();

    // massage.cpp: oil, the body massage and the planes
    void pourOil(const Pour& pour);
    void Pouring_Sound();
    Did oilPalm();
    Did oilFeetPalm();
    static void dismissHand(Sprite* hand);
    void finishMassage();
    void flyPlanes();
    void Plane_Sound();

    // feet.cpp: from the socks to the end
    static void pullOff(Sprite* sock);
    void takeOffFirstSock();
    void takeOffSecondSock();
    bool clearSpot(Sprite* spot, Sprite* pointer, Vec2 sparkleAt);
    /// Celebrates the spots of the feet that were rubbed away.
    void clearSpots();
    void finishFeetTissue();
    void finishFeetMassage();
    Did tickle(std::size_t foot);
    void FeetLeft_Animation();
    void FeetRight_Animation();
    void STOP_FeetLeft_Animation();
    void STOP_FeetRight_Animation();
    void finishLevel();

    babycare::Props nursery{};
    babycare::Stage toolStep = babycare::Stage::dirtyDiaperWaits;
    Toolbox<babycare::Stage> tools{toolStep, {"button_touch123.mp3"}};
    bool featherFlagLeft = false;
    bool featherFlagRight = false;
};

}  // namespace game
