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
constexpr float kBibComes = 1;
constexpr float kBibSlides = 0.84f;
/// Where the baby's own bib is drawn, which the one let go settles onto as it fades.
constexpr Vec2 kBibOnBaby{395, 484};
// Where the working part of each is drawn: the bib's collar, and the whole tissue.
constexpr Circle kCollar{{95, 140}, 15};
constexpr Circle kWholeTissue{{70, 70}, 45};
constexpr Scrub kWipe{.opacityStep = -2};

}  // namespace

ScenePtr Eating_View::createScene() {
    return Scene::of<Eating_View>("Eating_View");
}

Eating_View::Eating_View() : Activity("EatingView", kTopBar), table(buildProps(this)) {
    for (const char* file : {"Mixture.mp3", "bottle_shake.mp3", "NFF-clock-tick.mp3"}) audio().preload(file);
    addTopBar();
    stockTools();

    table.bib->after(kBibComes, easeBackOut(moveTo(kBibSlides, kBibAt)));
    scheduleOnce(&Eating_View::Tool_In, kBibComes);
    // Its first round starts with the bib in place, so that a child who follows it at once takes the bib.
    hintDragOnceThere(table.hintHand, kBibComes + kBibSlides, {516, 325}, {323, 462}, 0.5f);
}

void Eating_View::stockTools() {
    std::vector<Row> rows = bibAndTissue();
    for (std::vector<Row> food : {milkTools(), juiceTools(), cookieTools()}) {
        std::ranges::move(food, std::back_inserter(rows));
    }
    tools.stock(table.hintHand, std::move(rows));
}

auto Eating_View::bibAndTissue() -> std::vector<Row> {
    Sprite* tissueButton = table.buttonFor(Wish::cleanFace);
    const auto dirts = table.dirts();
    return {
        row({.thumb = table.bib, .inHand = table.bib, .home = kBibAt, .end = {.drawn = kCollar}},
            Reach{.targets = {Target::spaceOf(table.neck, kNeckAsDrawn)}, .reached = then(&Eating_View::putOnBib)},
            {.way = kFlyBack,
             .voices = {kClick},
             .ridesWhereTaken = true,
             .ready = Ready::whenMarked,
             .follows = whileHeld(table.bib)}),
        // The tissue is taken by a tap on its button, and shows only once it moves. Its rub is heard from the first
        // contact on, across contacts, until the tissue leaves the hand.
        row({.thumb = tissueButton, .inHand = table.tissue, .home = kTissueAt, .end = {.drawn = kWholeTissue}},
            Rub{.targets = {dirts.begin(), dirts.end()},
                .scrub = kWipe,
                .bar = nullptr,
                .finished = std::bind_front(&Eating_View::finishWiping, this),
                .ends = RubEnds::whenRubbedOut},
            {.way = {.sound = nullptr, .seconds = 0.6f},
             .loop = "towel.mp3",
             .voices = {kClick},
             .picked = [this, tissueButton](Vec2) { answer(tissueButton); },
             .letGo = [this] { releaseTissue(); },
             .takenAt = [this, tissueButton](
                            Vec2 point) { return wantedFood == Wish::cleanFace && canPick(tissueButton, point); },
             .atHome = AtHome::outOnceMoved,
             .endsTheHint = false,
             .follows = whileHeld(tissueButton)}),
    };
}

// The tools first: a tap moves its food on to a stage whose tool the same touch must not take yet.
void Eating_View::onTouchesBegan(Vec2 point) {
    tools.pickAt(point);
    tapWantedButton(point);
    touchCookies(point);
    touchJuice(point);
    touchMilk(point);
}

void Eating_View::onTouchesMoved(Vec2 point) {
    tools.carry(point);
}

// The jar, the glass and the baked plate wait where they are let go for the next touch, unless that is out of sight.
// A tool let go short, lying in sight or on its way home, is what its step waits for again: so is its hint.
void Eating_View::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
    const Row* waiting = tools.holding();
    if (waiting && (waiting->use.endsTheHint || waiting->tool.thumb == table.plate)) table.hintHand->resume();
}

void Eating_View::onKeyReleased(Key /*key*/) {
    if (open_check == 0) audio().play("button_press.mp3");
}

Did Eating_View::putOnBib() {
    burst(this, {.effect = "Done_sparkle.plist", .sound = "Change_Sound.mp3"}, {379, 505});
    audio().play("Drop_Effectt.mp3");
    mark(table.bib, Marker::used);
    // It is seen whole as it settles, and fades only once it is behind her, in the time that its fade would end.
    constexpr float kSettle = 0.15f;
    table.bib->run(together(moveTo(kSettle, kBibOnBaby), sequence(delay(kSettle), fadeOut(0.5f - kSettle))));
    table.baby_Active2->setVisible(false);
    table.baby_Active->setVisible(true);
    // The baby's own bib shows once the one in hand has settled onto it, and that one fades out of sight behind
    // her, so that there is only ever one.
    table.baby_Active->setSlotAlpha("panel_towel", 0);
    table.baby_Active->after(kSettle, [baby = table.baby_Active, bib = table.bib] {
        baby->setSlotAlpha("panel_towel", 1);
        bib->setZ(baby->z() - 1);
    });
    Panel_Come();
    showRequest();
    return Did::done;
}

void Eating_View::finishWiping(std::size_t dirt) {
    Appreciation();
    burst(this, {.effect = "flower_right.plist", .sound = "particle.mp3"}, {402, 523});
    audio().stopAll();
    mark(table.buttonFor(Wish::cleanFace), Marker::used);
    table.dirts().at(dirt)->setOpacity(0);
    table.tissue->run(sequence(moveTo(0.5f, {608, 100}), engine::hide()));
    react(Reaction::faceClean);
}

// Every sound stops with the tissue's, as they do when the face is clean.
void Eating_View::releaseTissue() {
    audio().stopAll();
    toolReturn(table.buttonFor(Wish::cleanFace), sequence(delay(0.6f), fadeToMarker(0.5f, Marker::ready)));
}

}  // namespace game
