#pragma once

#include <array>

#include "app/shared_state.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/toolbox.h"
#include "scenes/common/tools.h"

namespace game::birth {

/// All that stands in the ward, or waits beside it.
struct Props {
    Skeleton* motherInBed;
    std::array<Sprite*, 4> birthPicture;
    Sprite* tray;
    /// A tool waits on the tray as its thumb and is dragged as another sprite. For some, the two are the same.
    Tool thermometer, firstCable, secondCable, stethoscope, oxygenMask, towel, injection, jelly, scanner, glass;
    Sprite *machine, *machineScreen, *buttonA, *buttonB;
    Sprite *monitorThumb, *monitor, *monitorAnimation;
    Sprite* pump;
    std::array<Label*, 3> counters;
    Particles* steam;
    Sprite *sweatDrop, *barFrame;
    ProgressBar* bar;
    Sprite *cream, *xRayFrame, *xRayImage;
    Sprite *bottle, *bottleAnimation;
    std::array<Sprite*, 3> pills;
    Sprite* drinkingGlass;
    Sprite *curtainBack, *curtain, *clock, *minuteHand, *hourHand, *pendulum;
    HintHand* hintHand;
    Sprite *targetRing, *tapProxy;
};

// Where the mother's rig draws what some tools are for. A tool meets what the rig draws there; these circles stand in
// for it only should the rig not draw it at all.
constexpr Circle kMouth{{397, 540}, 28};
constexpr Circle kSnout{{398, 592}, 30};
constexpr Circle kTummy{{406, 228}, 50};
/// The target ring's drawn radius, which its spin does not change.
constexpr float kRingRadius = 48;

// Where each tool's working part is drawn, in its own picture.
constexpr Circle kThermometerTip{{140, 142}, 8};
/// Each cable's pad, and the size of its picture: the pad is drawn far from the picture's middle, at the end of its
/// cord.
constexpr Circle kSecondCablePad{{573, 48}, 36};
constexpr Size kSecondCablePicture{620, 240};
constexpr Circle kFirstCablePad{{576, 61}, 36};
constexpr Size kFirstCablePicture{620, 322};
constexpr Circle kStethoscopeDisc{{138, 276}, 28};
/// The mask's cup, with its rim: all of what goes over her snout and mouth, as its picture draws it (y up).
constexpr Rect kMaskCup{0, 118, 110, 132};
constexpr Circle kTowelCloth{{78, 74}, 55};
constexpr Circle kNeedleTip{{136, 38}, 6};
constexpr Circle kJellyNozzle{{14, 44}, 10};
/// The scanner's head, all of it from its cap down to where its cord begins (y up).
constexpr Rect kScannerHead{10, 508, 120, 164};
constexpr Circle kStrawTip{{62, 152}, 8};

/// How far from its place a thing waits for its turn.
constexpr Vec2 kParkedLeft{-1000, 0};
constexpr Vec2 kParkedRight{1000, 0};
constexpr Vec2 kParkedAbove{0, 1000};
/// Where things go that are done with.
constexpr Vec2 kFarAway{10000, 10000};
/// Where most tools wait on the tray, and the towel.
constexpr Vec2 kOnTray{164, 100};
constexpr Vec2 kTowelAt{152, 83};

/// Where the hint hand points, from its middle.
constexpr Vec2 kFingertip{-40, -17};

// Places that the layout and the steps both need.
constexpr Vec2 kTrayAt{148, 78};
constexpr Vec2 kFirstCableAt{29, 161};
constexpr Vec2 kSecondCableAt{63, 284};
constexpr Vec2 kMachineAt{118, 290};
constexpr Vec2 kPumpAt{199, 307};
constexpr Vec2 kSweatDropAt{400, 736};
constexpr Vec2 kXRayFrameAt{630, 1015};
constexpr Vec2 kXRayImageAt{627, 603};
constexpr Vec2 kBottleAt{656, 575};
constexpr Vec2 kBottleAnimationAt{687, 788};
constexpr std::array<Vec2, 3> kPillsAt{{{104, 97}, {124, 67}, {182, 94}}};
constexpr Vec2 kGlassAt{159, 142};
constexpr Vec2 kPendulumAt{399.61f, 587.36f};

/// Each wipe of the towel dries the sweat drop a little and fills a little of the bar, until the drop is all but gone.
constexpr Scrub kWipe{.opacityStep = -1, .lastOpacity = 11, .barStep = 0.4};
/// Each move of the scanner shows a little more of the x-ray, until it is all there.
constexpr Scrub kScan{.opacityStep = 1, .lastOpacity = 249};

/// Adds the props to the layer, in front of what it has.
Props buildProps(Node* layer);

}  // namespace game::birth
