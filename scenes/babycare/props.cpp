/*
 * Builds the sprites, skeletons, particles and touch proxies of the level on one layer and stores
 * them in Props, through which the steps move and show them. addPages lays out the two pages, and
 * addPlaythings the pop-up, pointers, buttons, tools and proxies. Much of it starts out of sight:
 * hidden, transparent, without height, or parked one slide away. What is listed in pages moves as
 * one when the page turns, so a part belonging to a page must be added to that list.
 */
#include "scenes/babycare/props.h"

#include "scenes/common/chores.h"

namespace game::babycare {
namespace {

// One page to the right of the screen; the page turn moves it by the same width to kScreenCentre.
constexpr Vec2 kMassagePageCentre = kScreenCentre + kPageWidth;
constexpr Vec2 kProxyParking{3384, 54.08f};
// The feather's tip proxy starts at this point too.
constexpr Vec2 kFeetOilTargetAt{606, 264.11f};
// From the top down, the order in which the rows of choices are written.
constexpr std::array kPanelDiaperHeights{634.59f, 554.37f, 477.75f, 397.52f, 320.0f};

/// Places a thing that one slide from that side will bring to the row's point.
Sprite* park(Node* layer, Vec2 side, Placement row) {
    // The row is a copy, so the caller's placement stays as it was. With kLeft, a button meant for
    // x 72 starts one slide to the left of it, and a slide by kRight brings it to 72.
    row.at += side;
    return place(layer, row);
}

// The hand sways from the start, even while hidden. Each round of 1 s adds up to no movement, so
// it does not drift from its point before it is shown.
Sprite* addSmallHand(Node* layer, Vec2 at) {
    Sprite* hand = placeHidden(layer, {.image = "Hand_Indicator.png", .at = at, .scale = 0.5f, .rotation = -135});
    hand->run(forever(moveBy(0.5f, {20, 20}), moveBy(0.5f, {-20, -20})));
    return hand;
}

// Starts transparent, since the feet fade in together with the pop-up, and plays at half speed.
Skeleton* addFoot(Node* layer, Vec2 at, Scale scale) {
    auto* foot =
        place<Skeleton>(layer, {.image = "baby_bath.json", .at = at, .scale = scale, .opacity = 0}, "baby_bath.atlas");
    foot->setTimeScale(0.5f);
    return foot;
}

// The numbers 2 to 9 give eight names, as many as the array holds. The transform writes through a
// plain iterator and checks no bounds, so a longer range needs a larger array. The first picture,
// "oil_ani_01.png", is the still bottle.
std::array<Sprite*, 8> addPourFrames(Node* layer) {
    std::array<Sprite*, 8> pour{};
    std::ranges::transform(frames("oil_ani_0%d.png", 2, 9), pour.begin(), [layer](const std::string& frame) {
        return placeHidden(layer, {frame, kPourAt});
    });
    return pour;
}

void addFeetPopup(Node* layer, Props& props) {
    props.feetPopup = place(layer, {.image = "Baby_leg_massage_popup.png", .at = kScreenCentre, .opacity = 0});
    // The negative width mirrors the one foot skeleton to make the left foot.
    props.leftFootSkeleton = addFoot(layer, {218.11f, 151.22f}, {-1, 1});
    props.rightFootSkeleton = addFoot(layer, {543.74f, 168.88f}, 1);
    // Any fainter, and a spot would count as wiped clean.
    props.feetDust = {
        place(layer, {.image = "feet_dust_01.png", .at = {193.2f, 324.51f}, .opacity = 11}),
        place(layer, {.image = "feet_dust_02.png", .at = {576, 455.77f}, .opacity = 11}),
        place(layer, {.image = "feet_dust_03.png", .at = {624, 338.93f}, .opacity = 11}),
    };
}

void addPointers(Node* layer, Props& props) {
    props.targetRing = addRing(layer, {408, 255.32f});
    // In the order of feetDust, because clearSpots hides the hand with the same index as the spot.
    props.dustHands = {addSmallHand(layer, {254.4f, 393.01f}), addSmallHand(layer, {603.6f, 548.96f}),
                       addSmallHand(layer, {675.6f, 374.99f})};
    // The left foot first, as in footTargets and featherRings.
    props.footHands = {addSmallHand(layer, {285.6f, 538.14f}), addSmallHand(layer, {667.2f, 514.7f})};
    props.featherRings = {addRing(layer, {189.6f, 351.55f}), addRing(layer, {588, 351.55f})};
}

// The buttons are parked to the side they come from, but the ticks stand hidden or shown at their
// final points, 20 to the right of and 20 below their buttons: powder at 72, 692.28 has its tick
// at 92, 672.28. Their order is that of the steps: powder, diaper, nose, oil, planes.
void addButtons(Node* layer, Props& props) {
    props.powderButton = park(layer, kLeft, {"powder_button.png", {72, 692.28f}});
    props.diaperButton = park(layer, kLeft, {"daiper_button.png", {72, 552.28f}});
    props.tissueButton = park(layer, kLeft, {"tissue_paper.png", {72, 412.28f}});
    props.oilButton = park(layer, kLeft, {"oil_button.png", {72, 272.28f}});

    props.diaperPanel =
        park(layer, kRight, {.image = "care_panel.png", .at = {670.8f, 493.07f}, .scale = {1.2f, 1.1f}});
    const auto diapers = frames("panel_daiper_0%d.png", 1, 5);
    // The five pictures, the five heights and the five places in panelDiapers go together by
    // index; another picture needs another height.
    for (std::size_t i = 0; i < diapers.size(); ++i) {
        props.panelDiapers[i] = park(layer, kRight, {diapers[i], {699.6f, kPanelDiaperHeights[i]}});
    }
    props.doneButton = park(layer, kRight, {"done.png", {612, 256}});

    props.planeButton = park(layer, kLeft, {"plan_button.png", {72, 512}});
    props.toolTicks = {addTick(layer, {92, 672.28f}), addTick(layer, {92, 532.28f}), addTick(layer, {92, 392.28f}),
                       addTick(layer, {92, 252.28f}), addTick(layer, {92, 492})};
}

// All of it waits below the screen until the second sock is off. Each button stands at the home of
// its tool, so a tool that is put back ends up on its own button.
void addFeetPanel(Node* layer, Props& props) {
    const auto button = [layer](std::string_view image, Vec2 at) {
        return park(layer, kDown, {.image = image, .at = at, .scale = 0.95f});
    };
    props.feetPanel = park(layer, kDown, {"feet_massage_panel.png", {384, 54.99f}});
    props.tissueBoxButton = button("tissue_box_panel.png", kFeetTissueHome);
    props.feetOilButton = button("oil_bottle_panel.png", kFeetOilHome);
    props.featherButton = button("panel_feather.png", kFeatherHome);
    props.feetTicks = {addTick(layer, {179.6f, 28.68f}), addTick(layer, {381.2f, 25.97f}),
                       addTick(layer, {575.6f, 25.07f})};
}

void addTools(Node* layer, Props& props) {
    props.powderTool = placeHidden(layer, {.image = "powder_use.png", .at = kPowderHome, .rotation = 80});
    props.powderParticles =
        place<Particles>(layer, {.image = "Powder_Par.plist", .at = {367.2f, 324.73f}, .hidden = true});
    props.noseTissue = placeHidden(layer, {"tissu.png", kNoseTissueHome});

    // Belongs to the page, so the page turn brings it to kPalmAt. The oily hand already waits
    // there, hidden, and the swap after the pouring happens on the spot.
    props.oilPalm = place(layer, {"oil_hand1.png", kPalmAt + kPageWidth});
    props.pages.push_back(props.oilPalm);
    props.oilyHand = placeHidden(layer, {"oil_hand2.png", kPalmAt});
    // Has no size until pourOil lets it grow.
    props.palmOil = place(layer, {.image = "hand_oil.png", .at = kPalmAt, .scale = 0});
    props.oilBottle = placeHidden(layer, {"oil_ani_01.png", kOilHome});
    props.oilPourFrames = addPourFrames(layer);

    props.feetTissue = placeHidden(layer, {"tissu.png", kFeetTissueHome});
    // No page turn brings this palm, so it is parked, and finishFeetTissue slides it in.
    props.feetOilPalm = park(layer, kRight, {"oil_hand1.png", kPalmAt});
    props.feetOilyHand = placeHidden(layer, {"oil_hand2.png", kPalmAt});
    props.feetPalmOil = place(layer, {.image = "hand_oil.png", .at = kPalmAt, .scale = 0});
    props.feetOilBottle = placeHidden(layer, {"oil_ani_01.png", kFeetOilHome});
    props.feetOilPourFrames = addPourFrames(layer);
    // Anchored near its right end, so every position given to the feather is that of the quill,
    // with the tip to the left of it.
    props.feather = placeHidden(layer, {.image = "use_feather.png", .at = kFeatherHome, .anchor = {0.85f, 0.5f}});
}

void addProxies(Node* layer, Props& props) {
    // The left foot first: clearSpots pairs these by index with the small hands and the sparkles.
    props.footTargets = {addProxy(layer, {202.8f, 367.77f}, {4, 5}), addProxy(layer, {595.2f, 367.77f}, {4, 5})};
    props.massageProxy = addProxy(layer, kProxyParking, 0.25f);
    props.bodyTarget = addProxy(layer, {387.6f, 377.69f}, {6, 7});
    props.feetMassageProxy = addProxy(layer, kProxyParking, 0.25f);
    props.feetOilTarget = addProxy(layer, kFeetOilTargetAt, 1);
    props.featherTipProxy = addProxy(layer, kFeetOilTargetAt, 1);
}

}  // namespace

// Lays out the care page on the screen and the massage page one width to the right. Each part made
// by onPage is listed in pages; the skeleton is placed by another call and so has to be added by
// hand.
void addPages(Node* layer, Props& props) {
    const auto onPage = [&](const Placement& row) {
        Sprite* sprite = place(layer, row);
        props.pages.push_back(sprite);
        return sprite;
    };
    const auto massageLayer = [&](const std::string& part) {
        return onPage({"baby_body_massage_" + part + ".png", kMassagePageCentre});
    };

    onPage({"care_bg.png", kScreenCentre});
    massageLayer("bg");
    props.babySkeleton =
        place<Skeleton>(layer, {"Baby_care_animation.json", {402.43f, 95.18f}}, "Baby_care_animation.atlas");
    props.babySkeleton->setAnimation(0, "Normal_animation");
    props.babySkeleton->setTimeScale(0.2f);
    // No slot has the number 0, so the baby starts with all five clean diapers hidden, under the
    // separate sprite of the dirty one.
    wearDiaper(props.babySkeleton, 0);
    props.pages.push_back(props.babySkeleton);

    // Kept apart from the other layers because the steps hide it while the pop-up is open.
    props.massageBody = massageLayer("body");
    props.socks = {onPage({"shocks_left_side1.png", Vec2{304.13f, 143.54f} + kPageWidth}),
                   onPage({"shocks_left_side2.png", Vec2{433.15f, 143.54f} + kPageWidth})};
    for (const char* part : {"white_part", "lens", "face", "eyebrow"}) massageLayer(part);
    massageLayer("black_line")->setVisible(false);
    Sprite* massageEyesClosed = massageLayer("eyeclose");
    massageEyesClosed->setVisible(false);
    // The closed eyes stay hidden between blinks; a round takes 4 s, one for the blink and three
    // for the pause.
    massageEyesClosed->run(forever(blink(1, 1), delay(3)));
    massageLayer("nose");
    massageLayer("hair")->setVisible(false);

    props.noseMucus = place(layer, {.image = "nose_mas.png", .at = {415, 530}, .scale = {1, 0}, .anchor = {0.5f, 1}});
    // Not listed in pages: it has left the screen long before the page turns.
    props.dirtyDiaper = place(layer, {"use_daiper_01.png", {403.2f, 217.24f}});
    props.dirtyParticles = place<Particles>(layer, {"Dirty_Par1.plist", {402, 164.06f}});
    // flyPlanes takes these in order as level, diving and climbing. All three start beyond the
    // left edge, the last one also below the screen, from where it climbs.
    props.planes = {place(layer, {"01_Plane.png", {-74.4f, 767.1f}}), place(layer, {"02_Plane.png", {-95.2f, 858.08f}}),
                    place(layer, {"03_Plane.png", {-128.4f, -135.58f}})};
}

void addPlaythings(Node* layer, Props& props) {
    addFeetPopup(layer, props);
    addPointers(layer, props);
    addButtons(layer, props);
    addFeetPanel(layer, props);
    addTools(layer, props);
    addProxies(layer, props);
}

// Sets all five slots each time, so at most one diaper shows. Slot 3 makes "Daiper_3" visible and
// the other four transparent; 0 hides them all.
void wearDiaper(Skeleton* baby, int slot) {
    for (int each = 1; each <= 5; ++each) baby->setSlotAlpha(numbered("Daiper_%d", each), each == slot ? 1 : 0);
}

}  // namespace game::babycare
