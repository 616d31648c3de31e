// Every tool of every level counts only where it is drawn meeting its target: carried in from every side and circled
// 120, 90 and 60 px from it, nothing happens; brought onto it, the step is done within its count and a twentieth.

#include <cstdlib>
#include <iostream>
#include <ranges>
#include <span>
#include <sstream>
#include <string_view>

#include "engine/skeleton.h"
#include "scenes/babycare/care_view.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/birth/born_view.h"
#include "scenes/diet/dieat_view.h"
#include "scenes/feeding/eating_view.h"
#include "scenes/shopping/shopping_view.h"
#include "scenes/spa/spa_view.h"
#include "tests/support/contact.h"

namespace drive {
namespace {

using Birth = game::birth::Step;
using Care = game::babycare::Stage;

constexpr const char* kRing = "circle_ring_Melvane.png";
constexpr const char* kFirstCable = "heartbit_machine_stetascop_1_princess.png";
constexpr const char* kSecondCable = "heartbit_machine_stetascop_2_princess.png";
// Where the cables' pads are drawn, in their pictures.
constexpr Vec2 kFirstCablePad{588.0f / 620, 62.0f / 322};
constexpr Vec2 kSecondCablePad{580.0f / 620, 42.0f / 240};
// How far about its middle each pad is drawn, rim and all.
constexpr float kPadRadius = 36;

// The sprite that shows a file now, or null if none does.
const Sprite* seen(const char* file) {
    for (const engine::Node* node : nodesShowing(file)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite;
    }
    return nullptr;
}

// Level 1 tools are a thumb on the tray and a picture that the finger carries.
using Targets = std::function<std::vector<Target>()>;

Targets inkOf(const char* file) {
    return [file] { return std::vector{Target::ink(seen(file))}; };
}
Targets ringOf(const char* file) {
    return [file] { return std::vector{Target::circleOf(seen(file))}; };
}
// What the mother's rig draws in some of its slots.
Targets slotsOf(std::vector<const char*> slots) {
    return [slots] {
        for (const engine::Node* node : sceneNodes()) {
            const auto* rig = dynamic_cast<const engine::Skeleton*>(node);
            if (!rig || rig->file() != "mommy_born_view.json") continue;
            std::vector<Target> drawn;
            for (const char* slot : slots) drawn.push_back(Target::slotOf(rig, slot));
            return drawn;
        }
        throw std::runtime_error("her rig is not in the scene");
    };
}
Targets slotOf(const char* slot) {
    return slotsOf({slot});
}

ContactRow birth(const char* name, Birth waits, const char* thumb, const char* tool, const Targets& targets,
                 ContactRow row = {}) {
    row.name = name;
    row.level = 1;
    row.waits = [waits](const Play& play) { return play.screen<game::BornView>().step() == waits; };
    row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::BornView>().step()); };
    row.parts = [thumb, tool, targets](const Play&) { return ToolParts{seen(thumb), seen(tool), targets()}; };
    return row;
}

// Level 2 draws its list by chance: each row names a good of its seed's list, which waits on the page in view.
using Shop = game::Shopping_View;

// The bag's opening, in its back's picture: as wide as its front's rim, from the rim up to the back's top edge.
constexpr Rect kBagOpening = Rect::between({15, 50}, {195, 76});

ContactRow shop(const char* name, int item, std::uint64_t seed, ContactRow row = {}) {
    row.name = name;
    row.level = 2;
    row.seed = seed;
    row.countsAllOver = true;
    row.waits = [item](const Play& play) {
        const Shop& view = play.screen<Shop>();
        const auto entry = std::ranges::find(view.shoppingList(), item, &game::shopping::Entry::item);
        return entry != view.shoppingList().end() && entry->wanted && view.heldItem() == 0 &&
               view.shop().page() == game::shopping::good(item).page;
    };
    // Each purchase is paid for.
    row.stage = [](const Play&) { return game::Total_amount; };
    row.parts = [item](const Play& play) {
        const Shop& view = play.screen<Shop>();
        const Sprite* good = view.shop().item(item);
        return ToolParts{good, good, {Target::spaceOf(view.bag(), kBagOpening)}};
    };
    return row;
}

using CareProps = game::babycare::Props;

// Where the baby-care tools' working parts are drawn, in their pictures: the powder's shaker top, the oil bottle's
// mouth, the oily hand's palm and the feather's tip. A tissue works with all of it.
constexpr Vec2 kShakerTop{112.0f / 150, 138.0f / 160};
constexpr Vec2 kBottleMouth{82.0f / 164, 168.0f / 216};
constexpr Vec2 kPalm{85.0f / 180, 97.0f / 192};
constexpr Vec2 kFeatherTip{16.0f / 242, 42.0f / 88};
// The baby's body below its chin, in the massage's picture of it (from its lower left), and its feet, which their
// puppets draw, sole and toes.
constexpr Rect kBelowTheChin{0, 0, 500, 400};
std::vector<Target> feetOf(const CareProps& p) {
    // The soles first: a massage that has done both is over before it comes to the toes.
    std::vector<Target> feet;
    for (const char* slot : {"sole", "inner_toe", "outer_toe"}) {
        for (const engine::Skeleton* foot : {p.leftFootSkeleton, p.rightFootSkeleton}) {
            feet.push_back(Target::slotOf(foot, slot));
        }
    }
    return feet;
}

ContactRow care(const char* name, Care waits, const std::function<ToolParts(const CareProps&)>& parts,
                ContactRow row = {}) {
    row.name = name;
    row.level = 8;
    row.waits = [waits](const Play& play) { return play.screen<game::Care_View>().stage() == waits; };
    row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::Care_View>().stage()); };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::Care_View>().props()); };
    return row;
}

using SpaProps = game::spa::Props;
using Spa = game::spa::Stage;

ContactRow spa(const char* name, Spa waits, const std::function<ToolParts(const SpaProps&)>& parts,
               ContactRow row = {}) {
    row.name = name;
    row.level = 9;
    row.waits = [waits](const Play& play) { return play.screen<game::Spa_view>().stage() == waits; };
    // Each stone that lands is a step of its own.
    row.stage = [](const Play& play) {
        const game::Spa_view& view = play.screen<game::Spa_view>();
        const auto landed =
            std::ranges::count(view.props().stones, game::Marker::used,
                               [](const game::spa::Slider& stone) { return game::opacityMarker(stone.sprite); });
        return static_cast<int>(view.stage()) * 10 + static_cast<int>(landed);
    };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::Spa_view>().props()); };
    return row;
}

// Level 3 keeps a stage for each meal, in the order of the table's buttons.
enum Meal { fruitMeal, sandwichMeal, juiceMeal, milkMeal, soupMeal };
using Diet = game::diet::Stage;
using DietProps = game::diet::Props;

ContactRow diet(const char* name, Meal meal, Diet waits, const std::function<ToolParts(const DietProps&)>& parts,
                ContactRow row = {}) {
    row.name = name;
    row.level = 3;
    // Every kitchen prop is held to count wherever its target is drawn.
    row.countsAllOver = true;
    row.waits = [meal, waits](const Play& play) {
        return *play.screen<game::dieat_view>().meals()[meal].stage == waits;
    };
    row.stage = [meal](const Play& play) {
        return static_cast<int>(*play.screen<game::dieat_view>().meals()[meal].stage);
    };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::dieat_view>().props()); };
    return row;
}

// Her mouth, as the mother's rig draws it in level 3.
Target herMouth(const DietProps& p) {
    return Target::slotOf(p.motherSkeleton, "mouth");
}

// A straw goes into the glass by its straight end, and a soup spoon and the pan's spoon work with their bowls.
constexpr Vec2 kStrawsEnd{0.958f, 0.663f};
constexpr Vec2 kSpoonsBowl{0.2f, 0.567f};
constexpr Vec2 kPanSpoonsBowl{37.0f / 100, 97.0f / 292};

// The flour at the mouth of its packet.
constexpr Target kFlourInThePacket = Target::drawnAt({103, 312}, 40);
// What goes into the pan or the jar is for its body, left of the handle that its picture draws on its right.
constexpr Rect kPanBody = Rect::between({0, 0}, {282, 460});
constexpr Rect kJarBody = Rect::between({0, 0}, {162, 520});
// A pour falls into the pan over its opening, from as high above its rim as a bottle's pose while it pours; and into a
// glass, drawn see-through, over all of it and above its rim as high.
constexpr Rect kOverThePan = Rect::between({25, 230}, {280, 425});
constexpr Rect kOverTheGlass = Rect::between({3, 0}, {141, 382});
// A straw goes in wherever it is seen over the glass, within its outline.
constexpr Rect kInTheGlass = Rect::between({3, 0}, {141, 262});
// The jar pours by its spout, at its rim's left.
constexpr Vec2 kJarSpout{25.0f / 236, 355.0f / 520};

// A bottle that pours into the pan.
ToolParts intoThePan(const Sprite* bottle, const DietProps& p) {
    return {bottle, bottle, {Target::inkWithin(p.pan, kPanBody), Target::spaceOf(p.pan, kOverThePan)}};
}

// A prop that is its own thumb, carried to one target.
ToolParts prop(const Sprite* sprite, Target target) {
    return {sprite, sprite, {target}};
}

using Bath = game::bathroom::Step;
using BathProps = game::bathroom::Props;

/// A tool of the bathroom, whose parts the scene says.
ContactRow bathScene(const char* name, Bath waits, const std::function<ToolParts(const game::Bath_View&)>& parts,
                     ContactRow row = {}) {
    row.name = name;
    row.level = 6;
    row.countsAllOver = true;
    row.waits = [waits](const Play& play) { return play.screen<game::Bath_View>().step() == waits; };
    if (!row.stage)
        row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::Bath_View>().step()); };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::Bath_View>()); };
    return row;
}

/// A tool of the bathroom, whose parts its props say.
ContactRow bath(const char* name, Bath waits, const std::function<ToolParts(const BathProps&)>& parts,
                ContactRow row = {}) {
    return bathScene(
        name, waits, [parts](const game::Bath_View& scene) { return parts(scene.props()); }, std::move(row));
}

// The basket's opening, in its front's picture: from end to end of its rim, and from the front's edge up to the back's.
constexpr Rect kBasketOpening = Rect::between({11, 90}, {149, 124});

ToolParts fromColumn(const game::bathroom::ColumnTool& tool, std::vector<Target> targets) {
    return {tool.button, tool.inHand, std::move(targets)};
}

// The stains on the wall, by the rings drawn round them for the spray, and then for the sponge.
std::vector<Target> stains(const BathProps& p, Sprite* game::bathroom::WallSpot::*ring) {
    std::vector<Target> all;
    for (const game::bathroom::WallSpot& spot : p.wallSpots) all.push_back(Target::circleOf(spot.*ring));
    return all;
}

// The tub's front as it is seen while the stickers are out: left of the sticker panel, which stands over its right end,
// so that a sticker let go there is on the panel.
constexpr Rect kTubFrontBesideThePanel = Rect::between({0, 0}, {485, 350});

// A sticker is a copy of its panel's picture, made as the finger takes it, and it stays only where it is let go on
// the tub; each that stays is a step of its own.
ContactRow sticker(const char* name, std::size_t index) {
    return bathScene(name, Bath::sticking,
                     [index](const game::Bath_View& bath) {
                         const BathProps& p = bath.props();
                         return ToolParts{p.panelStickers[index],
                                          bath.heldSticker(),
                                          {Target::inkWithin(p.tubLayers.front, kTubFrontBesideThePanel)}};
                     },
                     {.stage =
                          [](const Play& play) {
                              const game::Bath_View& bath = play.screen<game::Bath_View>();
                              return static_cast<std::int64_t>(bath.step()) * 1000 +
                                     static_cast<std::int64_t>(bath.stickersPlaced());
                          },
                      // The tub is too wide to be gone round on its left and its right.
                      .noRoom = {Side::east, Side::west},
                      .countsWhereLetGo = true});
}

// Level 7 has a stage for each food, and what the baby wishes for; one number says them all.
using Eating = game::Eating_View;
using EatingProps = game::feeding::Props;

ContactRow eating(const char* name, const std::function<bool(const Eating&)>& waits,
                  const std::function<ToolParts(const EatingProps&)>& parts, ContactRow row = {}) {
    row.name = name;
    row.level = 7;
    row.waits = [waits](const Play& play) { return waits(play.screen<Eating>()); };
    // What each step does: moves a food on, shows the baby in another mood (wearing the bib, eating, drinking, glad of
    // a fruit in the juicer), puts a fruit in, a cookie in her mouth, or the plate in the oven behind its closed door.
    row.stage = [](const Play& play) {
        const Eating& view = play.screen<Eating>();
        const EatingProps& p = view.props();
        const auto moods = p.moods();
        const auto shows = std::ranges::find_if(moods, &engine::Node::isVisible);
        const bool doorClosed = p.ovenDoor->image() == "oven_close_door.png";
        const std::int64_t stage = static_cast<std::int64_t>(view.wish()) * 10000 +
                                   static_cast<std::int64_t>(view.milkStep()) * 1000 +
                                   static_cast<std::int64_t>(view.juiceStep()) * 100 +
                                   static_cast<std::int64_t>(view.cookieStep()) * 10 + (doorClosed ? 1 : 0);
        return ((stage * 8 + (shows - moods.begin())) * 5 + static_cast<std::int64_t>(view.fruitsIn())) * 4 +
               static_cast<std::int64_t>(view.cookiesEatenSoFar());
    };
    row.parts = [parts](const Play& play) { return parts(play.screen<Eating>().props()); };
    return row;
}

// Her mouth, as the mood that shows draws it.
Target mouthOf(const EatingProps& p) {
    const auto moods = p.moods();
    const auto shows = std::ranges::find_if(moods, &engine::Node::isVisible);
    if (shows == moods.end()) throw std::runtime_error("no mood of hers shows");
    return Target::slotOf(*shows, "mouth");
}
// Her neck, between her chin and her shirt's collar, from where its unseen marker stands.
constexpr Rect kBabyNeck{-61, 22, 148, 40};
// The space that a pour falls through into the milk bottle: as wide as its neck, from a little way into it to 70 px
// above its rim, in the bottle's picture.
constexpr Rect kPourSpace{41, 187, 67, 90};
// The oven's open mouth, as its picture draws it between its walls, its floor and its top.
constexpr Rect kOvensMouth{30, 80, 235, 175};
// The table's top, about the plate's place at its left.
constexpr Target kTableTop = Target::drawnAt({272, 287}, 54);

using Milk = game::feeding::MilkStage;
using Juice = game::feeding::JuiceStage;
using Cookies = game::feeding::CookieStage;

bool bibWaits(const Eating& view) {
    return view.wish() == game::feeding::Wish::none && view.props().bib->opacity() == 255;
}
auto milkAt(Milk stage) {
    return [stage](const Eating& view) { return view.milkStep() == stage; };
}
auto juiceAt(Juice stage) {
    return [stage](const Eating& view) { return view.juiceStep() == stage; };
}
auto cookiesAt(Cookies stage) {
    return [stage](const Eating& view) { return view.cookieStep() == stage; };
}

// Where the spa's tools work, in their pictures: the brush's bristles, the gloved palm, the spray under the shower's
// rose, the middle of the cloth and the air at the dryer's nozzle.
constexpr Vec2 kGlovedPalm{85.0f / 170, 90.0f / 180};
// The middle of the brush's green bristles, which paint the mask.
constexpr Vec2 kBristles{39.0f / 150, 32.0f / 190};
constexpr Vec2 kMist{85.0f / 170, 105.0f / 230};
constexpr Vec2 kCloth{100.0f / 190, 230.0f / 330};
constexpr Vec2 kAir{5.0f / 200, 150.0f / 200};

// Each of many things on her, such as the lather's bubbles or the drops of water.
std::vector<Target> inksOf(std::span<Sprite* const> things) {
    std::vector<Target> all;
    for (const Sprite* thing : things) all.push_back(Target::ink(thing));
    return all;
}

// Her body as her rig draws it, from her collar to her hem.
std::vector<Target> herBody(const engine::Skeleton* her) {
    std::vector<Target> body;
    for (const char* slot : {"top", "belly", "trunk", "skirt"}) body.push_back(Target::slotOf(her, slot));
    return body;
}

ToolParts onFire(const game::spa::Slider& tool, const SpaProps& p) {
    return {tool.sprite, tool.sprite, {Target::ink(p.steamFire)}};
}

// The steam box's opening is the fire drawn in it; above it, the space that a pour falls through, as wide as the fire
// and up to 120 px over its top, in the fire's picture.
constexpr Rect kOverTheFire = Rect::between({24, 85}, {420, 264});
// Where the oil bottle's mouth and the jug's spout are drawn, in their pictures.
constexpr Vec2 kOilMouth{48.0f / 96, 117.0f / 160};
constexpr Vec2 kJugSpout{37.0f / 196, 172.0f / 190};

ToolParts pouredOnFire(const game::spa::Slider& tool, const SpaProps& p) {
    return {tool.sprite, tool.sprite, {Target::ink(p.steamFire), Target::spaceOf(p.steamFire, kOverTheFire)}};
}

const std::vector<ContactRow>& rows() {
    static const std::vector<ContactRow> all = [] {
        std::vector<ContactRow> table{
            birth("thermometer", Birth::thermometerWaits, "thermometer_thumb_princess.png",
                  "thermometer_use_princess.png", slotOf("mouth"),
                  {.workingEnd = Vec2{0.82f, 0.79f}, .countsAllOver = true}),
            // Each cable runs behind the machine, and is taken by its pad, which meets the ring. Its cord keeps the
            // pad to a band about the ring's height, and short of the window's right: above the ring, below it and
            // beyond it there is no room, and carried round it, the cord holds the pad within 32 px of the ring. Yet
            // the pad can be drawn on every point of the ring, from the side that its cord lets it come from.
            birth("secondCable", Birth::secondCableWaits, kSecondCable, kSecondCable, ringOf(kRing),
                  {.workingEnd = kSecondCablePad,
                   .workingRadius = kPadRadius,
                   .takenBy = kSecondCablePad,
                   .onACord = true,
                   .noRoom = {Side::east, Side::northEast, Side::north, Side::northWest, Side::south, Side::southEast},
                   .countsAllOver = true}),
            birth("firstCable", Birth::firstCableWaits, kFirstCable, kFirstCable, ringOf(kRing),
                  {.workingEnd = kFirstCablePad,
                   .workingRadius = kPadRadius,
                   .takenBy = kFirstCablePad,
                   .onACord = true,
                   .noRoom = {Side::east, Side::northEast, Side::north, Side::northWest, Side::southWest, Side::south,
                              Side::southEast},
                   .countsAllOver = true}),
            birth("stethoscope", Birth::stethoscopeWaits, "stethoscope_thumb_princess.png",
                  "stethoscope_use_princess.png", ringOf(kRing),
                  {.workingEnd = Vec2{0.74f, 0.87f}, .noRoom = {Side::east}, .countsAllOver = true}),
            birth("oxygenMask", Birth::oxygenMaskWaits, "oxygion_mask_thumb_princess.png",
                  "oxygion_mask_use_princess.png", slotsOf({"snout", "mouth"}),
                  {.workingEnd = Vec2{0.095f, 0.7f}, .noRoom = {Side::northWest, Side::west}, .countsAllOver = true}),
            birth("towel", Birth::towelWaits, "towel_thumb_princess.png", "towel_use_princess.png",
                  inkOf("watter_drop_princess.png"), {.rubs = 245, .countsAllOver = true}),
            birth("injection", Birth::injectionWaits, "injection_thumb_princess.png", "injection_ani_1_princess.png",
                  ringOf(kRing), {.workingEnd = Vec2{0.8f, 0.18f}, .countsAllOver = true}),
            birth("scanner", Birth::scannerWaits, "thumb_scanner_princess.png", "scanner_use_princess.png",
                  inkOf("cream_ani_4_princess.png"),
                  {.rubs = 250,
                   .workingEnd = Vec2{70.0f / 190, 590.0f / 680},
                   .noRoom = {Side::northEast, Side::north, Side::northWest, Side::west, Side::south},
                   .countsAllOver = true}),
            birth("firstPill", Birth::pillWaits, "medicine_3_princess.png", "medicine_3_princess.png", slotOf("mouth"),
                  {.countsAllOver = true}),
            birth("jelly", Birth::jellyWaits, "jell_thumb_princess.png", "jell_use_princess.png", slotOf("belly"),
                  {.workingEnd = Vec2{0.06f, 0.29f}, .noRoom = {Side::southWest, Side::south}, .countsAllOver = true}),
            birth("secondPill", Birth::pillWaits, "medicine_2_princess.png", "medicine_2_princess.png", slotOf("mouth"),
                  {.countsAllOver = true}),
            birth("thirdPill", Birth::pillWaits, "medicine_1_princess.png", "medicine_1_princess.png", slotOf("mouth"),
                  {.countsAllOver = true}),
            birth("glass", Birth::glassWaits, "glass_thumb_2_princess.png", "glass_thumb_2_princess.png",
                  slotOf("mouth"), {.workingEnd = Vec2{0.53f, 0.9f}, .countsAllOver = true}),
            // A tall bottle and a tall carton, small round things, a block and a flat bib.
            shop("milk", 9, 8),
            shop("babysBottle", 13, 8),
            shop("strawberry", 5, 8),
            shop("doughnut", 6, 1),
            shop("cheese", 3, 1),
            shop("bib", 24, 8),
            diet("apple", fruitMeal, Diet::appleWaits,
                 [](const DietProps& p) { return prop(p.apples[0], herMouth(p)); }),
            diet("bread", sandwichMeal, Diet::breadWaits,
                 [](const DietProps& p) { return prop(p.bread, Target::ink(p.sandwichPlate)); },
                 {.noRoom = {Side::east, Side::northEast, Side::southWest, Side::south, Side::southEast}}),
            diet("filling", sandwichMeal, Diet::firstFillingWaits,
                 [](const DietProps& p) { return prop(p.sandwichVeg[0], Target::ink(p.sandwichPlate)); },
                 {.noRoom = {Side::east, Side::northEast, Side::southWest, Side::south, Side::southEast}}),
            diet("topBread", sandwichMeal, Diet::topBreadWaits,
                 [](const DietProps& p) { return prop(p.topBread, Target::ink(p.sandwichPlate)); },
                 {.noRoom = {Side::east, Side::northEast, Side::southWest, Side::south, Side::southEast}}),
            diet("sandwich", sandwichMeal, Diet::sandwichWaits,
                 [](const DietProps& p) { return prop(p.finishedSandwich, herMouth(p)); }),
            diet("juiceFruit", juiceMeal, Diet::juiceFruitWaits,
                 [](const DietProps& p) { return prop(p.juiceFruits[0], Target::inkWithin(p.mixerJar, kJarBody)); },
                 {.noRoom = {Side::east, Side::northEast, Side::southEast}}),
            diet("jar", juiceMeal, Diet::jarWaits,
                 [](const DietProps& p) { return prop(p.mixerJar, Target::spaceOf(p.juiceGlassFront, kOverTheGlass)); },
                 {.workingEnd = kJarSpout,
                  .noRoom = {Side::northWest, Side::west, Side::southWest, Side::south, Side::southEast}}),
            diet("juiceStraw", juiceMeal, Diet::juiceStrawWaits,
                 [](const DietProps& p) {
                     return prop(p.juiceStrawButton, Target::spaceOf(p.juiceGlassFront, kInTheGlass));
                 },
                 {.workingEnd = kStrawsEnd,
                  .noRoom = {Side::northWest, Side::west, Side::southWest, Side::south, Side::southEast}}),
            // A glass works with the open end of the straw that stands in it, which is drawn above its left rim; its
            // front half is drawn over its back.
            diet("juiceGlass", juiceMeal, Diet::juiceWaits,
                 [](const DietProps& p) {
                     ToolParts parts = prop(p.juiceGlassBack, herMouth(p));
                     parts.alsoDrawn = p.juiceStraw;
                     return parts;
                 },
                 {.workingEnd = Vec2{-0.222f, 1.076f}}),
            // A bottle pours with its mouth and neck.
            diet("milkBottle", milkMeal, Diet::milkBottleWaits,
                 [](const DietProps& p) { return prop(p.milkBottle, Target::spaceOf(p.milkGlass, kOverTheGlass)); },
                 {.workingEnd = Vec2{0.5f, 0.728f},
                  .noRoom = {Side::east, Side::northEast, Side::south, Side::southEast},
                  .outOfReach = {{Rect{500, 117, 145, 16},
                                  "the glass's foot, from below: the finger under the bottle would be under the "
                                  "window's bottom"}}}),
            diet("milkStraw", milkMeal, Diet::milkStrawWaits,
                 [](const DietProps& p) { return prop(p.milkStrawButton, Target::spaceOf(p.milkGlass, kInTheGlass)); },
                 {.workingEnd = kStrawsEnd, .noRoom = {Side::east, Side::northEast, Side::south, Side::southEast}}),
            diet("milkGlass", milkMeal, Diet::milkWaits,
                 [](const DietProps& p) {
                     ToolParts parts = prop(p.milkGlass, herMouth(p));
                     parts.alsoDrawn = p.milkStraw;
                     return parts;
                 },
                 {.workingEnd = Vec2{-0.222f, 1.099f}}),
            // The tall water bottle, carried round the space over the pan as well, finds no room to stay clear of it
            // above the pan: it is held to the pan as drawn.
            diet("waterBottle", soupMeal, Diet::waterWaits,
                 [](const DietProps& p) { return prop(p.waterBottle, Target::inkWithin(p.pan, kPanBody)); },
                 {.workingEnd = Vec2{0.5f, 0.806f}, .noRoom = {Side::southWest, Side::south, Side::southEast}}),
            diet("scoop", soupMeal, Diet::scoopWaits,
                 [](const DietProps& p) { return prop(p.flourSpoon, kFlourInThePacket); },
                 {.workingEnd = Vec2{0.2f, 0.42f}, .noRoom = {Side::northWest, Side::west, Side::southWest}}),
            diet("flour", soupMeal, Diet::flourWaits,
                 [](const DietProps& p) { return prop(p.flourSpoon, Target::inkWithin(p.pan, kPanBody)); },
                 {.workingEnd = Vec2{0.2f, 0.42f}, .noRoom = {Side::south}}),
            diet("oilBottle", soupMeal, Diet::oilWaits, [](const DietProps& p) { return intoThePan(p.oilBottle, p); },
                 {.workingEnd = Vec2{0.494f, 0.774f}, .noRoom = {Side::south}}),
            diet("panSpoon", soupMeal, Diet::panSpoonWaits,
                 [](const DietProps& p) { return prop(p.panSpoon, Target::inkWithin(p.pan, kPanBody)); },
                 {.workingEnd = kPanSpoonsBowl, .noRoom = {Side::southWest, Side::south, Side::southEast}}),
            diet("vegetablePlate", soupMeal, Diet::firstPlateWaits,
                 [](const DietProps& p) { return prop(p.vegetablePlates[0], Target::inkWithin(p.pan, kPanBody)); },
                 {.noRoom = {Side::east, Side::south}}),
            diet("readyPan", soupMeal, Diet::panWaits,
                 [](const DietProps& p) { return prop(p.readyPan, Target::ink(p.soupBowl)); },
                 {.noRoom = {Side::northWest, Side::west, Side::southWest, Side::south, Side::southEast}}),
            diet("soupSpoon", soupMeal, Diet::soupSpoonWaits,
                 [](const DietProps& p) { return prop(p.soupSpoon, Target::ink(p.soupInBowl)); },
                 {.workingEnd = kSpoonsBowl}),
            diet("spoonful", soupMeal, Diet::spoonfulWaits,
                 [](const DietProps& p) { return prop(p.soupSpoon, herMouth(p)); }, {.workingEnd = kSpoonsBowl}),
            bath("tube", Bath::tubeWaits,
                 [](const BathProps& p) {
                     return fromColumn(p.tube, {Target::circleOf(p.leaks[0].ring), Target::circleOf(p.leaks[1].ring)});
                 },
                 {.workingEnd = Vec2{0.083f, 0.786f}, .noRoom = {Side::east, Side::west}}),
            bath("toy", Bath::tidying,
                 [](const BathProps& p) {
                     // The basket's front, and its opening above the front's rim.
                     return ToolParts{
                         p.toys[0],
                         p.toys[0],
                         {Target::ink(p.toyBasketFront), Target::spaceOf(p.toyBasketFront, kBasketOpening)}};
                 },
                 // A toy in the basket leaves the step where it was, with the toys still to come.
                 {.stage =
                      [](const Play& play) {
                          const game::Bath_View& bath = play.screen<game::Bath_View>();
                          return static_cast<int>(bath.step()) * 10 +
                                 static_cast<int>(std::ranges::count(bath.toys(), game::bathroom::ToyState::inBasket));
                      },
                  .noRoom = {Side::east, Side::northEast, Side::southWest, Side::south, Side::southEast}}),
            bath("broom", Bath::broomWaits,
                 [](const BathProps& p) { return fromColumn(p.broom, {Target::ink(p.floorMess)}); },
                 {.rubs = 245,
                  .workingEnd = Vec2{0.5f, 0.09f},
                  // The dirt lies along the foot of the window, and the broom hangs below the finger: under the dirt,
                  // and 90 px or more beside it, the finger would be outside the window.
                  .noRoom = {Side::east, Side::west, Side::southWest, Side::south, Side::southEast}}),
            bath("waterBroom", Bath::waterBroomWaits,
                 [](const BathProps& p) { return fromColumn(p.waterBroom, {Target::ink(p.floorWater)}); },
                 {.rubs = 245,
                  .workingEnd = Vec2{0.5f, 0.09f},
                  // The dirt lies along the foot of the window, and the broom hangs below the finger: under the dirt,
                  // and 90 px or more beside it, the finger would be outside the window.
                  .noRoom = {Side::east, Side::west, Side::southWest, Side::south, Side::southEast}}),
            bath("spray", Bath::sprayWaits,
                 [](const BathProps& p) {
                     ToolParts parts = fromColumn(p.spray, stains(p, &game::bathroom::WallSpot::sprayRing));
                     parts.alsoDrawn = p.sprayPuff;
                     return parts;
                 },
                 {.rubs = 245, .workingEnd = Vec2{0.293f, 0.45f}, .noRoom = {Side::east, Side::north, Side::west}}),
            bath("sponge", Bath::spongeWaits,
                 [](const BathProps& p) {
                     return fromColumn(p.sponge, stains(p, &game::bathroom::WallSpot::spongeRing));
                 },
                 {.rubs = 245, .noRoom = {Side::east, Side::west}, .countsAllOver = true}),
            bath("tubBottle", Bath::bottleWaits,
                 [](const BathProps& p) {
                     return ToolParts{p.liquidBottle, p.liquidBottle, {Target::ink(p.tubDirt)}};
                 },
                 {.workingEnd = Vec2{0.11f, 0.27f}, .noRoom = {Side::east, Side::west}}),
            bath("tubSponge", Bath::tubSpongeWaits,
                 [](const BathProps& p) {
                     return ToolParts{p.tubSponge, p.tubSponge, {Target::ink(p.tubDirt)}};
                 },
                 {.rubs = 245, .noRoom = {Side::east, Side::west}, .countsAllOver = true}),
            bath("pipe", Bath::pipeWaits,
                 [](const BathProps& p) {
                     return ToolParts{p.pipeButton, p.pipePieces.loose, {Target::circleOf(p.pipeRing)}};
                 },
                 {.workingEnd = Vec2{0.354f, 0.225f}, .noRoom = {Side::east, Side::northEast, Side::southEast}}),
            sticker("star", 0),
            sticker("fish", 1),
            sticker("whale", 2),
            sticker("crab", 3),
            sticker("turtle", 4),
            eating("bib", bibWaits,
                   [](const EatingProps& p) {
                       return ToolParts{p.bib, p.bib, {Target::spaceOf(p.neck, kBabyNeck)}};
                   },
                   {.workingEnd = Vec2{0.5f, 0.76f}, .countsAllOver = true}),
            eating("waterBottle", milkAt(Milk::pourWater),
                   [](const EatingProps& p) {
                       return ToolParts{p.waterBottle, p.waterBottle, {Target::spaceOf(p.bottleEmpty, kPourSpace)}};
                   },
                   // All of it pours, wherever it is drawn in the space that the pour falls through.
                   {.noRoom = {Side::northWest, Side::west, Side::southWest}, .countsAllOver = true}),
            eating("powder", milkAt(Milk::pourPowder),
                   [](const EatingProps& p) {
                       return ToolParts{p.powderBox, p.powderBox, {Target::spaceOf(p.bottleEmpty, kPourSpace)}};
                   },
                   {.noRoom = {Side::northWest, Side::west, Side::southWest}, .countsAllOver = true}),
            eating("milkBottle", milkAt(Milk::feed),
                   [](const EatingProps& p) {
                       ToolParts parts{p.bottleEmpty, p.bottleEmpty, {mouthOf(p)}};
                       parts.alsoDrawn = p.bottleCap;
                       return parts;
                   },
                   // The teat is drawn by the cap, above the bottle's own picture.
                   {.workingEnd = Vec2{0.5f, 1.08f}, .countsAllOver = true}),
            eating("fruit", juiceAt(Juice::dropFruits),
                   [](const EatingProps& p) {
                       return ToolParts{p.fruits[0], p.fruits[0], {Target::ink(p.juicerTopPart)}};
                   },
                   {.noRoom = {Side::east}, .countsAllOver = true}),
            eating("jar", juiceAt(Juice::pour),
                   [](const EatingProps& p) {
                       return ToolParts{p.mixerGlass, p.mixerGlass, {Target::ink(p.glassBack)}};
                   },
                   {.workingEnd = Vec2{0.135f, 0.85f},
                    .noRoom = {Side::northWest, Side::west, Side::southWest},
                    .countsAllOver = true}),
            // Once the glass is full.
            eating(
                "glass",
                [](const Eating& view) {
                    return view.juiceStep() == Juice::giveGlass && view.props().glassFill->percent() >= 100;
                },
                [](const EatingProps& p) {
                    ToolParts parts{p.glassBack, p.glassBack, {mouthOf(p)}};
                    parts.alsoDrawn = seen("straw-half.png");
                    return parts;
                },
                // The straw is drawn in a picture of its own, over the glass.
                {.workingEnd = Vec2{0.63f, 0.97f}, .countsAllOver = true}),
            eating("plate", cookiesAt(Cookies::bake),
                   [](const EatingProps& p) {
                       return ToolParts{p.plate, p.plate, {Target::inkWithin(p.oven, kOvensMouth)}};
                   },
                   {.workingEnd = Vec2{0.5f, 0.54f}, .noRoom = {Side::east}, .countsAllOver = true}),
            eating("bakedPlate", cookiesAt(Cookies::takeOut),
                   [](const EatingProps& p) {
                       return ToolParts{p.plate, p.plate, {kTableTop}};
                   },
                   {.workingEnd = Vec2{0.5f, 0.54f}, .noRoom = {Side::west}, .countsAllOver = true}),
            eating("cookie", cookiesAt(Cookies::feed),
                   [](const EatingProps& p) {
                       return ToolParts{p.cookies[2], p.cookies[2], {mouthOf(p)}};
                   },
                   {.countsAllOver = true}),
            eating(
                "tissue", [](const Eating& v) { return v.wish() == game::feeding::Wish::cleanFace; },
                [](const EatingProps& p) {
                    return ToolParts{p.buttonFor(game::feeding::Wish::cleanFace),
                                     p.tissue,
                                     {Target::ink(p.milkDirt), Target::ink(p.juiceDirt), Target::ink(p.cookieDirt)}};
                },
                {.rubs = 124, .countsAllOver = true}),
            care("powder", Care::powderWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.powderButton, p.powderTool, {Target::slotOf(p.babySkeleton, "top")}};
                 },
                 {.workingEnd = kShakerTop, .noRoom = {Side::south}, .countsAllOver = true}),
            care("noseTissue", Care::noseTissueWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.tissueButton, p.noseTissue, {Target::ink(p.noseMucus)}};
                 },
                 {.rubs = 245, .countsAllOver = true}),
            care("oil", Care::oilWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.oilButton, p.oilBottle, {Target::ink(p.oilPalm)}};
                 },
                 {.workingEnd = kBottleMouth,
                  .noRoom = {Side::east, Side::northEast, Side::south, Side::southEast},
                  .countsAllOver = true}),
            care("oilyHand", Care::oilyHandWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.oilyHand, p.oilyHand, {Target::inkWithin(p.massageBody, kBelowTheChin)}};
                 },
                 {.rubs = 245,
                  .workingEnd = kPalm,
                  .noRoom = {Side::east, Side::west, Side::south},
                  .countsAllOver = true}),
            care("feetTissue", Care::feetTissueWaits,
                 [](const CareProps& p) {
                     return ToolParts{
                         p.tissueBoxButton,
                         p.feetTissue,
                         {Target::ink(p.feetDust[0]), Target::ink(p.feetDust[1]), Target::ink(p.feetDust[2])}};
                 },
                 {.rubs = 245, .noRoom = {Side::east, Side::west}, .countsAllOver = true}),
            care("feetOil", Care::feetOilWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.feetOilButton, p.feetOilBottle, {Target::ink(p.feetOilPalm)}};
                 },
                 {.workingEnd = kBottleMouth,
                  .noRoom = {Side::east, Side::northEast, Side::south, Side::southEast},
                  .countsAllOver = true}),
            care("feetHand", Care::feetHandWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.feetOilyHand, p.feetOilyHand, feetOf(p)};
                 },
                 {.rubs = 245,
                  .workingEnd = kPalm,
                  .noRoom = {Side::east, Side::west, Side::southWest, Side::south, Side::southEast},
                  .countsAllOver = true}),
            care("feather", Care::featherWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.featherButton, p.feather, feetOf(p)};
                 },
                 // Its feet fill the pop-up.
                 {.workingEnd = kFeatherTip,
                  .noRoom = {Side::east, Side::northEast, Side::north, Side::northWest, Side::west, Side::southEast},
                  .countsAllOver = true,
                  // Its tip is 200 px left of the finger that holds its quill.
                  .outOfReach = {{{572, 160, 145, 352}, "the finger would be beyond the window's right edge"}}}),
            spa("faceMask", Spa::faceMask,
                [](const SpaProps& p) {
                    return ToolParts{p.maskBrush.sprite, p.maskBrush.sprite, {Target::ink(p.faceMask)}};
                },
                {.rubs = 213,
                 .workingEnd = kBristles,
                 .noRoom = {Side::northEast, Side::north},
                 .countsAllOver = true}),
            spa("faceRinse", Spa::faceRinse,
                [](const SpaProps& p) {
                    return ToolParts{p.shower.sprite, p.shower.sprite, {Target::ink(p.faceMask)}};
                },
                {.rubs = 213,
                 .noRoom = {Side::northEast, Side::north, Side::northWest, Side::west},
                 .countsAllOver = true}),
            spa("tummyMask", Spa::tummyMask,
                [](const SpaProps& p) {
                    return ToolParts{p.maskBrush.sprite, p.maskBrush.sprite, {Target::ink(p.tummyMask)}};
                },
                {.rubs = 213, .workingEnd = kBristles, .countsAllOver = true}),
            spa("tummyRinse", Spa::tummyRinse,
                [](const SpaProps& p) {
                    return ToolParts{p.shower.sprite, p.shower.sprite, {Target::ink(p.tummyMask)}};
                },
                {.rubs = 225, .countsAllOver = true}),
            spa("lather", Spa::lather,
                [](const SpaProps& p) {
                    return ToolParts{p.shampooHand.sprite, p.shampooHand.sprite, inksOf(p.bubbles)};
                },
                {.rubs = 4250,
                 .eachMet = 0.02f,
                 .workingEnd = kGlovedPalm,
                 // Her hair is drawn near the top of the window.
                 .noRoom = {Side::northEast, Side::north, Side::northWest},
                 .countsAllOver = true}),
            spa("hairRinse", Spa::hairRinse,
                [](const SpaProps& p) {
                    return ToolParts{p.shower.sprite, p.shower.sprite, inksOf(p.bubbles)};
                },
                {.rubs = 2000,
                 .eachMet = 0.04f,
                 .workingEnd = kMist,
                 .noRoom = {Side::northEast, Side::north, Side::northWest},
                 .countsAllOver = true}),
            spa("towel", Spa::towel,
                [](const SpaProps& p) {
                    return ToolParts{p.towel.sprite, p.towelInUse, inksOf(p.bodyDrops)};
                },
                {.rubs = 1215,
                 .eachMet = 0.07f,
                 .workingEnd = kCloth,
                 // The drops are on her from her hair to her legs, and the cloth is large.
                 .noRoom = {Side::north, Side::northWest, Side::west, Side::south},
                 .countsAllOver = true}),
            spa("dryer", Spa::dryer,
                [](const SpaProps& p) {
                    return ToolParts{p.dryer.sprite, p.dryer.sprite, inksOf(p.hairDrops)};
                },
                {.rubs = 17,
                 .eachMet = 5,
                 .workingEnd = kAir,
                 .noRoom = {Side::northEast, Side::north, Side::northWest, Side::west},
                 .countsAllOver = true}),
            spa("shampoo", Spa::shampoo,
                [](const SpaProps& p) {
                    return ToolParts{p.shampooBottle.sprite,
                                     p.shampooBottle.sprite,
                                     {Target::slotOf(p.mother, "hair"), Target::slotOf(p.mother, "fringe")}};
                },
                {.workingEnd = Vec2{0.13f, 0.8f},
                 .noRoom = {Side::northEast, Side::north, Side::northWest, Side::west},
                 .countsAllOver = true}),
            spa("dress", Spa::dress,
                [](const SpaProps& p) {
                    return ToolParts{p.hanger.sprite, p.hanger.sprite, herBody(p.motherDressed)};
                },
                // She stands on the left, from her head to her feet.
                {.noRoom = {Side::northWest, Side::west, Side::southWest, Side::south}, .countsAllOver = true}),
            spa("stone", Spa::stones, [](const SpaProps& p) { return onFire(p.stones.back(), p); },
                {.noRoom = {Side::southWest, Side::south, Side::southEast}, .countsAllOver = true}),
            spa("oil", Spa::aromaOil, [](const SpaProps& p) { return pouredOnFire(p.oilBottles.front(), p); },
                {.workingEnd = kOilMouth,
                 .noRoom = {Side::southWest, Side::south, Side::southEast},
                 .countsAllOver = true,
                 // Held by its belly, with its mouth that low, the finger would be below the window.
                 .outOfReach = {{{275, 24, 256, 16}, "the finger would be below the window's bottom edge"}}}),
            spa("jug", Spa::jug, [](const SpaProps& p) { return pouredOnFire(p.waterJug, p); },
                {.workingEnd = kJugSpout,
                 .noRoom = {Side::east, Side::west, Side::southWest, Side::south, Side::southEast},
                 .countsAllOver = true,
                 // Its spout is drawn at its top, 80 px above the middle by which it is held.
                 .outOfReach = {{{195, 24, 400, 48}, "the finger would be below the window's bottom edge"}}}),
        };
        return table;
    }();
    return all;
}

class Contact : public testing::TestWithParam<ContactRow> {};

TEST_P(Contact, CountsOnlyWhereDrawnMeetingItsTarget) {
    const ContactRow& row = GetParam();
    ContactSweep sweep(row, row.seed);
    std::vector<std::string> faults;
    const std::vector<Probe> probes = sweep.sweep();
    // A tool that waits drawn on its target meets it as it is taken.
    if (const std::optional<float> gap = sweep.countedAtThePick(); gap && *gap > 0) {
        faults.push_back("as it is taken (drawn gap " + std::to_string(std::lround(*gap)) + "): a bar moved");
    }
    for (const Probe& probe : probes) {
        std::cout << row.name << " " << nameOf(probe.side) << " " << probe.distance << " px: drawn gap "
                  << std::lround(probe.gap) << (probe.what.empty() ? "" : ", " + probe.what) << "\n";
        if (probe.what.empty()) continue;
        std::ostringstream fault;
        fault << nameOf(probe.side) << " " << probe.distance << " px (drawn gap " << std::lround(probe.gap)
              << "): " << probe.what;
        faults.push_back(fault.str());
    }
    std::vector<std::string> noRoom;
    for (const Side side : sweep.sidesWithoutRoom()) noRoom.emplace_back(nameOf(side));
    std::vector<std::string> saysNoRoom;
    for (const Side side : row.noRoom) saysNoRoom.emplace_back(nameOf(side));
    if (noRoom != saysNoRoom) {
        faults.push_back("no room on the sides " + testing::PrintToString(noRoom) + ", not " +
                         testing::PrintToString(saysNoRoom));
    }
    const std::optional<int> moves = sweep.finish();
    if (moves) std::cout << row.name << ": brought onto its target, its step is done in " << *moves << "\n";
    if (!moves) faults.emplace_back("brought onto its target, its step is never done");
    if (moves && *moves > row.rubs + row.rubs / 20) {
        faults.push_back("its rub took " + std::to_string(*moves) + " moves");
    }
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_P(Contact, StaysUnderTheFingerThatTakesIt) {
    // It may glide there, but within 0.15 s the finger is on its ink.
    const ContactRow& row = GetParam();
    ContactSweep sweep(row, row.seed);
    const ContactSweep::Pick pick = sweep.pickAndWatch(0.15);
    std::cout << row.name << ": the finger is " << pick.fingerOffInk << " px off its ink, and the picture moved "
              << pick.pictureMoved << " px\n";
    EXPECT_LE(pick.fingerOffInk, 1);
}

std::string said(Vec2 point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

TEST_P(Contact, CountsWhereverItsTargetIsDrawn) {
    // Brought onto each point of a grid over what the target draws, from outside it by its nearest side.
    constexpr float kGrid = 16;
    const ContactRow& row = GetParam();
    // A row not yet held to it is swept only when asked, to say where it is dead.
    const char* every = std::getenv("SWEEP_ON_TARGET");
    if (!row.countsAllOver && (!every || std::string_view(every) != "all")) {
        GTEST_SKIP() << "not yet held to count wherever its target is drawn";
    }
    ContactSweep sweep(row, row.seed);
    const OnTarget found = sweep.sweepOnTarget(kGrid);
    std::string dead;
    for (const Vec2 point : found.dead) dead += " " + said(point);
    std::vector<std::string> unlisted;
    std::vector<const OutOfReach*> reached;
    for (const Vec2 point : found.unreached) {
        const auto listed =
            std::ranges::find_if(row.outOfReach, [&](const OutOfReach& out) { return out.where.contains(point); });
        if (listed == row.outOfReach.end()) unlisted.push_back(said(point));
        if (listed != row.outOfReach.end()) reached.push_back(&*listed);
    }
    std::cout << row.name << ": " << found.points << " points on its target, " << found.dead.size() << " dead"
              << (dead.empty() ? "" : ":" + dead) << "; " << found.unreached.size() << " out of reach\n";
    for (const HeardAlone& heard : found.heardAlone) {
        std::cout << row.name << " " << said(heard.point) << ": only " << heard.heard << " at first; "
                  << (heard.byTheTool.empty() ? "the scene's own, and nothing by the tool"
                                              : "by the tool: " + heard.byTheTool)
                  << "\n";
    }
    if (!row.countsAllOver) GTEST_SKIP() << "not yet held to count wherever its target is drawn";
    EXPECT_GT(found.points, 0);
    EXPECT_TRUE(found.dead.empty()) << found.dead.size() << " points where nothing counts:" << dead;
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "out of reach, and not listed";
    for (const OutOfReach& out : row.outOfReach) {
        EXPECT_TRUE(std::ranges::find(reached, &out) != reached.end())
            << "listed out of reach (" << out.why << "), and yet reached";
    }
}

// Her belly's picture is framed by the gown lifted off it, and the cream goes on her bare skin, not on the gown: the
// nozzle brought onto the gown at either side of her belly, a fingertip's breadth out from her skin, does nothing.
TEST(Jelly, DoesNothingOnTheGownBesideHerBelly) {
    constexpr float kFingertip = 30;
    constexpr float kRows = 16;
    const auto row = std::ranges::find_if(
        rows(), [](const ContactRow& each) { return each.level == 1 && std::string_view(each.name) == "jelly"; });
    ASSERT_NE(row, rows().end());
    ContactSweep sweep(*row, row->seed);
    const std::vector<Target> drawn = slotsOf({"belly", "gown"})();
    const std::vector<Vec2> skin = seenOnScreen(*drawn[0].rig, "belly");
    const std::vector<Vec2> gown = seenOnScreen(*drawn[1].rig, "gown");
    ASSERT_FALSE(skin.empty());
    const auto offSkin = [&](Vec2 point) {
        return std::ranges::all_of(skin, [&](Vec2 bare) { return (bare - point).length() >= kFingertip; });
    };
    const auto [lowest, highest] = std::ranges::minmax(skin | std::views::transform(&Vec2::y));
    // On each row across her belly, the gown's nearest point to her skin on either side that is that far off it.
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (float y = highest - kRows / 2; y > lowest; y -= kRows) {
        const auto onRow = [&](Vec2 point) { return std::abs(point.y - y) < 0.5f; };
        auto across = skin | std::views::filter(onRow) | std::views::transform(&Vec2::x);
        if (across.empty()) continue;
        const auto [skinFrom, skinTo] = std::ranges::minmax(across);
        std::optional<Vec2> nearestLeft;
        std::optional<Vec2> nearestRight;
        for (const Vec2 worn : gown | std::views::filter(onRow)) {
            if (!offSkin(worn)) continue;
            if (worn.x < skinFrom && (!nearestLeft || worn.x > nearestLeft->x)) nearestLeft = worn;
            if (worn.x > skinTo && (!nearestRight || worn.x < nearestRight->x)) nearestRight = worn;
        }
        if (nearestLeft) left.push_back(*nearestLeft);
        if (nearestRight) right.push_back(*nearestRight);
    }
    ASSERT_GE(left.size(), 4U);
    ASSERT_GE(right.size(), 4U);
    for (const auto& [points, way] : {std::pair{left, Vec2{-1, 0}}, std::pair{right, Vec2{1, 0}}}) {
        const OffTarget found = sweep.sweepBeside(points, way);
        std::string counted;
        for (const Vec2 point : found.counted) counted += " " + said(point);
        std::string unreached;
        for (const Vec2 point : found.unreached) unreached += " " + said(point);
        std::cout << "jelly: " << points.size() << " points on the gown " << (way.x < 0 ? "left" : "right")
                  << " of her belly, from " << said(points.front()) << " to " << said(points.back()) << "; "
                  << found.counted.size() << " counted\n";
        EXPECT_TRUE(found.counted.empty()) << "it counted on the gown at" << counted;
        EXPECT_TRUE(found.unreached.empty()) << "not reached at" << unreached;
    }
}

// A long tool taken by either end, and one turned as it is taken, stays where the finger holds it: it turns about the
// finger, and the point of it that the finger took stays under the finger.
TEST(Picks, ALongOrTurnedToolTakenByEitherEndStaysUnderTheFinger) {
    struct Taken {
        int level;
        const char* name;
    };
    constexpr Taken kTools[] = {
        {3, "milkStraw"},  {3, "juiceStraw"}, {3, "panSpoon"}, {6, "broom"},
        {6, "waterBroom"}, {6, "tubBottle"},  {9, "shampoo"},
    };
    for (const auto& [level, name] : kTools) {
        const auto row = std::ranges::find_if(
            rows(), [&](const ContactRow& each) { return each.level == level && std::string_view(each.name) == name; });
        ASSERT_NE(row, rows().end()) << name;
        for (const bool first : {true, false}) {
            ContactSweep sweep(*row, row->seed);
            const auto [one, other] = sweep.thumbEnds();
            const Vec2 taken = first ? one : other;
            const ContactSweep::Pick pick = sweep.pickAndWatch(0.15, taken);
            std::cout << "level " << level << " " << name << " taken at " << taken.x << ", " << taken.y
                      << ": the finger is " << pick.fingerOffInk << " px off its ink, and the point taken moved "
                      << pick.pictureMoved << " px\n";
            EXPECT_LE(pick.fingerOffInk, 1) << "level " << level << " " << name << " at " << taken.x << ", " << taken.y;
            EXPECT_LE(pick.pictureMoved, 2) << "level " << level << " " << name << " at " << taken.x << ", " << taken.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, Contact, testing::ValuesIn(rows()), [](const auto& info) {
    return std::string("level") + std::to_string(info.param.level) + "_" + info.param.name;
});

}  // namespace
}  // namespace drive
