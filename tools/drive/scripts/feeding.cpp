#include "scenes/feeding/eating_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::feeding;
using game::Marker;
using game::opacityMarker;

// Where things are drawn.
constexpr Vec2 kMouth{395, 565};
constexpr Vec2 kChest{389, 480};
constexpr Vec2 kOverBottle{160, 480};
constexpr Vec2 kOverGlass{230, 470};
constexpr Vec2 kJuicerTop{545, 545};
constexpr Vec2 kOvenRack{515, 390};
constexpr Vec2 kPlateOnTable{215, 290};

// Where a part is drawn, from the middle of its picture or from the finger that holds it.
constexpr Vec2 kCap{0, 85};
constexpr Vec2 kTeat{78, 16};
constexpr Vec2 kStrawTip{23, -24};

/// A child watches a pour or a shake to its end.
bool isBusy(const Node* node) {
    return node->actionCount() > 0;
}

Intent bring(const Node* tool, Vec2 target) {
    if (isHeld(tool)) return carryTo(target);
    return isBusy(tool) ? wait() : press(tool);
}

Intent bringNext(std::span<Sprite* const> things, Vec2 target) {
    if (std::ranges::any_of(things, isHeld)) return carryTo(target);
    const auto next = std::ranges::find(things, Marker::ready, opacityMarker);
    return next == things.end() ? wait() : press(*next);
}

Intent makeMilk(const Props& props, MilkStage stage) {
    const Vec2 bottle = boxOf(props.bottleCap).centre();
    switch (stage) {
        case MilkStage::idle: return wait();
        case MilkStage::openCap: return press(bottle + kCap);
        case MilkStage::pourWater: return bring(props.waterBottle, kOverBottle);
        case MilkStage::pourPowder: return bring(props.powderBox, kOverBottle);
        case MilkStage::closeCap: return isBusy(props.powderBox) ? wait() : press(bottle + kCap);
        case MilkStage::feed: break;
    }
    if (opacityMarker(props.bottleCap) == kBottleHeld) return carryTo(kMouth - kTeat);
    return opacityMarker(props.bottleCap) == kBottleReady && !isBusy(props.bottleCap) ? press(bottle) : wait();
}

Intent makeJuice(const Props& props, JuiceStage stage) {
    switch (stage) {
        case JuiceStage::idle: return wait();
        case JuiceStage::openLid:
        case JuiceStage::reopenLid: return isBusy(props.juicerLayer) ? wait() : press(props.juicerLid);
        case JuiceStage::dropFruits: return bringNext(props.fruits, kJuicerTop);
        case JuiceStage::closeLid: return std::ranges::any_of(props.fruits, isBusy) ? wait() : press(props.juicerLid);
        case JuiceStage::switchOn: return isBusy(props.juicerLid) ? wait() : press(props.mixerSwitch);
        case JuiceStage::switchOff: return props.hintHand->isVisible() ? press(props.mixerSwitch) : wait();
        case JuiceStage::pour: return bring(props.mixerGlass, kOverGlass);
        case JuiceStage::giveGlass: break;
    }
    if (isHeld(props.glassBack)) return carryTo(kMouth - kStrawTip);
    return opacityMarker(props.glassBack) == Marker::ready && !isBusy(props.juicerLayer) ? press(props.glassBack)
                                                                                         : wait();
}

Intent makeCookies(const Props& props, CookieStage stage) {
    const Marker plate = opacityMarker(props.touchProxy);
    switch (stage) {
        case CookieStage::idle: return wait();
        case CookieStage::openOven: return press(props.ovenDoor);
        case CookieStage::bake:
            if (plate == Marker::held) return carryTo(kOvenRack);
            return plate == Marker::ready ? press(props.plate) : wait();
        case CookieStage::takeOut:
            if (plate == Marker::used) return press(props.plate);
            return carryTo(plate == kPlateGrasped ? kOvenRack : kPlateOnTable);
        case CookieStage::feed: break;
    }
    return props.baby_Eating->isVisible() || isBusy(props.oven) ? wait() : bringNext(props.cookies, kMouth);
}

}  // namespace

Intent playFeeding(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::Eating_View&>(screen);
    const Props& props = scene.props();
    const Wish wish = scene.wish();
    if (wish == Wish::none) return bring(props.bib, kChest);
    if (wish == Wish::levelComplete) return wait();

    const Sprite* button = props.buttonFor(wish);
    if (opacityMarker(button) == Marker::ready) return isBusy(props.thoughtCloud) ? wait() : press(button);
    switch (wish) {
        case Wish::milk: return makeMilk(props, scene.milkStep());
        case Wish::juice: return makeJuice(props, scene.juiceStep());
        case Wish::cookies: return makeCookies(props, scene.cookieStep());
        default: return isHeld(button) ? rub(kMouth, 50) : wait();
    }
}

}  // namespace drive
