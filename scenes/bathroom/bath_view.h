#pragma once

#include <deque>

#include "scenes/bathroom/props.h"
#include "scenes/bathroom/stages.h"
#include "scenes/common/chores.h"
#include "scenes/common/feedback.h"
#include "scenes/common/toolbox.h"

namespace game {

namespace bathroom {

/// A tool let go short of its work flies back into its button.
constexpr WayHome kBackToItsButton{.sound = "general_tools_back_to_place.mp3"};

}  // namespace bathroom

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
    std::array<bathroom::ToyState, bathroom::kToyCount> toys() const;
    const Sprite* heldSticker() const { return stickerCopy; }
    std::size_t stickersPlaced() const { return placedStickers.size(); }
    std::span<const ToolRow<bathroom::Step>> toolRows() const { return tools.stocked(); }

private:
    using Step = bathroom::Step;
    using Rows = std::vector<ToolRow<Step>>;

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
    static void putAway(std::initializer_list<Node*> inHand, Vec2 home, float seconds);
    void showBubbles();
    static void settleBar(ProgressBar* bar);
    /// What a rub does when its bar is full, whichever target filled it.
    std::function<void(std::size_t)> finishedBy(void (Bath_View::*finish)());
    static Action slide(float wait, Vec2 way);
    void GenVar(Step next, float delay);
    void hintIn(float delay);
    void GenRightPointer_Method();
    void Etc_Method();

    // mending.cpp: the leaks and the stickers
    Rows mendingTools();
    Did mendLeak(std::size_t leak);
    void acknowledgeLeaks();
    void GenVar_3();
    void Cream_Sound();
    void slideStickerPanel(Vec2 way) const;
    void openStickers();
    void pickSticker(Vec2 point);
    void releaseSticker(Vec2 point);
    bool isOnTheTub(const Sprite* sticker) const;
    void finishStickers();

    // floor.cpp: the toys, the broom, the shower and the water broom
    Rows floorTools();
    bool isInBasket(std::size_t toy) const;
    void pulseToy(std::size_t toy) const;
    void pickToy(std::size_t toy);
    Did dropInBasket(std::size_t toy);
    void letToyGo(std::size_t toy);
    void finishToys();
    void ThrowTrash_Sound();
    void Dustbin_Particle();
    void TrashZorder_Decrease();
    void layToysOutsideBasket(int z);
    void BroomParticle_Method();
    void finishBroom();
    void pullShower();
    void finishWaterBroom();

    // wall.cpp: the spray and the sponge
    Rows wallTools();
    void pickSpray();
    void SprayShowHide_Method();
    void foamStain(std::size_t spot);
    void cheerSpots();
    void cheerSprayedSpots();
    void cheerSpot(const bathroom::WallSpot& spot, Sprite* counter);
    void putSprayAway(float seconds);
    void finishSpray();
    void cheerWipedSpots();
    void finishSponge();

    // tub.cpp: the liquid, the scrub and the new pipe
    Rows tubTools();
    void takePipe(Vec2 finger);
    void openTub();
    Did pourLiquid();
    void LeftZoomLiquid_MethodStart();
    void LeftZoomLiquid_Method();
    void pickTubSponge();
    void finishTub();
    Did fitPipe();
    void Water_Sound();

    bathroom::Props room{};
    Step toolStep = Step::tubeWaits;
    Toolbox<Step> tools{toolStep, {"button_touch123.mp3"}};
    std::array<bathroom::LeakState, bathroom::kLeakCount> leakFlags{};

    /// Set while a panel sticker's copy is held or flying back.
    std::array<bool, bathroom::kStickerCount> stickerFlags{};
    std::size_t currentSticker = 0;
    /// The copy under the finger, if any.
    Sprite* stickerCopy = nullptr;
    std::deque<Sprite*> placedStickers;
};

}  // namespace game
