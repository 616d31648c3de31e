#pragma once

#include <array>

#include "app/shared_state.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/toolbox.h"

namespace game::spa {

/// A thing that waits beside the screen, and slides in to its home when its turn comes.
struct Slider {
    Sprite* sprite = nullptr;
    Vec2 home;
    Vec2 wings;

    Sprite* operator->() const { return sprite; }

    /// Waits, and then slides in while `meanwhile` runs. `then` follows its arrival.
    void enter(float wait, Action meanwhile = delay(0), Action then = delay(0)) const;
    /// Calls off what is left of enter(), and puts the tool where that would have left it.
    void settle() const;
    /// Calls off what is left of enter(), and leaves the tool where it is: it is taken there.
    void halt() const;
    Action goHome(float seconds) const { return moveTo(seconds, home); }
    Action leave() const { return easeBackIn(moveTo(1, wings)); }
};

/// All that stands in the spa, or waits beside it.
struct Props {
    Skeleton *mother, *motherDressed;
    Sprite *faceMask, *tummyMask, *shampooBlob;
    std::array<Sprite*, 20> bubbles;
    std::array<Sprite*, 50> bodyDrops;
    std::array<Sprite*, 20> hairDrops;

    Slider maskBowl, maskBrush, shower, shampooBottle, shampooHand, waterJug, towel, dryer, hanger;
    Sprite* towelInUse;

    Sprite *steamFire, *stoneIndicator, *jugPour;
    Slider stonePlate, oilPlate;
    std::array<Slider, 8> stones;
    std::array<Slider, 3> oilBottles;
    std::array<Sprite*, 3> oilPour, oilSplash;

    Slider progressBack;
    ProgressBar* progressBar;
    Particles *showerWater, *soapBubbles, *fireFlame, *spaSteam, *dryerAir;
    HintHand* hintHand;
};

constexpr Vec2 kParked{2000, 2000};
constexpr Vec2 kFarAway{20000, 20000};

constexpr Vec2 kFaceAt{302.08f, 822.88f};
constexpr Vec2 kTummyAt{310.27f, 536.56f};

// Where her rig draws her hair and her chest: where a tool meets them should the rig not draw them.
constexpr Circle kHairDrawn{{304, 928}, 60};
constexpr Circle kChestDrawn{{299, 661}, 40};

/// Adds the props to the layer, in front of what it has.
Props buildProps(Node* layer);

}  // namespace game::spa
