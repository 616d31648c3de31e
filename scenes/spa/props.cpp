/*
 * Builds everything the spa shows or will show, and returns it as one struct of plain pointers and
 * sliders that the stages then work with. Nothing is created later: a thing whose turn has not
 * come is beside the screen, parked far off, hidden, fully transparent or scaled to nothing.
 * Sliders keep both their home and their waiting place, so the stages can bring them in and send
 * them off without knowing coordinates. An entrance runs under its own tag, which lets a pick cut
 * it short.
 */
#include "scenes/spa/props.h"

#include <span>

#include "app/motions.h"
#include "scenes/common/tools.h"
#include "scenes/spa/on_mother.h"

namespace game::spa {
namespace {

// Marks the entrance alone, so halt() and settle() can cancel it and leave the sprite's other
// actions running.
constexpr int kEntranceTag = 1;
constexpr float kWingsX = 1200;
// Halfway across and a tenth of the way up: the positions of the bottle and the shower mean this
// point of their pictures, not the middle.
constexpr Vec2 kByTheHandle{0.5f, 0.1f};

constexpr Vec2 kStonesOnPlate[] = {{604, 478}, {643, 469}, {625, 489}, {671, 473},
                                   {714, 483}, {674, 495}, {701, 473}, {638, 478}};
constexpr Vec2 kOilsOnPlate[] = {{490, 495}, {586, 495}, {684, 494}};

/// The row says where the tool's home is.
Slider placeInWings(Node* layer, Placement row, float wingsX = kWingsX) {
    // Home must be read before x is overwritten. The height is kept, so the slide is level: the
    // mask bowl's row at (650, 481) gives home (650, 481) and wings (1200, 481).
    const Vec2 home = row.at;
    row.at.x = wingsX;
    return {place(layer, row), home, row.at};
}

Skeleton* placeMother(Node* layer, const std::string& rig, Vec2 at, int track, const std::string& animation) {
    auto* mother = place<Skeleton>(layer, {rig + ".json", at}, rig + ".atlas");
    mother->setAnimation(track, animation);
    mother->setTimeScale(0.2f);
    return mother;
}

// The wait is inside the loop, so it spaces out every round: with a wait of 0.5 s a drop falls 20
// and is back at its start every 2.01 s.
Action dripLoop(Vec2 at, float wait) {
    return forever(delay(wait), moveTo(1.5f, at + Vec2{0, -20}), moveTo(0.01f, at), show());
}

// The number of drops drives the loop, so the places and the delays must each have at least as
// many entries. The drops move from the start but are transparent until pourJug() fades them in.
void addDrops(Node* layer, std::span<Sprite*> drops, std::span<const Vec2> places) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
        drops[i] = place(layer, {.image = "drope.png", .at = places[i], .z = 17, .opacity = 0});
        drops[i]->run(dripLoop(places[i], dripDelays[i]));
    }
}

void addWashing(Node* layer, Props& props) {
    props.maskBowl = placeInWings(layer, {"mask-bowl.png", {650, 481}});
    // Both masks lie on her from the beginning at opacity 0; painting and rinsing only change that
    // opacity.
    props.faceMask = place(layer, {.image = "face-mask.png", .at = kFaceAt, .opacity = 0});
    props.tummyMask = place(layer, {.image = "tummy-mask.png", .at = kTummyAt, .opacity = 0});
    props.maskBrush = placeInWings(layer, {"mask-brush.png", {692, 570}});
    props.shampooBottle =
        placeInWings(layer, {.image = "shampoo-bottle.png", .at = {629, 466}, .anchor = kByTheHandle});
    props.shampooBlob = place(layer, {.image = "shampoo.png", .at = {315.39f, 938.03f}, .scale = 0});
    for (std::size_t i = 0; i < props.bubbles.size(); ++i) {
        props.bubbles[i] = place(layer, {.image = "bubbles.png", .at = kBubblesAt[i], .scale = 0, .opacity = 0});
        props.bubbles[i]->run(pulse(0.7f, 1.1f));
    }
    props.shampooHand = placeInWings(layer, {"shampoo-hand.png", {654, 501}});
    props.shower = placeInWings(layer, {.image = "shower.png", .at = {644, 463}, .anchor = kByTheHandle});
}

void addProgressBar(Node* layer, Props& props) {
    // The bar's home is near the left edge, so it waits on that side, at x -200. The filling is a
    // child of the back: it travels along, and its (7, 0) is measured within the back.
    props.progressBack = placeInWings(layer, {"progress-back.png", {77, 383}}, -200);
    props.progressBar =
        place<ProgressBar>(props.progressBack.sprite, {.image = "progress-up.png", .at = {7, 0}, .anchor = {0.1f, 0}},
                           ProgressBar::Fills::upwards);
}

void addStonesAndOils(Node* layer, Props& props) {
    props.stonePlate = placeInWings(layer, {"stone-plate.png", {657, 465}, 10});
    props.stoneIndicator = place(layer, {.image = "stone-indicator.png", .at = {427, 78}, .z = 10, .hidden = true});
    for (int i = 0; i < std::ssize(props.stones); ++i) {
        // The last two lie under the others.
        props.stones[i] = placeInWings(layer, {numbered("stone-%d.png", i + 1), kStonesOnPlate[i], i < 6 ? 15 : 14});
    }

    props.oilPlate = placeInWings(layer, {"flavour-plate.png", {588, 438}, 16});
    for (int i = 0; i < std::ssize(props.oilBottles); ++i) {
        props.oilBottles[i] = placeInWings(layer, {numbered("flavour-%d-bottle.png", i + 1), kOilsOnPlate[i], 17});
        // All bottles start at height 495. This moves only the third, whose row says 494; its
        // wings remain (1200, 494), and that is where leave() takes it.
        props.oilBottles[i]->setPosition({kWingsX, 495});
    }
    for (int i = 0; i < std::ssize(props.oilPour); ++i) {
        props.oilPour[i] = place(layer, {numbered("flavour-%d-Ani-1.png", i + 1), kParked, i < 2 ? 17 : 16});
        props.oilSplash[i] =
            place(layer, {.image = numbered("flavour-%d-splash.png", i + 1), .at = {444, 85}, .z = 17, .scale = 0});
    }
    props.waterJug = placeInWings(layer, {"water-jug.png", {638, 541}, 17});
    props.jugPour = place(layer, {"water-jug-Ani-1.png", kParked, 17});
}

void addDrying(Node* layer, Props& props) {
    addDrops(layer, props.bodyDrops, kBodyDropsAt);
    addDrops(layer, props.hairDrops, kHairDropsAt);
    props.towel = placeInWings(layer, {"towel-btn.png", {648, 484}, 17});
    props.towelInUse = place(layer, {"towel-use.png", kParked, 17});
    props.dryer = placeInWings(layer, {"dryer.png", {647, 521}, 17});
}

void addDressing(Node* layer, Props& props) {
    props.motherDressed = placeMother(layer, "mom-care-and-spa-character-2", {303, 131}, 1, "animation-1");
    // Two figures of her exist from the start, and this one is hidden so that they are not seen
    // together.
    props.motherDressed->setVisible(false);
    props.motherDressed->setSlotAlpha("dress", 1);
    props.hanger = placeInWings(layer, {"bath-cloth-hanger.png", {582, 635}, 17});
}

// Particles that ride with a tool are parked until it is held. The flame and the steam have fixed
// places and are merely hidden until the steam box needs them.
void addParticles(Node* layer, Props& props) {
    props.showerWater = place<Particles>(layer, {"showerWater.plist", kParked, 50});
    props.soapBubbles = place<Particles>(layer, {"soapBubbles_new.plist", kParked, 50});
    props.fireFlame = place<Particles>(layer, {.image = "fireflame.plist", .at = {414, 80}, .z = 50, .hidden = true});
    props.spaSteam =
        place<Particles>(layer, {.image = "spaSteam_new.plist", .at = {398.5f, 485.5f}, .z = 50, .hidden = true});
    props.dryerAir = place<Particles>(layer, {"hairDryerParticles.plist", kParked, 50});
}

}  // namespace

void Slider::enter(float wait, Action meanwhile, Action then) const {
    // The slide takes one second, so enter(1, ...) arrives two seconds after the call, and `then`
    // starts no earlier.
    const Action slide = together(easeBackOut(goHome(1)), std::move(meanwhile));
    sprite->after(wait, sequence(slide, std::move(then)), kEntranceTag);
}

void Slider::halt() const {
    sprite->stopActions(kEntranceTag);
}

void Slider::settle() const {
    // The slide has to stop before the position is set, or its next step would move the tool off
    // its home again. The entrance's `then` is dropped with it.
    sprite->stopActions(kEntranceTag);
    sprite->setPosition(home);
}

Props buildProps(Node* layer) {
    Props props{};
    props.mother = placeMother(layer, "mom-care-and-spa", {311.3f, 202.65f}, 0, "mom-care-and-spa-brething");
    addWashing(layer, props);
    // Transparent rather than hidden: the tap that lights the box is tested against this sprite
    // before the fire is seen.
    props.steamFire = place(layer, {.image = "steam-fire.png", .at = {426, 77}, .opacity = 0});
    addProgressBar(layer, props);
    addStonesAndOils(layer, props);
    addDrying(layer, props);
    addDressing(layer, props);
    addParticles(layer, props);
    props.hintHand = place<HintHand>(layer, {"spa_pointer-hand.png", kParked, 17});
    return props;
}

}  // namespace game::spa
