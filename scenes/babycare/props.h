#pragma once

#include <array>
#include <vector>

#include "app/shared_state.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"

namespace game::babycare {

/// All that stands in the nursery, or waits beside it. Of a pair for the feet, the left comes first.
struct Props {
    /// The care page, and the massage page to its right, which slide left together.
    std::vector<Node*> pages;
    Skeleton* babySkeleton;
    Sprite* massageBody;
    std::array<Sprite*, 2> socks;
    Sprite *noseMucus, *dirtyDiaper;
    Particles* dirtyParticles;
    std::array<Sprite*, 3> planes;

    Sprite* feetPopup;
    Skeleton *leftFootSkeleton, *rightFootSkeleton;
    std::array<Sprite*, 3> feetDust, dustHands;
    Sprite* targetRing;
    std::array<Sprite*, 2> footHands, featherRings;

    Sprite *powderButton, *diaperButton, *tissueButton, *oilButton, *planeButton;
    Sprite *diaperPanel, *doneButton;
    std::array<Sprite*, 5> panelDiapers, toolTicks;
    Sprite *feetPanel, *tissueBoxButton, *feetOilButton, *featherButton;
    std::array<Sprite*, 3> feetTicks;

    Sprite *powderTool, *noseTissue, *feetTissue, *feather;
    Particles* powderParticles;
    Sprite *oilPalm, *oilyHand, *palmOil, *oilBottle;
    Sprite *feetOilPalm, *feetOilyHand, *feetPalmOil, *feetOilBottle;
    std::array<Sprite*, 8> oilPourFrames, feetOilPourFrames;

    std::array<Sprite*, 2> footTargets;
    Sprite *massageProxy, *bodyTarget, *feetMassageProxy, *feetOilTarget, *featherTipProxy;

    ProgressBar *noseBar, *massageBar, *feetTissueBar, *feetMassageBar;
};

constexpr Vec2 kPageWidth{768, 0};

// Places that the layout and the steps both need.
constexpr Vec2 kPowderHome{72, 694.08f};
constexpr Vec2 kNoseTissueHome{72, 412.28f};
constexpr Vec2 kOilHome{72, 272.28f};
constexpr Vec2 kFeetTissueHome{189.6f, 48.68f};
constexpr Vec2 kFeetOilHome{391.2f, 45.97f};
constexpr Vec2 kFeatherHome{585.6f, 45.07f};
constexpr Vec2 kPalmAt{607.2f, 270.42f};
constexpr Vec2 kPourAt{549.6f, 374.08f};

/// Adds what is drawn behind the top bar: both pages and the planes.
void addPages(Node* layer, Props& props);
/// Adds the rest: the feet's pop-up, the pointers and the tools.
void addPlaythings(Node* layer, Props& props);

/// Shows one of the baby's five diaper slots, counted from 1, or with 0 none.
void wearDiaper(Skeleton* baby, int slot);

}  // namespace game::babycare
