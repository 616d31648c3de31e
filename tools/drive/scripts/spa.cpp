#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using game::spa::Props;
using game::spa::Stage;

// Where things are drawn.
constexpr Vec2 kFace{304, 810};
constexpr Vec2 kHair{304, 930};
constexpr Vec2 kChest{304, 640};
constexpr Vec2 kTummy{304, 528};
constexpr Vec2 kEmbers{398, 80};

// Where each tool's working end is drawn, from the finger that holds it.
constexpr Vec2 kBristles{-36, -62};
constexpr Vec2 kSpray{-40, 100};
constexpr Vec2 kSpout{-112, 100};
constexpr Vec2 kTowelMiddle{0, 80};
constexpr Vec2 kNozzle{-80, 50};

Intent pressNextStone(const Props& props) {
    for (const game::spa::Slider& stone : props.stones) {
        if (game::opacityMarker(stone.sprite) == game::Marker::ready) return press(stone.sprite);
    }
    return wait();
}

/// Goes for the first drop that is at least so plain to see.
Intent dry(std::span<Sprite* const> drops, int opacity, Vec2 workingEnd) {
    for (const Sprite* drop : drops) {
        if (drop->opacity() >= opacity) return rub(drop->position() - workingEnd, 30);
    }
    return wait();
}

Intent pickUp(Stage stage, const Props& props) {
    switch (stage) {
        case Stage::faceMask:
        case Stage::tummyMask: return press(props.maskBrush.sprite);
        case Stage::faceRinse:
        case Stage::tummyRinse:
        case Stage::hairRinse: return press(props.shower.sprite);
        case Stage::shampoo: return press(props.shampooBottle.sprite);
        case Stage::lather: return press(props.shampooHand.sprite);
        case Stage::steamBox: return props.hintHand->isVisible() ? press(kEmbers) : wait();
        case Stage::stones: return pressNextStone(props);
        case Stage::aromaOil: return press(props.oilBottles[1].sprite);
        case Stage::jug: return press(props.waterJug.sprite);
        case Stage::towel: return press(props.towel.sprite);
        case Stage::dryer: return press(props.dryer.sprite);
        case Stage::dress: return press(props.hanger.sprite);
        default: return wait();
    }
}

Intent use(Stage stage, const Props& props) {
    switch (stage) {
        case Stage::faceMask: return rub(kFace - kBristles, 60);
        case Stage::faceRinse: return rub(kFace - kSpray, 60);
        case Stage::tummyMask: return rub(kTummy - kBristles, 50);
        case Stage::tummyRinse: return rub(kTummy - kSpray, 50);
        case Stage::shampoo: return carryTo(kHair - kSpout);
        case Stage::lather: return rub(kHair, 50);
        case Stage::hairRinse: return rub(kHair - kSpray, 50);
        case Stage::towel: return dry(props.bodyDrops, 10, kTowelMiddle);
        case Stage::dryer: return dry(props.hairDrops, 255, kNozzle);
        case Stage::dress: return carryTo(kChest);
        default: return carryTo(kEmbers);
    }
}

}  // namespace

Intent playSpa(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::Spa_view&>(screen);
    return scene.isHolding() ? use(scene.stage(), scene.props()) : pickUp(scene.stage(), scene.props());
}

}  // namespace drive
