/*
 * Builds the kitchen's whole tree of sprites, layers and skeletons and returns plain pointers to
 * the ones that play needs. Props start out of sight: beyond the screen's edge, hidden,
 * transparent or scaled to nothing. Among siblings of equal z, a later one is drawn over an
 * earlier one, so the order of the calls, and of the lines within them, is the drawing order.
 * Moving a line can put a prop behind another.
 */
#include "scenes/diet/props.h"

#include "scenes/common/tools.h"

namespace game::diet {
namespace {

// Indices into kVegetables, from back to front.
constexpr int kPlateOrder[] = {0, 1, 4, 2, 3, 5};
// Not the plates' order: in the pan the carrots (3) lie under the tomato (2) and the papper (4),
// while on the table their plate lies over both.
constexpr int kPanOrder[] = {0, 1, 3, 2, 4, 5};

// Children are placed as if the layer stood at (0, 0), and parking shifts them all together: with
// the layer at x 1200, the pan at 517 waits at 1717.
Layer* addLayer(Node* scene, Vec2 parkedAt) {
    auto* layer = scene->add<Layer>();
    layer->setPosition(parkedAt);
    return layer;
}

// Both skeletons come through here with the same place and scale, so showing one and hiding the
// other changes her animation without a jump.
Skeleton* addMother(Node* layer, const std::string& animation, float timeScale) {
    auto* mother = place<Skeleton>(layer, {.image = "diet-view-character.json", .at = {443, -100}, .scale = 0.8f},
                                   "diet-view-character.atlas");
    mother->setTimeScale(timeScale);
    mother->setAnimation(0, animation);
    return mother;
}

/// A drink of no height, which grows up from the bottom of its glass.
Sprite* addDrink(Node* glass, Placement row) {
    // These three override whatever the caller's row says. With the anchor at the bottom middle,
    // the row's position is the middle of the glass's floor: the outline runs from x 3 to 141,
    // hence the 72 that callers pass.
    row.scale = {0.9f, 0};
    row.anchor = {0.5f, 0};
    row.hidden = true;
    return place(glass, row);
}

// The mother is added before the table, so the table covers the lower part of her. The popups keep
// scale 0 until their meal is asked for, and grow from their lower left corner, which stays at
// (480, 717).
void addRoom(Node* layer, Props& props) {
    place(layer, {"dieat-view-bg.png", kScreenCentre});
    for (int meal = 0; meal < kMeals; ++meal) {
        // Meals count from 0 but their pictures from 1, so meal 0 shows popup-1.png.
        props.mealPopups[meal] =
            place(layer, {.image = numbered("popup-%d.png", meal + 1), .at = {480, 717}, .scale = 0, .anchor = {0, 0}});
    }
    props.motherSkeleton = addMother(layer, "diet-view-brething", 0.4f);
    props.drinkSkeleton = addMother(layer, "diet-view-drinking", 0.2f);
    props.drinkSkeleton->setVisible(false);
    place(layer, {"dieat-view-table.png", {384, 140}});
    for (int meal = 0; meal < kMeals; ++meal) {
        props.mealButtons[meal] =
            place(layer, {numbered("dieat_button_%d.png", meal + 1), {kButtonX[meal], kButtonsAway}});
    }
}

// The sandwich is stacked by the order of adding: bread, fillings, then the top bread over them
// all.
void addFruitAndSandwich(Node* layer, Props& props) {
    props.fruitPlate = place(layer, {"fruits-plate.png", {-200, 202}});
    props.apples = {place(layer, {"apple.png", {-200, 227}}), place(layer, {"apple.png", {-200, 181}}),
                    place(layer, {"apple.png", {-200, 199}})};

    props.sandwichPlate = place(layer, {"sandwich-plate.png", {1200, 160}});
    props.bread = place(layer, {"bread.png", {-200, 160}});
    for (int filling = 0; filling < kFillings; ++filling) {
        props.plateVeg[filling] = place(layer, {numbered("sandwich-veg-in-plate-%d.png", filling + 1), {-200, 170}});
    }
    // Each filling has a second sprite for its look in the sandwich. A loop of its own puts all of
    // these over all the fillings on the plate, which a single shared loop would not.
    for (int filling = 0; filling < kFillings; ++filling) {
        props.sandwichVeg[filling] = place(layer, {numbered("sandwich-veg-use-%d.png", filling + 1), {-200, 170}});
    }
    props.topBread = place(layer, {"bread.png", {-200, 160}});
    props.finishedSandwich = place(layer, {"sandwich-Ani-1.png", {1200, 173}});
}

void addJuice(Node* layer, Props& props) {
    props.juiceGlassBack = place(layer, {"glass-back.png", {-300, 246}});
    props.juiceStraw = place(props.juiceGlassBack, {.image = "straw-use.png", .at = {0, 250}, .hidden = true});

    Layer* mixer = props.mixerLayer = addLayer(layer, kLayerOffRight);
    place(mixer, {"mixer_full.png", {590, 215}});
    props.mixerJar = place(mixer, {"mixer-jar.png", kJarAt});
    // The reference to the pointer is what stores each new sprite in the array. No place is given,
    // since dropFruit puts each at the jar's rim before showing it.
    for (Sprite*& fruit : props.fruitsInJar) {
        fruit = place(props.mixerJar, {.image = "juice-orange.png", .scale = kFruitInJarScale, .hidden = true});
    }
    // Drawn in the jar's own frame, so it lies on the jar's middle.
    const Vec2 jarMiddle{props.mixerJar->size().width / 2, props.mixerJar->size().height / 2};
    props.juiceInJar = place(props.mixerJar, {.image = "jar-orange-juice.png", .at = jarMiddle, .hidden = true});
    props.mixerLight = place(mixer, {.image = "mixer-btn.png", .at = {588, 160}, .hidden = true});
    props.mixerCap = place(mixer, {"mixer-cap.png", kCapAt});
    // Added to the outer layer, not the mixer's, so it does not slide with the mixer: it lies over
    // the button only once the mixer's layer stands at (0, 0).
    props.powerZone = hitProxy(layer, {.image = "A_dummy_dot.png", .at = {588, 165}, .z = 100000000, .scale = 5});

    props.juiceLayer = addLayer(layer, kLayerOffLeft);
    place(props.juiceLayer, {"juice-fruits-plate.png", {208, 153}});
    for (std::size_t fruit = 0; fruit < kJuiceFruitsAt.size(); ++fruit) {
        props.juiceFruits[fruit] = place(props.juiceLayer, {"juice-orange.png", kJuiceFruitsAt[fruit]});
    }

    // The glass is in two halves, so that the jar can pour between them.
    props.juiceGlassFront = place(layer, {"glass-front.png", {-300, 246}, 10});
    props.juiceInGlass = addDrink(props.juiceGlassFront, {"glass-mango-juice.png", {72, 3}, -1});
    props.juiceStrawButton = place(layer, {"straw-btn.png", {1200, 145}});
}

// Straw, milk and front are children of the back, in that order, so the milk shows between the two
// halves and one move carries the whole glass. The juice glass, split into two siblings, needs its
// front dragged as a companion. The bottle's z of 4 keeps it behind the glass's 5 as it pours.
void addMilk(Node* layer, Props& props) {
    Sprite* glass = props.milkGlass = place(layer, {"glass-back.png", {1200, 250}, 5});
    props.milkStraw = place(glass, {.image = "straw-use.png", .at = {0, 256}, .hidden = true});
    props.milkInGlass = addDrink(glass, {"glass-milk.png", {72, 4}});
    // The middle of the glass's outline, which is 3 to 141 wide and 0 to 262 high: (72, 131).
    place(glass, {"glass-front.png", {72, 131}});
    props.milkBottle = place(layer, {"milk.png", {-200, 251}, 4});
    props.milkStrawButton = place(layer, {"straw-btn.png", {-200, 145}});
}

void addBowlAndStove(Node* layer, Props& props) {
    props.bowlLayer = addLayer(layer, kLayerOffLeft);
    props.soupBowl = place(props.bowlLayer, {"soup-bowl.png", {134, 185}});
    props.soupInBowl = place(props.bowlLayer, {.image = "bowl-soup.png", .at = {133, 215}, .scale = 0});

    Layer* stove = props.panLayer = addLayer(layer, kLayerOffRight);
    place(stove, {"stove.png", {431, 162}});
    props.stoveHeat = place(stove, {.image = "stove-on.png", .at = {431, 162}, .hidden = true});
    props.pan = place(stove, {"pan.png", kPanAt});
    props.stoveButton = place(stove, {"stove-btn.png", {525, 95}});
    // What goes into the pan waits unseen in one of three ways: scale 0, hidden, or opacity 0.
    // Each must be brought in by undoing its own; show() alone would not reveal the water, which
    // has no size yet.
    props.waterInPan = place(stove, {.image = "water-in-pan.png", .at = {436, 229}, .scale = 0});
    props.flourInPan = place(stove, {.image = "flour.png", .at = {427, 225}, .hidden = true});
    props.oilInPan = place(stove, {.image = "oil.png", .at = {436, 221}, .scale = 0});
    props.mix = place(stove, {.image = "mix-Ani-1.png", .at = {430, 220}, .opacity = 0});
    props.stoveLabel = stove->add<Label>("0:1", Font{"arial.ttf", 30}, kWhite, Size{720, 80});
    arrange(props.stoveLabel, {.at = {772, 73}, .z = 10, .hidden = true});
    for (const int vegetable : kPanOrder) {
        const Vec2 at = vegetable == 0 ? Vec2{421, 246} : Vec2{445, 228};
        // Added in drawing order but stored by its index in kVegetables: the third one added is
        // number 3, pan-carrots.png, and is found at panVegetables[3].
        props.panVegetables[vegetable] =
            place(stove, {.image = std::string("pan-") + kVegetables[vegetable] + ".png", .at = at, .opacity = 0});
    }
    props.veggiesMix = place(stove, {.image = "veggies-mix-Ani-1.png", .at = {430, 220}, .hidden = true});
    // Stands exactly where the pan does, so that it can take the pan's place without a jump.
    props.readyPan = place(stove, {.image = "soup-pan_ready.png", .at = kPanAt, .hidden = true});
}

void addIngredients(Node* layer, Props& props) {
    props.waterBottle = place(layer, {"water-bottle.png", {-300, 260}});
    props.flourPacket = place(layer, {"flour-packet.png", {-300, 230}});
    props.flourSpoon = place(layer, {"flour-spoon.png", {-300, 109}});
    props.oilBottle = place(layer, {"oil-bottle.png", {-300, 234}});
    props.panSpoon = place(layer, {.image = "pan-spoon.png", .at = {-300, 186}, .rotation = kPanSpoonLying});
    // As with the pan, the order of adding sets only which plate lies over which; the array keeps
    // the order of kVegetables.
    for (const int vegetable : kPlateOrder) {
        const Vec2 at = vegetable == 0 ? Vec2{-300, 156} : Vec2{-300, 166};
        props.vegetablePlates[vegetable] = place(layer, {std::string(kVegetables[vegetable]) + "-plate.png", at});
    }
    props.soupSpoon = place(layer, {"empty-spoon.png", {-300, 180}});
}

}  // namespace

// The pointers stay good only as long as the layer's tree does. The hint hand comes last because
// the front of the juice glass shares its z of 10, and the later of the two is drawn on top.
Props buildProps(Node* layer) {
    Props props{};
    addRoom(layer, props);
    addFruitAndSandwich(layer, props);
    addJuice(layer, props);
    addMilk(layer, props);
    addBowlAndStove(layer, props);
    addIngredients(layer, props);
    props.hintHand = place<HintHand>(
        layer, {.image = "pointer-hand-dieat.png", .at = {135, 636}, .z = 10, .rotation = 90, .hidden = true});
    return props;
}

}  // namespace game::diet
