/*
 * Builds the feeding scene's node tree and keeps a pointer to each prop that the steps move later.
 * buildProps fills one Props from back to front: room, baby, table, the foods' tools, dirt, then
 * the unseen hit spots and the hint hand. Tools start outside the window, hidden or at zero
 * opacity, and the steps bring them in. The helpers at the end serve the tool rows: they give the
 * targets at the mouth, decide what flies home, and turn markers into opacities.
 */
#include "scenes/feeding/props.h"

namespace game::feeding {
namespace {

constexpr std::array<Vec2, 3> kCookiesParkedAt{{{-226, 294}, {-302, 320}, {-302, 274}}};
constexpr Vec2 kGlassAt{154, 343};

// Children keep their resting coordinates and only the layer is parked. The glass at x 154 in a
// layer at -1000 stands at -846, and moving the layer to {} brings it to 154.
Layer* addLayer(Node* parent, Vec2 at) {
    auto* layer = parent->add<Layer>();
    layer->setPosition(at);
    return layer;
}

// The level follows the bar's progress: pourJuice runs the glass from 0 to 100, and drinkJuice
// runs it back to 0.
ProgressBar* addLiquid(Node* vessel, const Placement& row) {
    return place<ProgressBar>(vessel, row, ProgressBar::Fills::upwards);
}

/// The four fruits at their places, in the manner of `row`.
std::array<Sprite*, 4> addFruits(Node* parent, const std::array<Vec2, 4>& places, Placement row) {
    std::array<Sprite*, 4> fruits{};
    for (int number = 1; const Vec2 at : places) {
        const std::string image = numbered("fruit_0%d.png", number);
        row.image = image;
        row.at = at;
        // Pictures count from 1 and the array from 0. Both sets of fruits are built here, so
        // fruits[i] and fruitsInJar[i] share a picture, which dropFruit needs when it swaps one
        // for the other.
        fruits[number - 1] = place(parent, row);
        ++number;
    }
    return fruits;
}

// Every mood is a whole rig at the same spot, added hidden, so changing mood means hiding one and
// showing another.
Skeleton* addMood(Node* layer, const char* animation) {
    auto* baby = place<Skeleton>(layer, {.image = "Big_Main_Character.json", .at = {403, 211}, .hidden = true},
                                 "Big_Main_Character.atlas");
    baby->setAnimation(0, animation);
    baby->setTimeScale(0.3f);
    return baby;
}

void addBaby(Node* layer, Props& props) {
    props.baby_Active2 = addMood(layer, "Active2");
    props.baby_Active = addMood(layer, "Active");
    props.baby_Happy = addMood(layer, "Happy");
    props.baby_Clapping = addMood(layer, "Claping");
    props.baby_Sad = addMood(layer, "sad");
    props.baby_Eating = addMood(layer, "Eating");
    props.baby_Drink = addMood(layer, "Drink");
    props.baby_Active2->setVisible(true);
    for (Skeleton* baby : {props.baby_Clapping, props.baby_Eating}) baby->setSlotAlpha("panel_towel", 1);
}

void addTable(Node* layer, Props& props) {
    props.diningTable = place(layer, {"eating_table.png", {384, 169}});
    props.servingSpot = hitProxy(layer, {"A_dummy_dot.png", {272, 287}});
    props.foodPanel = place(layer, {"button_panel.png", {380, -94}});
    for (int number = 1; const Vec2 target : buttonTargets) {
        // Mirrored below the window's bottom edge: target {152, 96} starts at {152, -96}. Button n
        // lands in slot n - 1, where buttonFor looks for the wish of value n.
        props.foodButtons[number - 1] = place(layer, {numbered("Eating_btn_%d.png", number), {target.x, -target.y}});
        ++number;
    }
    props.bib = place(layer, {"panel_towel.png", {1640, 332}});
    // With a width scale of 0 it cannot be seen until it is widened.
    props.thoughtCloud = place(layer, {.image = "eating_think_cloud_1.png", .at = {598, 903}, .scale = {0, 1}});
}

void addBaking(Node* layer, Props& props) {
    props.oven = place(layer, {"oven_machine.png", {1564, 377}});
    props.plateLayer = addLayer(layer, {});
    props.plateLayer->setScale(0.8f);
    props.plate = place(props.plateLayer, {"eating_plate.png", {-273, 293}});
    std::ranges::transform(kCookiesParkedAt, props.cookies.begin(), [&](Vec2 at) {
        return place(props.plateLayer, {"eating_cookie_normal.png", at});
    });
    // Added after the plate's layer, so that the plate and cookies come between the oven and its
    // door.
    props.ovenDoor = place(layer, {"oven_close_door.png", {1564, 362}});

    Layer* clock = props.clockLayer = addLayer(layer, kParkedLeft);
    place(clock, {"watch.png", {163, 351}});
    props.clockHourHand = place(clock, {.image = "watch_stick_1.png", .at = {155, 355}, .anchor = {0, 0.5f}});
    props.clockMinuteHand = place(clock, {.image = "watch_stick_2.png", .at = {166, 355}, .anchor = {0.5f, 0.2f}});
    props.clockMinuteHand->setFlippedY(true);
}

void addJuicing(Node* layer, Props& props) {
    Layer* juicer = props.juicerLayer = addLayer(layer, kParkedRight);
    place(juicer, {"Juicer_Mixer_bdy.png", {558, 396}});
    props.mixerAnim = place(juicer, {.image = "fruit_mixer_ani_01.png", .at = {544, 469}, .opacity = 0});
    props.mixerDown = place(juicer, {"Juicer_Mixer_down.png", {559, 395}});
    props.juicerTopPart = place(juicer, {"Juicer_juice_top_part.png", {542, 535}});
    // The same place as kJarAt in the juice steps, where the jar flies home; change both together.
    props.mixerGlass = place(juicer, {.image = "Mixer_glass.png", .at = {562, 477}, .hidden = true});
    props.juicerUp = place(juicer, {"Juicer_up.png", {560, 390}});
    // Placed and scaled as dropFruit leaves the real fruits, at 0.7 on the same targets, so the
    // swap does not show. They precede the lid, which must cover them.
    props.fruitsInJar = addFruits(juicer, fruitJuicerTargets, {.scale = 0.7f, .hidden = true});
    props.juicerLid = place(juicer, {"Juicer_Top.png", kLidAt});
    props.mixerSwitch = place(juicer, {"Juicer_Mixer_off_button.png", {546, 295}});

    Layer* bowl = props.bowlLayer = addLayer(layer, kParkedLeft);
    props.bowlBack = place(bowl, {"bowl_back.png", {182, 315}});
    props.fruits = addFruits(bowl, kFruitsAt, {});
    props.bowlTop = place(bowl, {"bowl_top.png", {182, 315}});

    Layer* glass = props.glassLayer = addLayer(layer, kParkedLeft);
    props.glassBack = place(glass, {"glass_back.png", kGlassAt});
    props.glassFill = addLiquid(glass, {"glass_juice.png", kGlassAt});
    place(glass, {"glass_top.png", kGlassAt});
    place(glass, {"straw-half.png", kGlassAt});
    // On the scene's layer, not the glass's, so its place is where the glass stands once its layer
    // has slid to {}.
    props.juicePour = place(layer, {.image = "juice_ani_04.png", .at = {248, 501}, .hidden = true});
}

void addMilk(Node* layer, Props& props) {
    Layer* bottle = props.milkLayer = addLayer(layer, kParkedLeft);
    props.bottleEmpty = place(bottle, {"milk_bottle_empty.png", kBottleAt});
    props.bottleCap = place(bottle, {"milk_bottle_top.png", kBottleAt});
    props.waterFill = addLiquid(bottle, {"milk_bottle_water.png", kBottleAt});
    props.milkFill = addLiquid(bottle, {"milk_bottle_milk.png", kBottleAt});

    // These wait 1000 to the right: 1530 becomes 530 when openCap slides the water in. The pours
    // below are also outside the bottle's layer, which rests at {0, 20}, so moving that resting
    // place means moving them too.
    props.waterBottle = place(layer, {"water_bottle.png", {1530, 317}});
    props.powderBox = place(layer, {"milk_powder_panel.png", {1540, 343}});
    props.waterPour = place(layer, {.image = "water_ani_00.png", .at = {256, 513}, .hidden = true});
    props.powderPour = place(layer, {.image = "milk_powder_ani_08.png", .at = {218, 541}, .hidden = true});
}

void addCleaning(Node* layer, Props& props) {
    // Transparent rather than hidden, since a fade such as drinkJuice's raises opacity alone.
    props.milkDirt = place(layer, {.image = "MILK_dirt.png", .at = {407, 574}, .opacity = 0});
    props.juiceDirt = place(layer, {.image = "juice_dirt.png", .at = {392, 568}, .opacity = 0});
    props.cookieDirt = place(layer, {.image = "cookie_dirt.png", .at = {388, 577}, .opacity = 0});
    props.tissue = place(layer, {.image = "tissue_use.png", .at = kTissueAt, .hidden = true});
}

}  // namespace

Props buildProps(Node* layer) {
    Props props{};
    place(layer, {"EAtting_view_bg.png", kScreenCentre});
    addBaby(layer, props);
    addTable(layer, props);
    addBaking(layer, props);
    addJuicing(layer, props);
    addMilk(layer, props);
    addCleaning(layer, props);
    props.touchProxy = hitProxy(layer, {"eating_cookie_normal.png", kTouchProxyAt});
    props.mouth = hitProxy(layer, {"A_dummy_dot.png", {395, 565}});
    props.neck = hitProxy(layer, {"A_dummy_dot.png", {404, 481}});
    props.hintHand = place<HintHand>(layer, {"pointer_hand.png"});
    return props;
}

std::vector<Target> Props::mouthDrawn() const {
    std::vector<Target> drawn;
    // All seven moods are listed, not just the one showing, because the mood can change after a
    // tool's row has taken these targets.
    for (const Skeleton* mood : moods()) {
        drawn.push_back(Target::slotOf(mood, "mouth", {mouth->position(), kMouthRadius}));
    }
    return drawn;
}

void carry(Node* rider, Vec2 to) {
    // Cancelled first, or a flight still running would go on moving the rider away from the
    // finger.
    cancelReturn(rider);
    rider->setPosition(to);
}

bool isOutOfSight(const Node* thing) {
    constexpr Rect kWindow{0, 0, kDesignSize.width, kDesignSize.height};
    return !kWindow.contains(thing->screenBox());
}

bool goesHomeWhenReleased(const Node* morsel) {
    // A picked morsel goes home from anywhere; one that merely followed is not marked held, so
    // only the second test can send it back.
    return isHeld(morsel) || isOutOfSight(morsel);
}

Action fadeToMarker(float seconds, Marker marker) {
    // A marker is an opacity value, so the prop bears it once the fade ends. In bottleSettles that
    // is 0.6 + 0.1 = 0.7 seconds after the start, and until then the cap cannot be taken.
    return fadeTo(seconds, static_cast<std::uint8_t>(marker));
}

}  // namespace game::feeding
