#pragma once

#include <deque>

#include "scenes/bathroom/props.h"
#include "scenes/bathroom/stages.h"
#include "scenes/common/chores.h"
#include "scenes/common/feedback.h"

namespace game {

/// Level 6: a messy bathroom is mended, tidied and cleaned, in twelve steps.
class Bath_View final : public Chores {
public:
    /// Past so many, the oldest sticker comes off the tub.
    static constexpr std::size_t kMostStickers = 100;

    static ScenePtr createScene();

    Bath_View();

    bathroom::Step step() const { return toolStep; }
    const bathroom::Props& props() const { return room; }
    const auto& leaks() const { return leakFlags; }
    const auto& toys() const { return toyStates; }
    const Sprite* heldSticker() const { return stickerCopy; }
    std::size_t stickersPlaced() const { return placedStickers.size(); }

private:
    using Step = bathroom::Step;

    // props.cpp
    void addWall();
    void addFloorAndTub();
    void addStickerPanelAndRings();
    void addTools();
    void addToys();
    void addTubPopup();
    void addProxiesAndBars();

    // bath_view.cpp: which step a touch goes to, and what all steps do alike
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void pick(Step held, std::initializer_list<Node*> inHand);
    void release(Step waiting);
    static void putAway(std::initializer_list<Node*> inHand, Vec2 home, float seconds);
    static Action slide(float wait, Vec2 way);
    void finishRubbing(Step done, ProgressBar* bar);
    void GenVar(Step next, float delay);
    void hintIn(float delay);
    void GenRightPointer_Method();
    void Etc_Method();

    // mending.cpp: the leaks and the stickers
    bool dragTube(Vec2 point);
    void mendLeak(std::size_t leak);
    void acknowledgeLeaks();
    void GenVar_3();
    void releaseTube();
    void Cream_Sound();
    void slideStickerPanel(Vec2 way) const;
    void openStickers();
    void pickSticker(Vec2 point);
    void releaseSticker(Vec2 point);
    void finishStickers();

    // floor.cpp: the toys, the broom, the shower and the water broom
    void pulseToy(std::size_t toy) const;
    void pickToys(Vec2 point);
    void dragToys(Vec2 point);
    void dropInBasket(std::size_t toy);
    void releaseToys();
    void finishToys();
    void ThrowTrash_Sound();
    void Dustbin_Particle();
    void TrashZorder_Decrease();
    void layToysOutsideBasket(int z);
    bool sweep(const bathroom::Tool& broom, Sprite* dirt, Vec2 point);
    void pickBroom();
    void BroomParticle_Method();
    void releaseBroom();
    void finishBroom();
    void pullShower();
    void pickWaterBroom();
    void releaseWaterBroom();
    void finishWaterBroom();

    // wall.cpp: the spray and the sponge
    void pickSpray();
    void SprayShowHide_Method();
    void dragSpray(Vec2 point);
    void cheerSprayedSpots();
    void cheerSpot(const bathroom::WallSpot& spot, Sprite* counter);
    void putSprayAway(float seconds);
    void releaseSpray();
    void finishSpray();
    void pickSponge();
    void dragSponge(Vec2 point);
    void cheerWipedSpots();
    void releaseSponge();
    void finishSponge();

    // tub.cpp: the liquid, the scrub and the new pipe
    void openTub();
    void pickBottle();
    void dragBottle(Vec2 point);
    void releaseBottle();
    void pourLiquid();
    void LeftZoomLiquid_MethodStart();
    void LeftZoomLiquid_Method();
    void pickTubSponge();
    void dragTubSponge(Vec2 point);
    void releaseTubSponge();
    void finishTub();
    void pickPipe();
    void dragPipe(Vec2 point);
    void releasePipe();
    void fitPipe();
    void Water_Sound();

    bathroom::Props room{};
    Step toolStep = Step::tubeWaits;
    ContactLoopSound loopSound;
    std::array<bathroom::LeakState, bathroom::kLeakCount> leakFlags{};
    std::array<bathroom::ToyState, bathroom::kToyCount> toyStates{};

    /// Set while a panel sticker's copy is held or flying back.
    std::array<bool, bathroom::kStickerCount> stickerFlags{};
    std::size_t currentSticker = 0;
    /// The copy under the finger, if any.
    Sprite* stickerCopy = nullptr;
    std::deque<Sprite*> placedStickers;
};

}  // namespace game
