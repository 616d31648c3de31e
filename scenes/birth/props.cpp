/*
 * Creates the nodes of the birth level in one go and hands back pointers to them in a Props.
 * Things whose turn comes later are parked 1000 points outside their place, hidden, shrunk or
 * transparent, so that a step has just to slide, show or fade them in. buildProps runs the add
 * helpers one after another on the same layer, and each adds in front of what is there, so the
 * order of the calls is also the layering among things of equal z.
 */
#include "scenes/birth/props.h"

#include "scenes/common/tools.h"

namespace game::birth {
namespace {

// The row is a copy, so the shift does not reach the caller's. The steps later slide to absolute
// places: the tray is parked at x = 148 - 1000 = -852 and comes in to kTrayAt.
Sprite* park(Node* layer, Placement row, Vec2 offset = kParkedLeft) {
    row.at += offset;
    return place(layer, row);
}

Sprite* placeHidden(Node* layer, Placement row) {
    row.hidden = true;
    return place(layer, row);
}

/// A tool whose thumb waits on the tray, at home where the thumb comes to wait.
Tool trayTool(Sprite* thumb, Sprite* inHand, Vec2 home) {
    return {.thumb = thumb, .inHand = inHand, .home = home};
}

/// A tool that is its own thumb, at home where it comes to wait.
Tool parkSingle(Node* layer, const Placement& row) {
    // Home keeps the unshifted place: the first cable is parked at {-971, 161} with its home at
    // {29, 161}. Thumb and tool in hand are one sprite here, so hiding or moving one does the same
    // to the other.
    Sprite* sprite = park(layer, row);
    return {sprite, sprite, row.at};
}

void addMother(Node* layer, Props& props) {
    props.motherInBed = place<Skeleton>(layer, {"mommy_born_view.json", {401, 1}}, "mommy_born_view.atlas");
    props.motherInBed->setTimeScale(0.1f);
    props.motherInBed->setAnimation(1, "normal_animation");
    // A braced list is evaluated from left to right, so this is also the order of drawing: the
    // baby in front of the mother, then her hand, then the blanket.
    props.birthPicture = {
        placeHidden(layer, {"mommy_chrecter.png", {420, 404}}),
        placeHidden(layer, {"baby_princess.png", {343, 350}}),
        placeHidden(layer, {"mommy_chrecter_hand.png", {420, 402}}),
        placeHidden(layer, {"blanketpng_princess.png", {403, -50}}),
    };
}

void addInstruments(Node* layer, Props& props) {
    // Added ahead of the tools, so that they lie in front of it.
    props.tray = park(layer, {"tray_princess.png", kTrayAt});
    Sprite* thermometer = park(layer, {.image = "thermometer_thumb_princess.png", .at = {154, 114}, .z = 1});
    props.thermometer = trayTool(
        thermometer, park(layer, {.image = "thermometer_use_princess.png", .at = kTrayAt, .z = 1}), {154, 114});

    props.firstCable = parkSingle(layer, {"heartbit_machine_stetascop_1_princess.png", kFirstCableAt});
    props.secondCable = parkSingle(layer, {"heartbit_machine_stetascop_2_princess.png", kSecondCableAt});
    props.machine = park(layer, {"heartbit_machine_princess.png", kMachineAt});
    props.machineScreen =
        placeHidden(layer, {.image = "S_heartbit_machine_ani_4_princess.png", .at = {76, 301}, .z = 1});

    // The thumb stands in its place from the start and is not parked. swingMonitorIn swaps it for
    // the larger monitor, which starts close by and moves to {679, 515}.
    props.monitorThumb = place(layer, {"heartbit_machine_thumb_princess.png", {729, 694}});
    props.monitor = placeHidden(layer, {"heartbit_machine_use_princess.png", {765, 710}});
    props.monitorAnimation = placeHidden(layer, {"heartbit_machine_ani_1_Melvane.png", {683, 510}});
    Sprite* stethoscope = park(layer, {"stethoscope_thumb_princess.png", {147, 84}});
    // The anchor is the middle of the top edge, so a position given to this sprite, such as the
    // one in placeStethoscope, is where its top goes.
    props.stethoscope = trayTool(
        stethoscope, park(layer, {.image = "stethoscope_use_princess.png", .at = {148, 148}, .anchor = {0.5f, 1}}),
        {147, 84});
    props.stethoscope.grip = {-50, 80};

    // The buttons are parked 10 and 11 points lower than where they end up. That does no harm, as
    // slideIn goes to kButtonAAt and kButtonBAt wherever they start.
    props.buttonA = park(layer, {"button-1_princess.png", {113, 219}});
    props.buttonB = park(layer, {"button-1_princess.png", {173, 252}});
    props.pump = park(layer, {.image = "use_1_princess.png", .at = kPumpAt, .z = 1});
}

// A tool's parked place need not match its home. The mask's thumb waits at {-840, 112} yet slides
// in to kOnTray, {164, 100}, because bringIn goes by the home.
void addTreatments(Node* layer, Props& props) {
    Sprite* mask = park(layer, {"oxygion_mask_thumb_princess.png", {160, 112}});
    props.steam = place<Particles>(
        layer, {.image = "steamaprticle.plist", .at = {434, 585}, .z = 1, .scale = 0.3f, .hidden = true});
    props.oxygenMask = trayTool(
        mask, park(layer, {.image = "oxygion_mask_use_princess.png", .at = {160, 112}, .anchor = {0, 1}}), kOnTray);
    // Held by the rim of its cup, which its picture's corner is far from.
    props.oxygenMask.grip = {-58, 132};

    Sprite* towel = park(layer, {"towel_thumb_princess.png", kTowelAt});
    // Added before the towel in hand, which therefore wipes in front of it.
    props.sweatDrop = placeHidden(layer, {"watter_drop_princess.png", kSweatDropAt});
    props.towel = trayTool(towel, park(layer, {"towel_use_princess.png", {302, 448}}), kTowelAt);

    Sprite* injection = park(layer, {"injection_thumb_princess.png", {151, 82}});
    props.injection = trayTool(injection, park(layer, {"injection_ani_1_princess.png", {243, 612}}), {151, 82});

    Sprite* jelly = park(layer, {"jell_thumb_princess.png", {164, 126}});
    // Neither parked nor hidden, but of no size and transparent. To be seen it needs both its
    // scale and its opacity raised; show() would not do.
    props.cream = place(layer, {.image = "cream_ani_1_princess.png", .at = {406, 228}, .scale = 0, .opacity = 0});
    props.jelly = trayTool(jelly, park(layer, {"jell_use_princess.png", {243, 612}}), kOnTray - Vec2{0, 10});

    Sprite* scanner = park(layer, {"thumb_scanner_princess.png", {185, 489}});
    props.scanner = trayTool(
        scanner, park(layer, {.image = "scanner_use_princess.png", .at = {185, 489}, .anchor = {0.5f, 0.8f}}), kOnTray);
    // The frame slides in from above, while its image already stands in place, unseen. The image
    // must start at opacity 0, since kScan raises it from there step by step.
    props.xRayFrame = park(layer, {"x_ray_princess.png", kXRayFrameAt}, kParkedAbove);
    props.xRayImage = place(layer, {.image = "x_ray_image_princess.png", .at = kXRayImageAt, .opacity = 0});
}

void addMedicine(Node* layer, Props& props) {
    props.bottleAnimation = park(layer, {"bottle_ani_1_princess.png", kBottleAnimationAt}, kParkedRight);
    props.bottle = park(layer, {"bottle_princess.png", kBottleAt}, kParkedRight);
    for (int pill = 0; pill < 3; ++pill) {
        // Pills count from 0 and their pictures from 1, so pills[0] is medicine_1 at {104, 97}.
        props.pills[pill] =
            park(layer, {.image = numbered("medicine_%d_princess.png", pill + 1), .at = kPillsAt[pill], .z = 1});
    }
    props.glass = parkSingle(layer, {"glass_thumb_2_princess.png", kGlassAt});
    props.drinkingGlass = placeHidden(layer, {"glass_ani_1_princess.png", {398, 497}});
}

void addCurtainAndClock(Node* layer, Props& props) {
    props.curtainBack = placeHidden(layer, {"curtain_back_princess.png", {312, 1010}});
    // Only the width starts at 0. As the anchor is the bottom right corner, scaling to 1 spreads
    // the curtain leftwards from x = 766 at full height.
    props.curtain = placeHidden(
        layer, {.image = "curtain_princess.png", .at = {766, 0}, .z = 1, .scale = {0, 1}, .anchor = {1, 0}});

    // The face, the hands and the pendulum are children of the clock, placed in its own
    // coordinates. They grow and shrink with it, so one scaleTo opens or closes the whole.
    Sprite* clock = props.clock =
        place(layer, {.image = "clock_back_princess.png", .at = kScreenCentre, .z = 1, .scale = 0});
    place(clock, {.image = "final_clock_princess.png", .at = {440.57f, 746.26f}, .z = 1});
    // The anchor is also the point a sprite turns about. It lies near one end of each hand and at
    // the top of the pendulum, so that they sweep and swing instead of spinning about their
    // middles.
    props.minuteHand =
        place(clock, {.image = "clock_h_1_princess.png", .at = {432.38f, 751.63f}, .z = 1, .anchor = {0.15f, 0.5f}});
    props.minuteHand->setFlippedX(true);
    props.hourHand =
        place(clock, {.image = "clock_h_2_princess.png", .at = {434.43f, 753.93f}, .z = 1, .anchor = {0.5f, 0.15f}});
    props.pendulum = place(clock, {.image = "clocl_l_1_princess.png", .at = kPendulumAt, .anchor = {0.8f, 1}});
    placeHidden(clock, {.image = "clocl_l_2_princess.png", .at = {4980000, 604}, .anchor = {0.8f, 1}});
    placeHidden(clock, {.image = "clocl_l_3_princess.png", .at = {4880000, 633}, .anchor = {0.8f, 1}});
}

Label* addCounter(Node* layer, Vec2 at) {
    auto* label = layer->add<Label>("0 0 0", Font{"Marker Felt.ttf", 18});
    arrange(label, {.at = at, .z = 6, .hidden = true});
    return label;
}

void addGuides(Node* layer, Props& props) {
    props.hintHand = place<HintHand>(
        layer, {.image = "hand_pointer_princess.png", .at = {361, 153}, .z = 1, .scale = 0.7f, .hidden = true});
    props.targetRing = placeHidden(layer, {.image = "circle_ring_Melvane.png", .at = {481, 266}, .z = 1});
    // In the order of kPumpPhases: the first label counts to 70, the second to 160 and the third
    // to 80.
    props.counters = {addCounter(layer, {146, 448}), addCounter(layer, {147, 424}), addCounter(layer, {147, 398})};
    props.barFrame = placeHidden(layer, {.image = "progressbar1.png", .at = {49, 530}, .z = 2});
    // A child of its frame, so it is placed within the frame and stays unseen while the frame is
    // hidden.
    props.bar = place<ProgressBar>(props.barFrame, {.image = "progressbar2.png", .at = {21.68f, 122.16f}, .z = 2},
                                   ProgressBar::Fills::upwards);
    // Serves two steps: first it lies by the pump, where its marker tells the squeezes apart, and
    // later bringIn moves it to the bottle.
    props.tapProxy = hitProxy(layer, {.image = "CloseNormal.png", .at = {322, 190}, .z = 1, .scale = 2});
}

}  // namespace

Props buildProps(Node* layer) {
    Props props{};
    addMother(layer, props);
    addInstruments(layer, props);
    addTreatments(layer, props);
    addMedicine(layer, props);
    addCurtainAndClock(layer, props);
    // Last, so that the hint hand and the ring at z 1 come in front of the other things at z 1,
    // such as the pills.
    addGuides(layer, props);
    return props;
}

}  // namespace game::birth
