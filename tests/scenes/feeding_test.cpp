#include <filesystem>
#include <map>
#include <set>

#include "scenes/feeding/eating_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

using namespace game::feeding;
using game::Eating_View;
using game::Marker;
using game::opacityMarker;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 7;
constexpr Vec2 kMouth{395, 565};
constexpr Vec2 kNowhere{700, 800};
// Where the baby's neck is drawn, the open tops of the milk bottle and the juicer, and the oven's open mouth.
constexpr Vec2 kNeck{404, 481};
constexpr Vec2 kBottleTop{154, 448};
constexpr Vec2 kJuicerTop{542, 535};
constexpr Vec2 kOvenMouth{561, 430};

/// With every praise clip as "praise".
Names story(Names sounds) {
    return retell(std::move(sounds),
                  {"amazing", "awesome", "delicious", "perfect", "well_done", "you_are_very_telented", "great"});
}

/// The sounds from the tap on a food's button to its last mouthful.
Names storyOf(Wish food) {
    // clang-format off
    static const std::map<Wish, Names> kStories{
        {Wish::milk, {"button_touch", "baby_bottle_cap_open", "button_touch", "fill_glass", "button_touch", "pouring",
                      "baby_bottle_cap_open", "bottle_shake", "button_touch", "baby_suck_milk"}},
        {Wish::juice, {"button_touch", "button_touch",
                       "button_mathutaru_2", "praise", "laughs-08", "Change_Sound",
                       "button_mathutaru_2", "praise", "laughs-08", "Change_Sound",
                       "button_mathutaru_2", "praise", "laughs-08", "Change_Sound",
                       "button_mathutaru_2", "praise", "laughs-08", "Change_Sound",
                       "button_touch", "button_touch", "Mixture", "button_touch", "button_touch",
                       "button_touch", "fill_glass", "general_success3", "button_touch", "praise", "drink"}},
        {Wish::cookies, {"button_touch", "button_touch", "button_touch", "tool_pick_up", "NFF-clock-tick", "oven_ready",
                         "button_touch", "bubble_pop", "praise", "button_touch", "eat", "yummy",
                         "button_touch", "eat", "yummy", "button_touch", "eat", "yummy", "praise"}},
    };
    // clang-format on
    return kStories.at(food);
}

Names storyOf(const std::vector<Wish>& order) {
    Names sounds{"tool_fly_in", "button_touch", "Change_Sound", "Drop_Effectt", "popup_open"};
    sounds.insert(sounds.end(), 4, "tool_fly_in");
    for (const Wish food : order) {
        std::ranges::copy(storyOf(food), std::back_inserter(sounds));
        sounds.insert(sounds.end(), {"crying-10", "popup_open", "button_touch", "towel", "praise", "particle", "praise",
                                     "laughs-49", "general_clap", "general_clap", "general_clap"});
        sounds.emplace_back(food == order.back() ? "win" : "popup_open");
    }
    return sounds;
}

int moodsShown(const Props& props) {
    const auto moods = {props.baby_Active2, props.baby_Active, props.baby_Happy, props.baby_Clapping,
                        props.baby_Sad,     props.baby_Eating, props.baby_Drink};
    return static_cast<int>(std::ranges::count_if(moods, &Node::isVisible));
}

class Feeding : public testing::Test {
protected:
    const Eating_View& scene() const { return play.screen<Eating_View>(); }
    const Props& props() const { return scene().props(); }

    /// Plays until then, and lets things settle.
    void reach(const std::function<bool()>& done, double settle = 1.2) {
        play.playUntil(done);
        play.up();
        play.wait(settle);
        play.takeEvents();
    }
    void reach(Wish wish) {
        reach([&] { return scene().wish() == wish; }, 2);
    }
    void reach(MilkStage stage, double settle = 1.2) {
        reach([&] { return scene().milkStep() == stage; }, settle);
    }
    void reach(JuiceStage stage, double settle = 1.2) {
        reach([&] { return scene().juiceStep() == stage; }, settle);
    }
    void reach(CookieStage stage) {
        reach([&] { return scene().cookieStep() == stage; });
    }

    /// Moves the finger so that the working part of the tool in hand is drawn there.
    void carryEndTo(Vec2 drawnAt) {
        const std::optional<Vec2> end = scene().workingEndFromFinger();
        ASSERT_TRUE(end.has_value());
        play.move(drawnAt - *end);
    }

    /// Lets go of a tool, catches it on its way home and takes its working part straight to its target.
    void fumble(const Node* tool, Vec2 target) {
        play.down(tool->screenBox().centre());
        play.move(kNowhere);
        play.up();
        play.down(kNowhere);
        play.move(kNowhere + Vec2{0, 1});
        carryEndTo(target);
        play.up();
        play.wait(1.5);
    }

    Play play{kLevel};
};

TEST(FeedingLevel, PlaysThrough) {
    expectPlaysThrough(kLevel);
}

TEST(FeedingLevel, SurvivesToddlers) {
    expectSurvivesToddlers(kLevel);
}

// No step waits for a picture that is not there: the baked plate is served on the table's top where it would be
// drawn, and a cap that is not drawn is opened and closed on its bottle, which then feeds her by its middle.
TEST(FeedingLevel, IsFinishedWithAPictureMissingAndSaysSo) {
    for (const char* missing : {"eating_table.png", "milk_bottle_top.png"}) {
        SCOPED_TRACE(missing);
        const ScratchFolder assets;
        for (const auto& file : std::filesystem::directory_iterator(sourceAssets())) {
            if (file.path().filename() != missing) create_symlink(file.path(), assets.path() / file.path().filename());
        }
        Play play({.assetFolder = assets.path()});
        play.launch();
        play.openLevel(kLevel);
        EXPECT_TRUE(play.player.play(600));
        EXPECT_THAT(play.names(Event::Kind::missing), Contains(missing));
    }
}

TEST(FeedingLevel, ServesTheFoodsInAllSixOrdersWithTheirSoundsAndOneBaby) {
    std::set<std::vector<Wish>> orders;
    for (std::uint64_t seed = 1; seed <= 40 && orders.size() < 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play play(kLevel, {.seed = seed});
        const auto& scene = play.screen<Eating_View>();
        std::vector<Wish> order;
        Wish last = Wish::none;
        int badFrames = 0;
        play.playUntil([&] {
            const Wish wish = scene.wish();
            if (std::exchange(last, wish) != wish && wish <= Wish::cookies) order.push_back(wish);
            badFrames += moodsShown(scene.props()) != 1;
            return wish == Wish::levelComplete;
        });
        EXPECT_EQ(badFrames, 0);
        EXPECT_THAT(order, testing::UnorderedElementsAre(Wish::milk, Wish::juice, Wish::cookies));
        EXPECT_EQ(story(play.sounds()), storyOf(order));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(Feeding, OnlyTheWantedButtonAnswersAndOnlyOnce) {
    reach(Wish::juice);
    for (const char* other : {"Eating_btn_1.png", "Eating_btn_3.png", "Eating_btn_4.png", "next.png"}) play.tap(other);
    EXPECT_THAT(play.sounds(), IsEmpty());

    play.tap("Eating_btn_2.png");
    play.tap("Eating_btn_2.png");
    EXPECT_THAT(play.sounds(), ElementsAre("button_touch.mp3"));
    EXPECT_EQ(scene().juiceStep(), JuiceStage::openLid);
}

TEST_F(Feeding, TheFaceIsCleanAtThe124thRubOverAnyReleases) {
    reach(Wish::cleanFace);
    play.down(play.centreOf("Eating_btn_4.png"));
    play.rubAt(kNowhere, 20);
    play.rubAt(kMouth, 40);
    EXPECT_THAT(play.loops(), ElementsAre("towel.mp3"));
    play.up();
    EXPECT_THAT(play.loops(), IsEmpty());

    // Caught on its way home, the tissue stays in hand for longer than the flight would have lasted.
    play.down(kNowhere);
    play.rubAt(kMouth, 83);
    EXPECT_TRUE(play.sees("tissue_use.png"));
    EXPECT_TRUE(props().baby_Sad->isVisible());
    play.rubAt(kMouth, 1);
    EXPECT_TRUE(props().baby_Happy->isVisible());
    EXPECT_THAT(play.loops(), IsEmpty());
}

TEST_F(Feeding, AnAnswerBeforeTheCloudAndTheDirtHaveComeLosesNeither) {
    reach(MilkStage::feed, 0);
    play.playUntil([&] { return scene().wish() == Wish::cleanFace; });
    play.down(play.centreOf("Eating_btn_4.png"));
    play.rubAt(kMouth, 90);
    EXPECT_TRUE(props().baby_Sad->isVisible());
    EXPECT_TRUE(props().thoughtCloud->box().isEmpty());
}

TEST_F(Feeding, AToolUsedOnItsWayHomeStaysUsed) {
    play.wait(2);
    fumble(props().bib, kNeck);
    EXPECT_EQ(props().bib->opacity(), 0);

    std::map<Wish, std::function<void()>> meals;
    meals[Wish::milk] = [&] {
        reach(MilkStage::pourWater);
        fumble(props().waterBottle, kBottleTop);
        EXPECT_EQ(opacityMarker(props().waterBottle), Marker::used);
        reach(MilkStage::feed, 2.1);
        fumble(props().bottleEmpty, kMouth);
        EXPECT_EQ(opacityMarker(props().bottleCap), kBottleFed);
    };
    meals[Wish::juice] = [&] {
        reach(JuiceStage::dropFruits);
        fumble(props().fruits[0], kJuicerTop);
        EXPECT_EQ(opacityMarker(props().fruits[0]), Marker::used);
        // The glass goes home only from out of sight, and is caught on the way to the mouth.
        reach(JuiceStage::giveGlass);
        play.wait(3);
        play.drag(props().glassBack->screenBox().centre(), {5, 300});
        play.up();
        play.down(kNowhere);
        play.move(kNowhere + Vec2{0, 1});
        carryEndTo(kMouth);
        play.up();
        play.wait(1.5);
        EXPECT_NE(opacityMarker(props().glassBack), Marker::ready) << "a drunk glass can be taken again";
    };
    meals[Wish::cookies] = [&] {
        reach(CookieStage::bake);
        fumble(props().plate, kOvenMouth);
        EXPECT_EQ(opacityMarker(props().touchProxy), Marker::used);
        EXPECT_EQ(props().plateLayer->position(), (Vec2{300, 106}));
    };
    while (!meals.empty() && !HasFailure()) {
        play.playUntil([&] { return meals.contains(scene().wish()); });
        meals.extract(scene().wish()).mapped()();
    }
}

TEST_F(Feeding, EveryToolLetGoShortOfItsTargetGoesWhereItsPartSaysWhileTheHintStandsStill) {
    // Taken at `from`, carried away from its target and let go there: where `goes` then stands in its parent, and
    // whether it is heard flying back. None of these tools turns.
    struct Short {
        const char* tool;
        Vec2 from;
        const Node* goes;
        Vec2 at;  // once home, for one that goes home
        bool fliesBack;
        std::function<bool()> ready;  // null for one that waits where it was left, still held
        const Node* rider = nullptr;  // goes home with it
        Vec2 riderAt = {};
        Vec2 to = kNowhere;  // where it is let go, all of it in sight
        bool hinted = true;  // its step's hint shows again, as it did before the pick
    };
    const auto letGoShort = [&](const Short& row) {
        SCOPED_TRACE(row.tool);
        play.takeEvents();
        play.down(row.from);
        play.move(row.from + Vec2{0, -40});
        play.move(row.to);
        const Sprite& hint = *props().hintHand;
        const Vec2 hintAt = hint.position();
        for (int frame = 0; frame < 30; ++frame) {
            play.frame();
            EXPECT_EQ(hint.position(), hintAt) << "the hint stands still while a tool is held";
            EXPECT_FALSE(hint.isShown() && hint.opacity() > 0);
        }
        const Vec2 leftAt = row.goes->position();
        play.up();
        EXPECT_EQ(std::ranges::count(play.sounds(), "tool_fly_back.mp3"), row.fliesBack ? 1 : 0);
        play.wait(0.45);
        if (row.ready) {
            EXPECT_FALSE(row.ready()) << "ready again only once it has settled home";
        }
        play.wait(0.8);
        EXPECT_EQ(row.goes->position(), row.ready ? row.at : leftAt);
        if (row.rider) {
            EXPECT_EQ(row.rider->position(), row.riderAt);
        }
        if (row.ready) {
            EXPECT_TRUE(row.ready());
        }
        EXPECT_EQ(std::ranges::count(play.sounds(), "tool_fly_back.mp3"), row.fliesBack ? 1 : 0);
        bool hintShows = false;
        for (int frame = 0; frame < 120 && !hintShows; ++frame) {
            hintShows = hint.isShown() && hint.opacity() > 0;
            play.frame();
        }
        EXPECT_EQ(hintShows, row.hinted) << "the step waits for it again";
    };
    const auto marked = [](const Node* thing, Marker marker) {
        return [thing, marker] { return opacityMarker(thing) == marker; };
    };
    const auto ready = [&](const Node* thing) { return marked(thing, Marker::ready); };
    constexpr Vec2 kBesideTheGlass{450, 650};

    play.wait(2);
    letGoShort({"bib", props().bib->screenBox().centre(), props().bib, {597, 332}, true, ready(props().bib)});
    std::map<Wish, std::function<void()>> meals;
    meals[Wish::milk] = [&] {
        reach(MilkStage::pourWater);
        const Sprite* water = props().waterBottle;
        letGoShort({"water", water->screenBox().centre(), water, {530, 325}, true, ready(water)});
        reach(MilkStage::pourPowder, 3.5);
        const Sprite* powder = props().powderBox;
        letGoShort({"powder", powder->screenBox().centre(), powder, {540, 343}, true, ready(powder)});
        reach(MilkStage::feed, 2.1);
        letGoShort({"bottle", {600, 700}, props().milkLayer, {}, true, marked(props().bottleCap, kBottleReady)});
    };
    meals[Wish::cleanFace] = [&] {
        play.wait(1);
        const Sprite* button = props().buttonFor(Wish::cleanFace);
        play.down(button->screenBox().centre());
        EXPECT_FALSE(props().tissue->isVisible()) << "it shows once it is drawn out";
        play.up();
        play.wait(1.2);
        letGoShort({.tool = "tissue",
                    .from = button->screenBox().centre(),
                    .goes = props().tissue,
                    .at = kTissueAt,
                    .fliesBack = false,
                    .ready = ready(button),
                    .hinted = false});  // it has none
        EXPECT_FALSE(props().tissue->isVisible());
    };
    meals[Wish::juice] = [&] {
        reach(JuiceStage::dropFruits);
        const Sprite* fruit = props().fruits[0];
        letGoShort({"fruit", fruit->screenBox().centre(), fruit, kFruitsAt[0], false, ready(fruit)});
        reach(JuiceStage::pour, 2);
        const Sprite* jar = props().mixerGlass;
        letGoShort({.tool = "jar",
                    .from = jar->screenBox().centre(),
                    .goes = jar,
                    .at = {},
                    .fliesBack = false,
                    .ready = nullptr,
                    .to = kBesideTheGlass});
        reach(JuiceStage::giveGlass);
        play.wait(3);
        letGoShort({.tool = "glass",
                    .from = props().glassBack->screenBox().centre(),
                    .goes = props().glassLayer,
                    .at = {},
                    .fliesBack = false,
                    .ready = nullptr,
                    .to = kBesideTheGlass});
    };
    meals[Wish::cookies] = [&] {
        reach(CookieStage::bake);
        letGoShort({"plate",
                    props().plate->screenBox().centre(),
                    props().plateLayer,
                    {},
                    true,
                    ready(props().touchProxy),
                    props().touchProxy,
                    kTouchProxyAt});
        reach(CookieStage::takeOut);
        play.tap(props().plate->screenBox().centre());
        play.wait(0.4);
        constexpr Vec2 kAboveTheTable{384, 600};
        letGoShort({.tool = "baked plate",
                    .from = {600, 700},
                    .goes = props().plateLayer,
                    .at = {},
                    .fliesBack = false,
                    .ready = nullptr,
                    .to = kAboveTheTable});
        reach(CookieStage::feed);
        play.wait(1);
        const Sprite* cookie = props().cookies[2];
        letGoShort({"cookie", cookie->screenBox().centre(), cookie, {202, 214}, false, ready(cookie)});
    };
    while (!meals.empty() && !HasFailure()) {
        play.playUntil([&] { return meals.contains(scene().wish()); });
        meals.extract(scene().wish()).mapped()();
    }
    EXPECT_TRUE(meals.empty());
}

/// Where a picture's ink is drawn on the screen, as the box about it.
Rect inkOnScreen(const Sprite* picture) {
    Rect inked{};
    bool first = true;
    for (const game::Quad& cell : picture->inkCells()) {
        const game::Quad seen = cell.mapped(picture->parent()->screenTransform());
        inked = first ? seen.bounds() : inked.unitedWith(seen.bounds());
        first = false;
    }
    return inked;
}

TEST(FeedingLevel, APourBeginsWhereItFallsIntoTheBottleAndNeverBesideIt) {
    // Where the bottom of what pours is drawn, from the top of the bottle's drawing: over it and a little above, down
    // over its neck with its mouth at the opening, or beside it by 60 px.
    struct Place {
        const char* what;
        Vec2 bottom;  // from the middle of the bottle's top
        bool pours;
        float besideBy = 0;  // a gap between the two drawings, to the left or the right
    };
    const Place places[] = {
        {"touching its top", {0, 2}, true},
        {"40 px above it", {0, 40}, true},
        {"its mouth down at the opening", {0, -150}, true},
        {"60 px to its left", {0, 40}, false, -60},
        {"60 px to its right", {0, 40}, false, 60},
        {"well above it", {0, 120}, false},
    };
    for (const bool powder : {false, true}) {
        for (const Place& place : places) {
            SCOPED_TRACE(testing::Message() << (powder ? "powder " : "water ") << place.what);
            Play play(kLevel);
            const auto& scene = play.screen<Eating_View>();
            const MilkStage stage = powder ? MilkStage::pourPowder : MilkStage::pourWater;
            play.playUntil([&] { return scene.milkStep() == stage; });
            play.up();
            play.wait(powder ? 3.5 : 1.2);
            play.takeEvents();
            const Sprite* tool = powder ? scene.props().powderBox : scene.props().waterBottle;
            const Rect vessel = inkOnScreen(scene.props().bottleEmpty);
            const Rect held = inkOnScreen(tool);
            Vec2 bottom{vessel.centre().x + place.bottom.x, vessel.top() + place.bottom.y};
            if (place.besideBy < 0) bottom.x = vessel.x + place.besideBy - held.width / 2;
            if (place.besideBy > 0) bottom.x = vessel.right() + place.besideBy + held.width / 2;
            // Taken at its middle, it is lifted high, brought over and let down there.
            const Vec2 grab = tool->screenBox().centre();
            const Vec2 toFinger = grab - Vec2{held.centre().x, held.y};
            play.down(grab);
            for (const Vec2 at : {Vec2{grab.x, 900}, Vec2{bottom.x + toFinger.x, 900}, bottom + toFinger}) {
                const Vec2 from = *play.finger();
                for (int step = 1; step <= 20; ++step) play.move(from + (at - from) * (static_cast<float>(step) / 20));
            }
            EXPECT_EQ(scene.milkStep() != stage, place.pours);
            EXPECT_EQ(std::ranges::count(play.sounds(), powder ? "pouring.mp3" : "fill_glass.mp3"),
                      place.pours ? 1 : 0);
        }
    }
}

TEST(FeedingLevel, TheBibGoesOnWithItsCollarUnderHerChinAnywhereAcrossHerChest) {
    // Where the top of the bib's drawing, its collar, is put: from the middle of her chin as her face is drawn.
    struct Place {
        const char* what;
        Vec2 collar;
        bool goesOn;
    };
    const Place places[] = {
        {"in the middle", {0, -8}, true},
        {"60 px to the left", {-60, -8}, true},
        {"60 px to the right", {60, -8}, true},
        {"down on her tummy", {0, -140}, false},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        Play play(kLevel);
        const auto& scene = play.screen<Eating_View>();
        play.wait(2.5);
        Rect face{};
        for (bool first = true; const game::Quad& cell : scene.props().baby_Active2->slotInk("face")) {
            const Rect seen = cell.mapped(scene.props().baby_Active2->parent()->screenTransform()).bounds();
            face = first ? seen : face.unitedWith(seen);
            first = false;
        }
        const Sprite* bib = scene.props().bib;
        const Rect held = inkOnScreen(bib);
        const Vec2 grab = bib->screenBox().centre();
        const Vec2 to = Vec2{face.centre().x, face.y} + place.collar + (grab - Vec2{held.centre().x, held.top()});
        play.down(grab);
        for (int step = 1; step <= 20; ++step) play.move(grab + (to - grab) * (static_cast<float>(step) / 20));
        EXPECT_EQ(scene.wish() != Wish::none, place.goesOn);
    }
}

TEST_F(Feeding, TheJuicePoursOnlyOverTheGlass) {
    // The jar is taken first with its lip drawn short of the glass, then let go, caught again and held over it.
    reach([&] { return scene().juiceStep() == JuiceStage::pour; }, 2);
    const Node* jar = props().mixerGlass;
    const auto carryTo = [&](Vec2 at) {
        const Vec2 from = jar->screenBox().centre();
        play.drag(from, from + Vec2{-1, 0});
        carryEndTo(at);
    };
    // The glass's ink reaches up to about 413.
    for (const Vec2 at : {Vec2{154, 490}, Vec2{300, 400}}) {
        carryTo(at);
        play.up();
        play.wait(1);
    }
    EXPECT_THAT(play.sounds(), testing::Not(Contains("fill_glass.mp3")));
    carryTo({154, 405});
    EXPECT_THAT(play.sounds(), Contains("fill_glass.mp3"));
}

TEST_F(Feeding, OneBibShowsAtTheDropAndTheLidSpinsOnInFrontOfTheFruits) {
    play.wait(2);
    play.drag(props().bib->screenBox().centre(), {389, 480});  // it meets the neck by its corner, well before
    int framesWithTwo = 0;
    int framesWithNoneWhole = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Even where it lies on the baby's own, the strap and the apple of the one let go are not hers.
        const auto nodes = sceneNodes();
        const bool inFront = std::ranges::find(nodes, props().bib) > std::ranges::find(nodes, props().baby_Active);
        const bool letGoShows = props().bib->isShown() && props().bib->opacity() > 0 && inFront;
        const bool hersShows = props().baby_Active->slotAlphas().at("panel_towel") > 0;
        framesWithTwo += letGoShows && hersShows;
        // Until hers shows, the one let go is seen whole over her shirt, not half clear.
        framesWithNoneWhole += !hersShows && !(letGoShows && props().bib->opacity() >= 250);
        play.frame();
    }
    EXPECT_EQ(framesWithTwo, 0);
    EXPECT_EQ(framesWithNoneWhole, 0);

    reach(JuiceStage::closeLid, 2);
    const auto nodes = sceneNodes();
    for (auto drawn = std::ranges::find(nodes, props().juicerLid); drawn != nodes.end(); ++drawn) {
        const bool fruitShows =
            fileOf(**drawn).starts_with("fruit_0") && (*drawn)->isShown() && (*drawn)->opacity() > 0;
        EXPECT_FALSE(fruitShows) << fileOf(**drawn) << " is drawn over the lid";
    }
}

TEST_F(Feeding, AJarGlassOrBakedPlateLetGoAtTheEdgeFliesBackIntoSight) {
    const auto inSight = [](const Node* thing) { return Rect{0, 0, 768, 1024}.contains(thing->screenBox()); };
    const auto letGoAtEdge = [&](const Node* thing, Vec2 from, Vec2 edge) {
        play.drag(from, edge);
        EXPECT_FALSE(inSight(thing));
        play.up();
        play.wait(1);
        EXPECT_TRUE(inSight(thing));
    };
    std::map<Wish, std::function<void()>> meals;
    meals[Wish::juice] = [&] {
        reach(JuiceStage::pour, 2);
        letGoAtEdge(props().mixerGlass, props().mixerGlass->screenBox().centre(), {560, 1015});
        EXPECT_EQ(opacityMarker(props().mixerGlass), Marker::ready);
        reach(JuiceStage::giveGlass);
        play.wait(3);
        letGoAtEdge(props().glassBack, props().glassBack->screenBox().centre(), {5, 300});
        EXPECT_EQ(opacityMarker(props().glassBack), Marker::ready);
    };
    meals[Wish::cookies] = [&] {
        reach(CookieStage::takeOut);
        play.tap(props().plate->screenBox().centre());
        play.wait(0.4);
        letGoAtEdge(props().plate, kNowhere, {760, 300});
        EXPECT_EQ(opacityMarker(props().touchProxy), Marker::used);  // in the oven, to be taken out again
    };
    while (!meals.empty() && !HasFailure()) {
        play.playUntil([&] { return meals.contains(scene().wish()); });
        meals.extract(scene().wish()).mapped()();
    }
}

TEST_F(Feeding, TheBabyTakesTheBottleTheStrawAndACookieOnlyAtItsMouth) {
    // Her mouth is drawn from about (362, 541) to (428, 578). The teat's tip, the straw's or the cookie's middle, each
    // a point of its picture, is brought to each place in turn: 60 px under her mouth, her snout 27 px over it, her
    // forehead and her cheek, and then an edge of her mouth. The cookie is drawn as far as `above` over its middle and
    // `above` under it.
    struct Offer {
        const Sprite* picture;
        Vec2 drawn;  // in the picture, from its lower left
        std::function<bool()> taken;
        Vec2 edge;
        float above = 0;
    };
    const auto offerAt = [&](const Node* thing, const Offer& offer) {
        const auto bring = [&](Vec2 at) {
            const Vec2 start = thing->screenBox().centre();
            play.drag(start, start + Vec2{-1, 0});
            // A cookie rides in the plate's smaller layer, and comes there in a few moves.
            for (int move = 0; move < 6; ++move) {
                const Vec2 now = offer.picture->toScreen(offer.drawn);
                play.move(*play.finger() + (at - now));
            }
        };
        for (const Vec2 at :
             {Vec2{395, 541 - 60 - offer.above}, Vec2{395, 605 + offer.above}, Vec2{395, 700}, Vec2{300, 565}}) {
            bring(at);
            EXPECT_FALSE(offer.taken()) << at.x << ", " << at.y;
            play.up();
            play.wait(1.2);  // home again, if it goes home
        }
        bring(offer.edge);
        EXPECT_TRUE(offer.taken()) << offer.edge.x << ", " << offer.edge.y;
        play.up();
    };
    std::map<Wish, std::function<void()>> meals;
    meals[Wish::milk] = [&] {
        reach(MilkStage::feed, 2.1);
        offerAt(props().bottleEmpty,
                {props().bottleCap, {70, 305}, [&] { return props().baby_Drink->isVisible(); }, {366, 560}});
    };
    meals[Wish::juice] = [&] {
        reach(JuiceStage::giveGlass);
        play.wait(3);
        offerAt(props().glassBack,
                {props().glassBack, {88, 205}, [&] { return props().baby_Eating->isVisible(); }, {424, 560}});
    };
    meals[Wish::cookies] = [&] {
        reach(CookieStage::feed);
        play.wait(1);
        const Sprite* cookie = props().cookies[2];
        offerAt(cookie, {cookie, {58, 78}, [&] { return scene().cookiesEatenSoFar() == 1; }, {395, 576}, 32});
    };
    while (!meals.empty() && !HasFailure()) {
        play.playUntil([&] { return meals.contains(scene().wish()); });
        meals.extract(scene().wish()).mapped()();
    }
}

TEST_F(Feeding, TheBottleTakenFromAfarComesUnderTheFingerAndTakenAgainRidesFromWhereItIsTouched) {
    reach(MilkStage::feed, 2.1);
    const Node* layer = props().milkLayer;
    const auto onTheBottle = [&](Vec2 finger) {
        return std::ranges::any_of(
            std::initializer_list<const Sprite*>{props().bottleEmpty, props().bottleCap},
            [&](const Sprite* part) { return part->inksWithin(layer->fromScreen(finger).value(), 12); });
    };
    // A touch anywhere takes it, here one on the panel's far side.
    constexpr Vec2 kAfar{610, 120};
    ASSERT_FALSE(onTheBottle(kAfar));
    play.down(kAfar);
    play.move(kAfar + Vec2{0, 10});
    EXPECT_TRUE(onTheBottle(kAfar + Vec2{0, 10})) << "it comes to the finger";
    play.move(kNowhere);
    play.up();
    EXPECT_THAT(play.sounds(), Contains("tool_fly_back.mp3"));

    // Caught on its way home by its body, it rides from there.
    play.wait(0.2);
    const Vec2 body = props().bottleEmpty->screenBox().centre();
    ASSERT_TRUE(onTheBottle(body));
    const Vec2 from = layer->position();
    play.down(body);
    play.move(body + Vec2{-30, 40});
    EXPECT_NEAR((layer->position() - from - Vec2{-30, 40}).length(), 0, 0.5f) << "no jump";
    play.takeEvents();
    // Brought to her mouth by the finger that holds it at its teat, she drinks.
    play.up();
    play.down(kAfar);
    play.move(kAfar + Vec2{0, -10});
    for (int step = 1; step <= 10; ++step) play.move(kAfar + (kMouth - kAfar) * (static_cast<float>(step) / 10));
    EXPECT_THAT(play.sounds(), Contains("baby_suck_milk.mp3"));
}

TEST_F(Feeding, TheBottleWaitsForItsShake) {
    reach(MilkStage::feed, 1.4);
    play.tap(kNowhere);
    EXPECT_THAT(play.sounds(), IsEmpty());
    play.wait(0.1);
    play.down(kNowhere);
    EXPECT_EQ(opacityMarker(props().bottleCap), kBottleHeld);
}

TEST_F(Feeding, TheMixerRunsItsTimeAndAStrayFruitCountsOnlyOncePickedOrLetGoInTheJar) {
    reach(JuiceStage::dropFruits);
    const Sprite* fruit = props().fruits[0];
    play.tap(fruit->screenBox().centre());
    play.wait(1.1);
    // Home again, it follows the next finger, which brings it under itself, but counts only where it is let go.
    play.drag(kNowhere, kJuicerTop + Vec2{0, 80});
    play.drag(kJuicerTop + Vec2{0, 80}, kJuicerTop + Vec2{0, 20});
    EXPECT_EQ(opacityMarker(fruit), Marker::ready) << "a stray carried over the jar";
    play.up();
    play.wait(0.1);
    EXPECT_EQ(opacityMarker(fruit), Marker::used) << "let go lying in the jar's open top";
    EXPECT_THAT(play.sounds(), Contains("Change_Sound.mp3"));

    reach(JuiceStage::switchOff, 3.3);
    play.tap({546, 295});
    EXPECT_EQ(scene().juiceStep(), JuiceStage::switchOff);
    play.wait(0.3);
    play.tap({546, 295});
    EXPECT_EQ(scene().juiceStep(), JuiceStage::reopenLid);
}

TEST_F(Feeding, AStrayFruitLeftOutsideTheWindowComesBack) {
    reach(JuiceStage::dropFruits);
    play.tap(props().fruits[0]->screenBox().centre());
    play.wait(1.1);
    play.drag(kNowhere, {900, 800});
    play.up();
    play.wait(1.1);
    EXPECT_EQ(props().fruits[0]->position(), kFruitsAt[0]);
}

TEST_F(Feeding, TheLidsHintRestsItsFingertipOnTheLid) {
    reach(JuiceStage::openLid, 0.5);
    const SeenHint hint = watchHint(play, *props().hintHand);
    EXPECT_TRUE(hint.isTap());
    const Sprite& lid = *props().juicerLid;
    EXPECT_TRUE(lid.inksWithin(hint.start(), 0)) << hint.start().x << ", " << hint.start().y;
    EXPECT_GE(hint.start().x, drawnBox(lid).x + 10) << "well inside, not on the jar's rim";
}

TEST(FeedingLevel, ThePlateGoesInOverAnyPartOfTheOvensOpenMouth) {
    // From the left of the oven's picture, where its open mouth is drawn between its walls.
    for (const float across : {60.0f, 150.0f, 240.0f}) {
        SCOPED_TRACE(across);
        Play play(kLevel);
        const auto& scene = play.screen<Eating_View>();
        play.playUntil([&] { return scene.cookieStep() == CookieStage::bake; });
        play.up();
        play.wait(1.2);
        const Sprite* plate = scene.props().plate;
        const Rect oven = scene.props().oven->screenBox();
        const Vec2 grab = plate->screenBox().centre();
        play.down(grab);
        const Vec2 over{oven.x + across, oven.y + 170};
        for (int step = 1; step <= 10; ++step) play.move(grab + (over - grab) * (static_cast<float>(step) / 10));
        EXPECT_EQ(opacityMarker(scene.props().touchProxy), Marker::used) << "in the oven";
    }
}

TEST_F(Feeding, ThePlateStaysInTheOvenUntilItRings) {
    play.playUntil([&] { return opacityMarker(props().touchProxy) == Marker::used; });
    play.up();
    play.wait(5);
    play.drag(play.centreOf("eating_plate.png"), {215, 300});
    play.up();
    EXPECT_EQ(props().plateLayer->position(), (Vec2{300, 106}));
    EXPECT_TRUE(play.sees("eating_oven_cookie.png"));
    play.wait(1);
    EXPECT_NEAR(play.timeOf("oven_ready.mp3") - play.timeOf("NFF-clock-tick.mp3"), 6, 0.02);
}

TEST_F(Feeding, TheBakedPlateGrabbedQuicklyComesToTheNextFingerAndIsServedWhereItIsLetGoOnTheTable) {
    reach(CookieStage::bake);
    // Where the plate is drawn on the table before it goes in, which is where it is served.
    const Vec2 onTheTable = props().plate->screenBox().centre();
    reach(CookieStage::takeOut);
    play.tap(props().plate->screenBox().centre());  // let go before it comes out
    play.wait(0.5);
    // A finger far from it takes it; carried by the finger onto the table and let go, it is served there.
    constexpr Vec2 kAfar{650, 850};
    play.down(kAfar);
    play.move(kAfar + Vec2{-5, 0});
    const Vec2 finger = kAfar + Vec2{-5, 0};
    EXPECT_TRUE(props().plate->inksWithin(props().plateLayer->fromScreen(finger).value(), 12))
        << "it comes to the finger";
    for (int step = 1; step <= 20; ++step) {
        play.move(finger + (onTheTable - finger) * (static_cast<float>(step) / 20));
        if (scene().cookieStep() == CookieStage::feed) break;
    }
    play.up();
    EXPECT_EQ(scene().cookieStep(), CookieStage::feed);
    EXPECT_THAT(play.sounds(), Contains("bubble_pop.mp3"));
}

TEST_F(Feeding, ACookieIsEatenOnlyOnce) {
    reach(CookieStage::feed);
    play.tap({238, 290});  // where two overlap
    EXPECT_TRUE(isHeld(props().cookies[2]));
    EXPECT_FALSE(isHeld(props().cookies[1]));
    play.wait(1.1);

    // It is home again, yet follows the next touch to the mouth, where another tries to take it.
    play.down(kNowhere);
    play.move(kMouth);
    play.up();
    play.down(props().cookies[2]->screenBox().centre());
    play.move(kMouth);
    EXPECT_THAT(play.sounds(), Contains("eat.mp3").Times(1));
}

}  // namespace
}  // namespace drive

namespace drive {
namespace {

/// What the child has done so far, as the level shows and says it: where each food's steps stand, and how often each
/// step's own sound was heard (the bib on, a fruit in the juicer, a pour, a feed, a drink, a bite, the oven set).
/// Neither a tool's pick nor its flight home nor any marker counts.
std::vector<int> doneSoFar(const Play& play, const Eating_View& scene) {
    static const char* const kStepSounds[] = {"Drop_Effectt.mp3", "laughs-08.mp3",      "fill_glass.mp3",
                                              "pouring.mp3",      "baby_suck_milk.mp3", "drink.mp3",
                                              "eat.mp3",          "NFF-clock-tick.mp3", "bubble_pop.mp3"};
    std::vector<int> done{static_cast<int>(scene.wish()), static_cast<int>(scene.milkStep()),
                          static_cast<int>(scene.juiceStep()), static_cast<int>(scene.cookieStep())};
    const Names heard = play.sounds();
    for (const char* sound : kStepSounds) done.push_back(static_cast<int>(std::ranges::count(heard, sound)));
    return done;
}

TEST(FeedingLevel, EveryHintFollowedWithTheFingertipWorksOnItsFirstShowing) {
    for (const Size frame : {Size{768, 1024}, Size{1080, 1920}}) {
        SCOPED_TRACE(frame.height);
        Play play(kLevel, {.frame = frame});
        const auto& scene = play.screen<Eating_View>();
        const Sprite& hand = *scene.props().hintHand;
        const auto progress = [&] { return doneSoFar(play, scene); };
        // No step has this many, hints or not.
        for (int step = 0; step < 80 && scene.wish() != Wish::levelComplete; ++step) {
            const auto before = progress();
            // A hint may come a while after the step before; the reference player plays the steps that have none.
            const std::optional<SeenHint> hint = watchFirstShowing(play, hand, 4);
            if (!hint) {
                play.playUntil([&] { return (hand.isShown() && hand.opacity() > 0) || progress() != before; });
                play.up();
                continue;
            }
            SCOPED_TRACE(testing::Message() << (hint->isTap() ? "tap" : "drag") << " from " << hint->start().x << ", "
                                            << hint->start().y << " to " << hint->end().x << ", " << hint->end().y);
            EXPECT_LT(hint->outOfSight, 0.01f) << "of the hand was out of the window";
            followHint(play, *hint);
            if (hint->isTap()) play.up();
            // Held where the hint ends, or just tapped, the step is done within a few frames.
            for (int frame = 0; frame < 6 && progress() == before; ++frame) play.frame();
            play.up();
            ASSERT_NE(progress(), before);
        }
        EXPECT_EQ(scene.wish(), Wish::levelComplete);
    }
}

}  // namespace
}  // namespace drive
