#include "scenes/feeding/eating_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::feeding;
using game::Marker;
using game::opacityMarker;

// Where the baked plate's middle is put down, on the table's top at the plate's place.
constexpr Vec2 kPlateOnTable{240, 300};

// Where a part is drawn, from the middle of its picture: the bottle's cap, the glass's open top, just above the
// bottle's open top, and the baby's neck under her chin from where it stands.
constexpr Vec2 kCap{0, 85};
constexpr Vec2 kAboveTheBottle{0, 130};
constexpr Vec2 kUnderHerChin{0, 29};
constexpr Vec2 kGlassTop{0, 50};
// The middle of the oven's open mouth, from the middle of its picture.
constexpr Vec2 kOvenMouth{-48, 18};

Vec2 middleOf(const Node* node) {
    return boxOf(node).centre();
}

/// Brings the working part of the tool in hand, wherever the finger holds it, to the target.
Intent carryEndTo(const game::Eating_View& scene, Vec2 target) {
    return carryTo(target - scene.workingEndFromFinger().value_or(Vec2{}));
}

/// A child watches a pour or a shake to its end.
bool isBusy(const Node* node) {
    return node->actionCount() > 0;
}

Intent bring(const game::Eating_View& scene, const Node* tool, Vec2 target) {
    if (isHeld(tool)) return carryEndTo(scene, target);
    return isBusy(tool) ? wait() : press(tool);
}

Intent bringNext(const game::Eating_View& scene, std::span<Sprite* const> things, Vec2 target) {
    if (std::ranges::any_of(things, isHeld)) return carryEndTo(scene, target);
    const auto next = std::ranges::find(things, Marker::ready, opacityMarker);
    return next == things.end() ? wait() : press(*next);
}

Intent makeMilk(const game::Eating_View& scene, const Props& props, MilkStage stage) {
    const Vec2 bottle = boxOf(props.bottleCap).centre();
    const Vec2 bottleTop = middleOf(props.bottleEmpty) + kAboveTheBottle;
    // A cap that is not drawn is opened and closed on the bottle.
    const Vec2 cap = props.bottleCap->hasPicture() ? bottle + kCap : middleOf(props.bottleEmpty);
    switch (stage) {
        case MilkStage::idle: return wait();
        case MilkStage::openCap: return press(cap);
        case MilkStage::pourWater: return bring(scene, props.waterBottle, bottleTop);
        case MilkStage::pourPowder: return bring(scene, props.powderBox, bottleTop);
        case MilkStage::closeCap: return isBusy(props.powderBox) ? wait() : press(cap);
        case MilkStage::feed: break;
    }
    if (opacityMarker(props.bottleCap) == kBottleHeld) return carryEndTo(scene, middleOf(props.mouth));
    return opacityMarker(props.bottleCap) == kBottleReady && !isBusy(props.bottleCap) ? press(bottle) : wait();
}

Intent makeJuice(const game::Eating_View& scene, const Props& props, JuiceStage stage) {
    switch (stage) {
        case JuiceStage::idle: return wait();
        case JuiceStage::openLid:
        case JuiceStage::reopenLid: return isBusy(props.juicerLayer) ? wait() : press(props.juicerLid);
        case JuiceStage::dropFruits: return bringNext(scene, props.fruits, middleOf(props.juicerTopPart));
        case JuiceStage::closeLid: return std::ranges::any_of(props.fruits, isBusy) ? wait() : press(props.juicerLid);
        case JuiceStage::switchOn: return isBusy(props.juicerLid) ? wait() : press(props.mixerSwitch);
        case JuiceStage::switchOff: return props.hintHand->isVisible() ? press(props.mixerSwitch) : wait();
        case JuiceStage::pour: return bring(scene, props.mixerGlass, middleOf(props.glassBack) + kGlassTop);
        case JuiceStage::giveGlass: break;
    }
    if (isHeld(props.glassBack)) return carryEndTo(scene, middleOf(props.mouth));
    return opacityMarker(props.glassBack) == Marker::ready && !isBusy(props.juicerLayer) ? press(props.glassBack)
                                                                                         : wait();
}

Intent makeCookies(const game::Eating_View& scene, const Props& props, CookieStage stage) {
    const Marker plate = opacityMarker(props.touchProxy);
    switch (stage) {
        case CookieStage::idle: return wait();
        case CookieStage::openOven: return press(props.ovenDoor);
        case CookieStage::bake:
            if (plate == Marker::held) return carryEndTo(scene, middleOf(props.oven) + kOvenMouth);
            return plate == Marker::ready ? press(props.plate) : wait();
        case CookieStage::takeOut:
            if (plate == Marker::used) return press(props.plate);
            return plate == kPlateGrasped ? wait() : carryEndTo(scene, kPlateOnTable);
        case CookieStage::feed: break;
    }
    return props.baby_Eating->isVisible() || isBusy(props.oven)
               ? wait()
               : bringNext(scene, props.cookies, middleOf(props.mouth));
}

}  // namespace

Intent playFeeding(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::Eating_View&>(screen);
    const Props& props = scene.props();
    const Wish wish = scene.wish();
    if (wish == Wish::none) return bring(scene, props.bib, middleOf(props.neck) + kUnderHerChin);
    if (wish == Wish::levelComplete) return wait();

    const Sprite* button = props.buttonFor(wish);
    if (opacityMarker(button) == Marker::ready) return isBusy(props.thoughtCloud) ? wait() : press(button);
    switch (wish) {
        case Wish::milk: return makeMilk(scene, props, scene.milkStep());
        case Wish::juice: return makeJuice(scene, props, scene.juiceStep());
        case Wish::cookies: return makeCookies(scene, props, scene.cookieStep());
        default:
            return isHeld(button) ? rub(middleOf(props.mouth) - scene.workingEndFromFinger().value_or(Vec2{}), 50)
                                  : wait();
    }
}

}  // namespace drive
