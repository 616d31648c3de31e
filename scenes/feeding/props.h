#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/skeleton.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/toolbox.h"
#include "scenes/common/tools.h"
#include "scenes/feeding/stages.h"

namespace game::feeding {

/// All that stands on the table, or waits beside it.
struct Props {
    /// One for each mood; one shows at a time.
    Skeleton *baby_Active2, *baby_Active, *baby_Happy, *baby_Clapping, *baby_Sad, *baby_Eating, *baby_Drink;
    Sprite *foodPanel, *bib, *thoughtCloud;
    std::array<Sprite*, 4> foodButtons;

    /// The table, and unseen on its top, where the baked plate is served. The spot is the table's top as its picture
    /// draws it from its front edge to its back, about the plate's place at its left, so that the plate's middle comes
    /// down on the top and not in the air above it; it is met there even when the table cannot be drawn.
    Sprite *diningTable, *servingSpot;
    Layer *plateLayer, *clockLayer;
    Sprite *oven, *ovenDoor, *plate, *clockHourHand, *clockMinuteHand;
    std::array<Sprite*, 3> cookies;

    Layer *juicerLayer, *bowlLayer, *glassLayer;
    Sprite *mixerAnim, *mixerDown, *juicerTopPart, *mixerGlass, *juicerUp, *juicerLid, *mixerSwitch;
    Sprite *bowlBack, *bowlTop, *glassBack, *juicePour;
    std::array<Sprite*, 4> fruits;
    /// Stand in for the fruits once they have dropped into the juicer.
    std::array<Sprite*, 4> fruitsInJar;
    ProgressBar* glassFill;

    Layer* milkLayer;
    Sprite *bottleEmpty, *bottleCap, *waterBottle, *powderBox, *waterPour, *powderPour;
    ProgressBar *waterFill, *milkFill;

    Sprite *milkDirt, *juiceDirt, *cookieDirt, *tissue;
    /// One for each food; only one shows at a time.
    std::array<Sprite*, 3> dirts() const { return {milkDirt, juiceDirt, cookieDirt}; }
    /// Rides with the finger that carries the plate, the glass or the bottle, and bears the plate's marker.
    Sprite* touchProxy;
    /// Unseen, where the baby's rig draws its mouth, which is met there only when the rig cannot be drawn; and at her
    /// neck, which the bib meets.
    Sprite *mouth, *neck;
    HintHand* hintHand;

    Sprite* buttonFor(Wish wish) const { return foodButtons.at(static_cast<std::size_t>(wish) - 1); }
    std::array<Skeleton*, 7> moods() const {
        return {baby_Active2, baby_Active, baby_Happy, baby_Clapping, baby_Sad, baby_Eating, baby_Drink};
    }
    /// Her mouth, as the mood that shows draws it; where the rig cannot be drawn, in its place.
    std::vector<Target> mouthDrawn() const;
};

// Markers with a meaning of their own: on the bottle's cap, the plate's proxy and the whirlpool.
constexpr Marker kBottleReady = Marker::second;
constexpr Marker kBottleHeld = Marker::third;
constexpr Marker kBottleFed = Marker::fourth;
constexpr Marker kPlateComingOut = Marker::second;
constexpr Marker kPlateServed = Marker::third;
constexpr Marker kPlateGrasped = Marker::fourth;
constexpr Marker kJuiceMixed = Marker::held;

/// How far from its place a thing waits for its turn.
constexpr Vec2 kParkedLeft{-1000, 0};
constexpr Vec2 kParkedRight{1000, 0};

// Places that the layout and the steps both need.
constexpr std::array<Vec2, 4> buttonTargets{{{152, 96}, {307, 96}, {456, 97}, {610, 96}}};
constexpr std::array<Vec2, 4> kFruitsAt{{{197, 371}, {126, 347}, {186, 329}, {235, 348}}};
constexpr std::array<Vec2, 4> fruitJuicerTargets{{{540, 470}, {566, 475}, {521, 462}, {558, 454}}};
constexpr Vec2 kLidAt{545, 546};
constexpr Vec2 kBottleAt{154, 343};
constexpr Vec2 kTissueAt{610, 96};
constexpr Vec2 kTouchProxyAt{168, 281};
// The drawn radii of the circles above.
constexpr float kMouthRadius = 25;
constexpr float kServingRadius = 54;
/// Her neck, between her chin and her shirt's collar as the rig draws them, in the neck's own space.
constexpr Rect kNeckAsDrawn{-61, 22, 148, 40};

/// What most picks sound like.
constexpr const char* kClick = "button_touch.mp3";
/// A tool let go short of its target flies back, and is ready again a moment after it lands.
constexpr WayHome kFlyBack{.sound = "tool_fly_back.mp3", .seconds = 0.6f, .settle = 0.1f};
/// A layer that flies back, whose marker is borne by another prop, which settles on its own.
constexpr WayHome kLayerFliesBack{.sound = kFlyBack.sound, .seconds = kFlyBack.seconds};
/// A morsel that is let go goes back to its place in silence.
constexpr WayHome kBackToItsPlace{.sound = nullptr, .seconds = 0.5f, .settle = 0.5f};
/// Adds the room and the props to the layer.
Props buildProps(Node* layer);

/// Whether a touch lands on a prop that is ready for it.
inline bool canPick(const Node* prop, Vec2 point) {
    return opacityMarker(prop) == Marker::ready && prop->contains(point);
}

inline bool isHeld(const Node* prop) {
    return opacityMarker(prop) == Marker::held;
}

/// For what rides along with a carried tool: a move may catch it on its way home, which ends the flight.
void carry(Node* rider, Vec2 to);
/// Whether any of it lies outside the window, where a child cannot take it again.
bool isOutOfSight(const Node* thing);
/// A fruit or a cookie that merely follows the finger stays where it is left, unless that is out of sight.
bool goesHomeWhenReleased(const Node* morsel);
Action fadeToMarker(float seconds, Marker marker);

/// A tool that waits for a stage of its food, and is taken at its picture.
inline auto whenAt(const auto& stage, auto now, const Node* thing) {
    return [&stage, now, thing](Vec2 point) { return stage == now && thing->contains(point); };
}
inline auto whileHeld(const Node* prop) {
    return [prop] { return isHeld(prop); };
}
inline bool always() {
    return true;
}

}  // namespace game::feeding
