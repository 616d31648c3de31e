#include "scenes/feeding/eating_view.h"

#include "engine/engine.h"
#include "scenes/feeding/hints.h"

namespace game {

using namespace feeding;

namespace {

using Glide = TopBarButton::Glide;

// The buttons glide in from the left, and Next from the right with no width until the end.
constexpr TopBarRules kTopBar{
    .nextLevel = 8,
    .buttons = {{TopButton::moreGames, {"more-games.png", {-200, 960}}, Glide{.to = {156, 960}}},
                {TopButton::exit, {"level.png", {-200, 960}}, Glide{.to = {62, 960}, .delay = 0.3f}},
                {TopButton::next,
                 {.image = "next.png", .at = {1950, 960}, .scale = {0, 1}},
                 Glide{.to = {356, 960}, .delay = 0.3f}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {256, 960}}}},
    .exitSound = "button_press.mp3",
    .moreGamesSound = "button_press.mp3",
    .exitSoundsBeforePopUp = true};

constexpr Vec2 kBibAt{597, 332};
/// Where the baby's own bib is drawn, which the one let go settles onto as it fades.
constexpr Vec2 kBibOnBaby{395, 484};
constexpr Rect kNeck{389, 466, 30, 30};
constexpr Scrub kWipe{.opacityStep = -2};

}  // namespace

ScenePtr Eating_View::createScene() {
    return Scene::of<Eating_View>("Eating_View");
}

Eating_View::Eating_View() : Activity("EatingView", kTopBar), table(buildProps(this)) {
    for (const char* file : {"Mixture.mp3", "bottle_shake.mp3", "NFF-clock-tick.mp3"}) audio().preload(file);
    addTopBar();

    table.bib->after(1, easeBackOut(moveTo(0.84f, kBibAt)));
    scheduleOnce(&Eating_View::Tool_In, 1);
    hintDrag(table.hintHand, {516, 325}, {323, 462}, 0.5f);
    table.hintHand->after(1, engine::show());
}

void Eating_View::onTouchesBegan(Vec2 point) {
    if (canPick(table.bib, point)) pickUp(table.bib);
    tapWantedButton(point);
    touchCookies(point);
    touchJuice(point);
    touchMilk(point);
}

void Eating_View::onTouchesMoved(Vec2 point) {
    if (isHeld(table.buttonFor(Wish::cleanFace))) dragTissue(point);
    if (isHeld(table.bib)) dragBib(point);
    if (isHeld(table.touchProxy)) dragPlateToOven(point);
    if (opacityMarker(table.touchProxy) == kPlateComingOut) dragPlateToTable(point);
    if (heldCookie) dragCookie(point);
    if (heldFruit) dragFruit(point);
    if (isHeld(table.mixerGlass)) dragJar(point);
    if (isHeld(table.glassBack)) dragGlass(point);
    if (isHeld(table.waterBottle)) dragWater(point);
    if (isHeld(table.powderBox)) dragPowder(point);
    if (opacityMarker(table.bottleCap) == kBottleHeld) dragBottle(point);
}

// The jar, the glass and the baked plate wait where they are let go for the next touch, unless that is out of sight.
void Eating_View::onTouchesEnded(Vec2 /*point*/) {
    if (isHeld(table.bib)) flyHome(table.bib, kBibAt);
    if (isHeld(table.touchProxy)) releasePlate();
    if (isHeld(table.waterBottle)) flyHome(table.waterBottle, {530, 325});
    if (isHeld(table.powderBox)) flyHome(table.powderBox, {540, 343});
    if (opacityMarker(table.bottleCap) == kBottleHeld) releaseBottle();
    if (heldCookie) releaseCookie();
    if (heldFruit) releaseFruit();
    if (isHeld(table.buttonFor(Wish::cleanFace))) releaseTissue();
    if (isHeld(table.mixerGlass) && isOutOfSight(table.mixerGlass)) releaseJar();
    if (isHeld(table.glassBack) && isOutOfSight(table.glassBack)) releaseGlass();
    if (opacityMarker(table.touchProxy) == kPlateComingOut && isOutOfSight(table.plate)) releaseBakedPlate();
}

void Eating_View::onKeyReleased(Key /*key*/) {
    if (open_check == 0) audio().play("button_press.mp3");
}

void Eating_View::pickUp(Sprite* tool, Marker held) {
    audio().play("button_touch.mp3");
    table.hintHand->dismiss();
    mark(tool, held);
}

void Eating_View::flyHome(Sprite* tool, Vec2 home) {
    audio().play("tool_fly_back.mp3");
    toolReturn(tool, sequence(moveTo(0.6f, home), fadeToMarker(0.1f, Marker::ready)));
}

void Eating_View::dragBib(Vec2 point) {
    carry(table.bib, point);
    if (!table.bib->meets(kNeck)) return;

    burst(this, {.effect = "Done_sparkle.plist", .sound = "Change_Sound.mp3"}, {379, 505});
    audio().play("Drop_Effectt.mp3");
    mark(table.bib, Marker::used);
    table.bib->run(together(moveTo(0.15f, kBibOnBaby), fadeOut(0.5f)));
    table.baby_Active2->setVisible(false);
    table.baby_Active->setVisible(true);
    // The baby's own bib shows once the one in hand has settled onto it, so that there is only ever one.
    table.baby_Active->setSlotAlpha("panel_towel", 0);
    table.baby_Active->after(0.15f, [baby = table.baby_Active] { baby->setSlotAlpha("panel_towel", 1); });
    Panel_Come();
    showRequest();
}

void Eating_View::dragTissue(Vec2 point) {
    cancelReturn(table.buttonFor(Wish::cleanFace));
    carry(table.tissue, point);
    table.tissue->setVisible(true);

    for (Sprite* dirt : {table.milkDirt, table.juiceDirt, table.cookieDirt}) {
        if (dirt->opacity() == 0 || !table.tissue->meets(dirt)) continue;
        if (!std::exchange(rubSoundOn, true)) audio().playLoop("towel.mp3");
        // Dirt that has only begun to fade in is faint, not clean.
        if (!scrubProgress(dirt, nullptr, kWipe) && dirt->actionCount() == 0) finishWiping(dirt);
    }
}

void Eating_View::finishWiping(Sprite* dirt) {
    Appreciation();
    burst(this, {.effect = "flower_right.plist", .sound = "particle.mp3"}, {402, 523});
    audio().stopAll();
    mark(table.buttonFor(Wish::cleanFace), Marker::used);
    dirt->setOpacity(0);
    table.tissue->run(sequence(moveTo(0.5f, {608, 100}), engine::hide()));
    react(Reaction::faceClean);
}

void Eating_View::releaseTissue() {
    rubSoundOn = false;
    audio().stopAll();
    toolReturn(table.tissue, sequence(moveTo(0.6f, kTissueAt), engine::hide()));
    toolReturn(table.buttonFor(Wish::cleanFace), sequence(delay(0.6f), fadeToMarker(0.5f, Marker::ready)));
}

}  // namespace game
