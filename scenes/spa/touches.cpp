// Each stage has one kind of tool, which is picked, dragged, and put back at once if it is let go too soon.

#include <functional>

#include "engine/engine.h"
#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"

namespace game {

using namespace spa;

namespace {

// Every tool is back at once.
constexpr WayHome kPutBack{.sound = "tool_fly_back.mp3", .seconds = 0, .afterLoop = true};
constexpr WayHome kHungUp{.sound = nullptr, .seconds = 0};  // the dress, in silence

constexpr Scrub kPaintMask{.opacityStep = 1, .lastOpacity = 254, .barStep = 0.4};
constexpr Scrub kRinseMask{.opacityStep = -1, .lastOpacity = 1, .barStep = 0.4};
constexpr Scrub kRaiseLather{.opacityStep = 1, .lastOpacity = 249, .barStep = 0.02};
constexpr Scrub kRinseLather{.opacityStep = -2, .lastOpacity = 2, .barStep = 0.04};
constexpr Scrub kWipe{.opacityStep = -9, .lastOpacity = 10, .barStep = 0.07};
// A drop is caught once, and then drifts off.
constexpr Scrub kBlowAway{
    .opacityStep = static_cast<int>(Marker::held) - static_cast<int>(Marker::ready),
    .lastOpacity = static_cast<int>(Marker::ready),
    .barStep = 5,
};

constexpr Vec2 kShowerReach{-20, 110};
constexpr Vec2 kTowelReach{0, 80};
constexpr Vec2 kDryerNozzle{-80, 50};

}  // namespace

void Spa_view::stockTools() {
    const Props& r = room;
    const auto step = [this](auto what) { return std::bind_front(what, this); };
    const auto putAway = [this](std::optional<Hint> again = {}, float seconds = 0) {
        return [this, again, seconds] {
            putAwayCompanions();
            if (again) after(seconds, hint(*again));
        };
    };
    // Waiting and held are one stage, which changes only when the tool's work is done. A hint that a release
    // brings back is about that tool, and its pick ends it: any other tool leaves the hint alone.
    const auto rule = [&](Stage stage, const spa::Tool& tool, ToolUse use, Sprite* workingEnd = nullptr,
                          Vec2 reach = {}) {
        use.homeRotation = 0;
        if (use.scrub) use.bar = r.progressBar;
        use.hintGoesOn = !use.onLetGo;
        if (!use.onLetGo) use.onLetGo = putAway();
        if (!use.onPick) use.onPick = [&tool](Vec2) { tool.settle(); };
        return ToolRule<Stage>{
            stage, stage, {tool.sprite, tool.sprite, tool.home, {}, workingEnd, reach}, std::move(use)};
    };
    const auto brush = [&](Stage stage, Sprite* mask, Hint again) {
        return rule(stage, r.maskBrush,
                    {.way = kPutBack,
                     .loop = "brush_comb_hair1.mp3",
                     .targets = {mask},
                     .scrub = kPaintMask,
                     .afterMove = step(&Spa_view::dragBrush),
                     .onLetGo = putAway(again, 0.5f)});
    };
    const auto shower = [&](Stage stage, ToolUse use) {
        use.loop = "shower_new.mp3";
        return rule(stage, r.shower, std::move(use), r.showerProxy, kShowerReach);
    };
    // One of several that each may be the one to be taken.
    const auto choice = [&](Stage stage, const spa::Tool& tool, int& chosen, int which, void (Spa_view::*arrive)()) {
        return rule(stage, tool,
                    {.way = kPutBack,
                     .targets = {r.steamFire},
                     .onReach = [this, arrive](std::size_t) { (this->*arrive)(); },
                     .onPick =
                         [&tool, &chosen, which](Vec2) {
                             chosen = which;
                             tool.settle();
                         },
                     .marked = true});
    };
    const std::vector<Sprite*> bubbles{r.bubbles.begin(), r.bubbles.end()};

    std::vector<ToolRule<Stage>> rules{
        brush(Stage::faceMask, r.faceMask, Hint::brushToFace),
        shower(Stage::faceRinse, {.way = kPutBack,
                                  .targets = {r.faceMask},
                                  .scrub = kRinseMask,
                                  .afterMove = step(&Spa_view::dragShowerOverFace)}),
        brush(Stage::tummyMask, r.tummyMask, Hint::brushToTummy),
        shower(Stage::tummyRinse, {.way = kPutBack,
                                   .targets = {r.tummyMask},
                                   .scrub = kRinseMask,
                                   .afterMove = step(&Spa_view::dragShowerOverTummy)}),
        rule(Stage::shampoo, r.shampooBottle,
             {.way = kPutBack, .afterMove = step(&Spa_view::dragShampoo), .onLetGo = putAway(Hint::shampooToHair)}),
        rule(Stage::lather, r.shampooHand,
             {.way = kPutBack,
              .loop = "shampoo.mp3",
              .targets = bubbles,
              .scrub = kRaiseLather,
              .afterEach = step(&Spa_view::latherBubble),
              .afterMove = step(&Spa_view::dragHand)}),
        shower(Stage::hairRinse, {.way = kPutBack,
                                  .targets = bubbles,
                                  .scrub = kRinseLather,
                                  .afterEach = step(&Spa_view::rinseBubble),
                                  .afterMove = step(&Spa_view::dragShower)}),
    };
    // The stones lie on one another, and the one on top, drawn last, is taken first.
    for (int i = std::ssize(r.stones) - 1; i >= 0; --i) {
        rules.push_back(choice(Stage::stones, r.stones[i], selStone, i, &Spa_view::placeStone));
    }
    for (int i = 0; i < std::ssize(r.oilBottles); ++i) {
        rules.push_back(choice(Stage::aromaOil, r.oilBottles[i], selFlavour, i, &Spa_view::pourOil));
    }
    rules.push_back(rule(Stage::jug, r.waterJug,
                         {.way = kPutBack, .targets = {r.steamFire}, .onReach = [this](std::size_t) { pourJug(); }}));
    rules.push_back(rule(Stage::towel, r.towel,
                         {.way = kPutBack,
                          .loop = "towel_wipe.mp3",
                          .targets = {r.bodyDrops.begin(), r.bodyDrops.end()},
                          .scrub = kWipe,
                          .afterEach = step(&Spa_view::wipeDrop),
                          .afterMove = [this](Vec2) { room.towel->setVisible(false); },
                          // This is what ends the fire's crackle, before the pick is heard.
                          .beforePick = [] { audio().stopAll(); }},
                         r.towelProxy, kTowelReach));
    // The towel is carried as the cloth in use, while its folded picture waits at home.
    rules.back().tool.inHand = r.towelInUse;
    rules.push_back(rule(Stage::dryer, r.dryer,
                         {.way = kPutBack,
                          .loop = "dryer_new.mp3",
                          .targets = {r.hairDrops.begin(), r.hairDrops.end()},
                          .scrub = kBlowAway,
                          .afterEach = step(&Spa_view::dryDrop),
                          .afterMove = [this](Vec2 finger) { room.dryerAir->setPosition(finger + kDryerNozzle); }},
                         r.dryerProxy, kDryerNozzle));
    rules.push_back(rule(Stage::dress, r.hanger, {.way = kHungUp, .afterMove = step(&Spa_view::dragHanger)}));
    tools.stock(r.hintHand, std::move(rules));
}

void Spa_view::onTouchesBegan(Vec2 point) {
    if (present == Stage::steamBox && room.steamFire->contains(point)) return lightSteamBox();
    // One stone at a time lands on the embers.
    if (present == Stage::stones && stoneIsLanding) return;
    tools.pickAt(point);
}

void Spa_view::onTouchesMoved(Vec2 point) {
    tools.carry(point);
}

void Spa_view::onTouchesEnded(Vec2 /*point*/) {
    tools.letGo();
}

/// Parks whatever rides with a tool. The towel in use is parked, and the folded one shows again.
void Spa_view::putAwayCompanions() {
    room.showerWater->setPosition(kParked);
    room.soapBubbles->setPosition(kParked);
    room.towelInUse->setPosition(kParked);
    room.towel->setVisible(true);
    room.dryerAir->setPosition(kFarAway);
}

}  // namespace game
