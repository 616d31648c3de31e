#pragma once

#include <array>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/skeleton.h"
#include "scenes/common/hint_hand.h"

namespace game::diet {

constexpr int kMeals = 5;
constexpr int kFillings = 5;
constexpr std::array<float, kMeals> kButtonX{83, 230, 380, 532, 685};
constexpr float kButtonsAway = -100;

/// The soup's vegetables, in the order in which they go into the pan. Their pictures are named after them.
constexpr std::array kVegetables{"garlic", "onion", "tomato", "carrots", "papper", "parsley"};

constexpr std::array<Vec2, 4> kJuiceFruitsAt{{{201, 212}, {136, 149}, {248, 146}, {319, 200}}};
constexpr Vec2 kJarAt{613, 472};
constexpr Vec2 kCapAt{590, 593};
// In the jar's own frame, from its lower left corner: where the fruit comes in at the rim, and where each lies.
constexpr Vec2 kJarRim{91, 368};
constexpr std::array<Vec2, kJuiceFruitsAt.size()> kFruitsInJar{{{68, 192}, {120, 190}, {92, 232}, {134, 236}}};
constexpr float kFruitInJarScale = 0.5f;
constexpr Vec2 kPanAt{517, 237};
// The pan and the jar without their handles, in their pictures' own space: what goes into them is for their bodies. The
// jar's glass ends at its right wall, where the handle's ends join it.
constexpr Rect kPanBody = Rect::between({0, 0}, {282, 460});
constexpr Rect kJarBody = Rect::between({0, 0}, {162, 520});
// The space over the pan's and the jar's openings, above their rims, that a pour or a fruit falls through into them, in
// their pictures' own space: a bottle pours from as high as the pose of its pour, a fruit drops from a little above.
constexpr Rect kIntoThePan = Rect::between({25, 230}, {280, 425});
constexpr Rect kIntoTheJar = Rect::between({6, 340}, {167, 430});
constexpr float kPanSpoonLying = -120;

// Where the layers wait. In play each stands at (0, 0), so that its children's places are the scene's.
constexpr Vec2 kLayerOffLeft{-600, 0};
constexpr Vec2 kLayerOffRight{1200, 0};

/// Everything in the kitchen. The scene's tree owns them all.
struct Props {
    std::array<Sprite*, kMeals> mealPopups, mealButtons;
    Skeleton *motherSkeleton, *drinkSkeleton;
    HintHand* hintHand;

    Sprite* fruitPlate;  ///< also brings the sandwich's fillings
    std::array<Sprite*, 3> apples;

    Sprite *sandwichPlate, *bread, *topBread, *finishedSandwich;
    std::array<Sprite*, kFillings> plateVeg, sandwichVeg;

    Layer *juiceLayer, *mixerLayer;
    std::array<Sprite*, kJuiceFruitsAt.size()> juiceFruits;
    Sprite *mixerJar, *mixerCap, *mixerLight, *powerZone;
    Sprite *juiceGlassBack, *juiceGlassFront, *juiceInGlass, *juiceStraw, *juiceStrawButton;
    /// What shows in the jar's glass: each fruit once it has dropped in, then the juice, churning and at rest.
    std::array<Sprite*, kJuiceFruitsAt.size()> fruitsInJar;
    Sprite* juiceInJar;

    Sprite *milkBottle, *milkGlass, *milkInGlass, *milkStraw, *milkStrawButton;

    Layer *bowlLayer, *panLayer;
    Sprite* soupBowl;
    Label* stoveLabel;
    Sprite* stoveHeat;  ///< its rings aglow while it is on
    Sprite *stoveButton, *pan, *readyPan;
    Sprite *waterBottle, *flourPacket, *flourSpoon, *oilBottle, *panSpoon, *soupSpoon;
    Sprite *waterInPan, *flourInPan, *oilInPan, *mix, *veggiesMix, *soupInBowl;
    std::array<Sprite*, kVegetables.size()> vegetablePlates, panVegetables;
};

/// Adds all but the top bar, with every meal's things parked, hidden or scaled to nothing.
Props buildProps(Node* layer);

}  // namespace game::diet
