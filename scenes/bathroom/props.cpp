// The layout. At equal z, what is added later is drawn on top.

#include "scenes/bathroom/bath_view.h"

namespace game {

using namespace bathroom;

namespace {

// The index is shared by a spot's liquid, counter and spray ring.
constexpr Vec2 kSpotsAt[] = {{170.4f, 649.92f}, {374.4f, 797.75f}, {531.2f, 649.92f}};
// The third sponge ring stands 70 to the right of its spot, at 601.2 instead of 531.2. The sponge
// is therefore aimed at a different point there than the spray.
constexpr Vec2 kSpongeRingsAt[] = {kSpotsAt[0], kSpotsAt[1], {601.2f, 649.92f}};
// Damage, patch and ring of a leak share one point, so moving a leak here moves the three
// together. The tube's path in kMends is separate and has to follow by hand.
constexpr Vec2 kLeaksAt[] = {{240, 379.49f}, {512.4f, 356.96f}};
// The size is deduced from the rows, while addStickerPanelAndRings indexes by kStickerCount, so
// the two must agree.
constexpr Vec2 kPanelStickersAt[] = {
    {718.8f, 719.32f}, {711.6f, 641.8f}, {716.4f, 555.27f}, {722.4f, 471.44f}, {728.4f, 394.82f},
};
constexpr Vec2 kFloorAt{381.95f, 181.18f};
constexpr Vec2 kTubAt{453.6f, 409.15f};
constexpr Vec2 kBasketAt{687.6f, 22.54f};
// The tube's tick, for example, lands at (87.6 + 20, 656.23 - 20) = (107.6, 636.23).
constexpr Vec2 kTickOffset{20, -20};

// The layers rise from the panel through the popup and the tool column to the tool in the hand.
// Sticker copies are also placed at 5, and being added later they lie over the panel.
constexpr int kPanelZ = 5;
constexpr int kPopupZ = 10;
constexpr int kColumnZ = 20;
constexpr int kInHandZ = 25;

}  // namespace

// The sprites are added kind by kind and not spot by spot, so at equal z a ring is drawn over the
// liquid of a neighbouring spot too.
void Bath_View::addWall() {
    room.wallDirt = place(this, {"wall_dast.png", {444, 733.75f}});
    auto& spots = room.wallSpots;
    // Below 11 a liquid would count as wiped away.
    for (std::size_t k = 0; k < spots.size(); ++k) {
        // Spraying adds 2 a stroke, so 82 strokes raise a liquid to 11 + 164 = 175, well within
        // 255. Cheering the spot then sets it to full.
        spots[k].liquid = place(this, {.image = "wall_sprey_liquid.png", .at = kSpotsAt[k], .opacity = 11});
    }
    // Spraying makes the liquid more visible while the work counts down, so the countdown needs a
    // sprite of its own.
    for (std::size_t k = 0; k < spots.size(); ++k) spots[k].counter = addProxy(this, kSpotsAt[k], 3.2f);
    for (std::size_t k = 0; k < spots.size(); ++k) spots[k].sprayRing = addRing(this, kSpotsAt[k]);
    for (std::size_t k = 0; k < spots.size(); ++k) spots[k].spongeRing = addRing(this, kSpongeRingsAt[k]);
}

// The order here is the order of drawing: floor, tub, water, front, grime, then the leaks with
// their patches over the damage.
void Bath_View::addFloorAndTub() {
    room.floorMess = place(this, {"Mass_clean.png", kFloorAt});
    room.floorWater = place(this, {.image = "floor_water.png", .at = kFloorAt, .opacity = 0});

    room.tubLayers.body = place(this, {"tub_shadow1.png", kTubAt});
    place(this, {"tub_shadow2.png", kTubAt});
    // Lies between the body and the front, so the front covers its edge when fitPipe grows it from
    // scale 0 to 1.
    room.tubLayers.water = place(this, {.image = "tub_shadow3.png", .at = {386.4f, 440.79f}, .scale = 0});
    room.tubLayers.front = place(this, {"tub_shadow5.png", kTubAt});
    room.tubLayers.grime = place(this, {"tub_grime.png", kTubAt});
    room.leaks[0].damage = place(this, {"damage_1.png", kLeaksAt[0]});
    room.leaks[1].damage = place(this, {"damage_2.png", kLeaksAt[1]});
    // Transparent until mendLeak fades it in over the damage.
    room.leaks[0].patch = place(this, {.image = "tube_use_01.png", .at = kLeaksAt[0], .opacity = 0});
    room.leaks[1].patch = place(this, {.image = "tube_use_02.png", .at = kLeaksAt[1], .opacity = 0});

    place(this, {"sunlight.png", kScreenCentre});
    room.showerButton = place(this, {"shower_button.png", {694.8f, 900.51f}});
    // `water` is a reference, so the assignment fills the array itself. The zero belongs to the
    // pattern and is no padding: the tenth picture is water_010.png.
    for (int number = 1; Sprite * &water : room.showerWater) {
        water = placeHidden(this, {numbered("water_0%d.png", number++), kScreenCentre, 49});
    }
}

void Bath_View::addStickerPanelAndRings() {
    // Panel, stickers and button start one kRight aside, and slideStickerPanel brings them to the
    // places written here. A piece added to the panel needs the same shift and the same slide.
    room.stickerPanel = place(this, {"Layer-317.png", Vec2{692.4f, 555.27f} + kRight, kPanelZ});
    for (std::size_t k = 0; k < kStickerCount; ++k) {
        const std::string image = numbered("panel_sticker_0%d.png", static_cast<int>(k) + 1);
        room.panelStickers[k] = place(this, {image, kPanelStickersAt[k] + kRight, kPanelZ});
    }
    room.doneButton = place(this, {"done.png", Vec2{692.4f, 306.48f} + kRight, kPanelZ});

    // Mending is the first job, so these rings show from the start, while the pipe's ring waits
    // for finishTub.
    for (std::size_t k = 0; k < kLeakCount; ++k) room.leaks[k].ring = addRing(this, kLeaksAt[k], /*hidden=*/false);
    room.pipeRing = addRing(this, {646.8f, 512.9f});
}

void Bath_View::addTools() {
    room.tube.button = place(this, {"fix_tube_button.png", kTubeHome, kColumnZ});
    room.stickerButton = place(this, {"sticker_button.png", kStickerHome, kColumnZ});
    room.broom.button = place(this, {"dust_broom.png", kBroomHome, kColumnZ});
    room.waterBroom.button = place(this, {"water_broom_button.png", kWaterBroomHome, kColumnZ});
    room.tube.tick = addTick(this, kTubeHome + kTickOffset, kColumnZ);
    room.stickerTick = addTick(this, kStickerHome + kTickOffset, kColumnZ);
    room.broom.tick = addTick(this, kBroomHome + kTickOffset, kColumnZ);
    room.waterBroom.tick = addTick(this, kWaterBroomHome + kTickOffset, kColumnZ);

    // The spray and the sponge share their homes with the sticker button and the broom, so they
    // wait to the left until those places are free.
    room.spray.button = place(this, {"sprey_button.png", kSprayHome + kLeft, kColumnZ});
    room.sponge.button = place(this, {"greensponge_button.png", kSpongeHome + kLeft, kColumnZ});
    // The ticks are placed at the homes without the shift, since they are shown when the buttons
    // already stand there.
    room.spray.tick = addTick(this, kSprayHome + kTickOffset, kColumnZ);
    room.sponge.tick = addTick(this, kSpongeHome + kTickOffset, kColumnZ);

    constexpr Vec2 kSprayGrip{0.5f, 0.7f};
    room.tube.inHand = placeHidden(this, {"fix_tube.png", kTubeHome, kInHandZ});
    room.broom.inHand = placeHidden(this, {"broom.png", kBroomHome, kInHandZ});
    room.waterBroom.inHand = placeHidden(this, {"water_broom.png", kWaterBroomHome, kInHandZ});
    room.spray.inHand =
        placeHidden(this, {.image = "sprey_1.png", .at = kSprayHome, .z = kInHandZ, .anchor = kSprayGrip});
    // Place, z and anchor match the sprite above, so the picture does not jump when the two are
    // shown by turns.
    room.sprayPuff = placeHidden(this, {.image = "sprey_2.png", .at = kSprayHome, .z = kInHandZ, .anchor = kSprayGrip});
    room.spongeBubbles = place<Particles>(this, {.image = "BrushBubble.plist", .at = kSpongeHome, .hidden = true});
    room.sponge.inHand = placeHidden(this, {"Green_sponge1.png", kSpongeHome + kLeft, kInHandZ});

    // An anchor within the picture. Inside this function it hides the kPipeGrip of props.h, which
    // is an offset from the finger.
    constexpr Vec2 kPipeGrip{0.15f, 0.15f};
    room.pipeButton = place(this, {"panel_water_paip.png", kPipeHome + kRight});
    room.pipePieces.loose =
        placeHidden(this, {.image = "panel_water_paip_01.png", .at = kPipeHome, .anchor = kPipeGrip});
    room.pipePieces.fitted =
        placeHidden(this, {.image = "panel_water_paip_02.png", .at = {652.8f, 273.13f}, .anchor = kPipeGrip});
}

void Bath_View::addToys() {
    constexpr Vec2 kBasketFoot{0.5f, 0.1f};
    // Back and toys share z 1, with the toys added later, and the front is at 6. A toy at its
    // starting z is thus drawn between the two halves.
    room.toyBasketBack =
        place(this, {.image = "back_toy_basket.png", .at = kBasketAt + kRight, .z = 1, .anchor = kBasketFoot});
    for (std::size_t k = 0; k < kToyCount; ++k) {
        const std::string image = numbered("toy_0%d.png", static_cast<int>(k) + 1);
        const auto& [at, scale] = kToyPlaces[k];
        // The anchor puts `at` in the middle of the toy's right edge, not at its centre.
        room.toys[k] = place(this, {.image = image, .at = at, .z = 1, .scale = scale, .anchor = {1, 0.5f}});
    }
    room.toyBasketFront =
        place(this, {.image = "top_toy_basket.png", .at = kBasketAt + kRight, .z = 6, .anchor = kBasketFoot});
}

// What openTub scales up starts at scale 0, and what it slides up starts one kDown below its home.
void Bath_View::addTubPopup() {
    room.tubPopupBackground = placeHidden(this, {"deckey_clean_bg.png", kScreenCentre, kPopupZ});
    room.tubPopup = place(this, {.image = "popup_tub.png", .at = kScreenCentre, .z = kPopupZ, .scale = 0});
    room.tubDirt = place(this, {.image = "tub_mass.png", .at = {374.4f, 471.44f}, .z = kPopupZ, .scale = 0});
    room.liquidBar =
        place<ProgressBar>(this, {"use_liquid.png", {375.6f, 505.69f}, kPopupZ}, ProgressBar::Fills::rightwards);
    room.tubToolPanel = place(this, {"tool_panel.png", Vec2{384, 30.65f} + kDown, kPopupZ});
    room.liquidBottle = place(
        this, {.image = "tub_liquid_bottle.png", .at = kBottleHome + kDown, .z = kPopupZ, .rotation = kBottleUpright});
    room.tubSponge = place(this, {"tub_use_sponge.png", kTubSpongeHome + kDown, kPopupZ});
    // Both ticks stand 10 left of and 50 below their tool's home. Their z of 12 keeps them over
    // the sponge, which pickTubSponge raises to 11.
    room.tubTicks.bottle = addTick(this, {297.2f, 40}, 12, 0.8f);
    room.tubTicks.sponge = addTick(this, {465.2f, 15}, 12, 0.8f);
}

void Bath_View::addProxiesAndBars() {
    addProgressBack();
    // Looping over addresses stores the bars in `room` itself. The tube is left out because its
    // work is a Reach, which is given no bar. Rows that use a bar copy its pointer, so they must
    // be built after this.
    for (ColumnTool* tool : {&room.broom, &room.waterBroom, &room.spray, &room.sponge}) tool->bar = addBar(this);
    room.tubSpongeBar = addBar(this);
}

}  // namespace game
