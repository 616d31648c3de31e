#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "scenes/diet/dieat_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::diet::Drag;
using game::diet::kMeals;
using game::diet::Stage;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

enum MealIndex { fruit, sandwich, juice, milk, soup };

constexpr std::array kServed{Stage::fruitServed, Stage::sandwichServed, Stage::juiceServed, Stage::milkServed,
                             Stage::soupServed};
constexpr Vec2 kMouth{437, 502};
constexpr const char* kHand = "pointer-hand-dieat.png";

class Kitchen : public Play {
public:
    explicit Kitchen(std::uint64_t seed = 1, Size frame = {768, 1024}) : Play(3, {.seed = seed, .frame = frame}) {}

    const game::dieat_view& scene() const { return screen<game::dieat_view>(); }
    const game::diet::Props& props() const { return scene().props(); }
    Stage stage(int meal) const { return *scene().meals()[meal].stage; }

    /// Plays up to the very frame in which a meal comes to a stage, and lifts the finger.
    void reach(int meal, Stage wanted) {
        playUntil([&] { return stage(meal) == wanted; });
        up();
        takeEvents();
    }

    /// The meal that she has asked for and that waits to be chosen, or -1.
    int request() const {
        for (int meal = 0; meal < kMeals; ++meal) {
            if (stage(meal) == Stage::asked) return meal;
        }
        return -1;
    }

    /// Plays until the finger holds a prop that this has not returned before. Null once the level is over.
    const Drag* nextProp() {
        playUntil(
            [&] { return (scene().heldProp() && !tried.contains(scene().heldProp())) || scene().liveNextButton(); });
        if (scene().heldProp()) tried.insert(scene().heldProp());
        return scene().heldProp();
    }

    /// The sounds so far, with every praise clip as "praise" and without the whoosh of the buttons.
    Names story() const {
        Names told = retell(sounds(), {"amazing", "awesome", "perfect", "fantastic", "great", "welldone", "wonderful",
                                       "excellent", "you_are_very_telented", "you_have_got_skills"});
        std::erase(told, "woosh-03");
        return told;
    }

    /// Whether none of the props that wait with it in its stage has been used yet: after the first, a miss brings
    /// no hint.
    bool firstOfItsGroup(const Drag& drag) const {
        return std::ranges::none_of(scene().meals()[scene().chosen()].drags.stocked(), [&](const Drag& other) {
            return other.waiting == drag.waiting && game::opacityMarker(other.tool.inHand) == game::Marker::used;
        });
    }

    std::set<const Drag*> tried;
};

Names repeated(int times, const Names& part) {
    Names whole;
    for (int count = 0; count < times; ++count) whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

Names joined(std::initializer_list<Names> parts) {
    Names whole;
    for (const Names& part : parts) whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

TEST(Diet, PlaysThrough) {
    expectPlaysThrough(3);
}

TEST(Diet, SurvivesToddlers) {
    expectSurvivesToddlers(3);
}

TEST(Diet, AnyMealCanComeFirstOrLastWithEitherJuice) {
    std::set<int> firsts, lasts;
    std::set<std::string> juices;
    for (int seed = 1; firsts.size() < kMeals || lasts.size() < kMeals || juices.size() < 2; ++seed) {
        ASSERT_LT(seed, 40);
        SCOPED_TRACE(seed);
        Kitchen play(seed);
        std::vector<int> order;
        play.playUntil([&] {
            const int meal = play.request();
            if (meal >= 0 && (order.empty() || order.back() != meal)) order.push_back(meal);
            return play.scene().liveNextButton() != nullptr;
        });
        ASSERT_THAT(order, testing::UnorderedElementsAre(fruit, sandwich, juice, milk, soup));
        EXPECT_EQ(play.stage(order.back()), kServed[order.back()]);
        const double nextShown = play.now();

        play.wait(10);
        EXPECT_NEAR(play.timeOf("Claping.mp3") - nextShown, 0.1, 0.04);
        EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
        EXPECT_THAT(nodesShowing("FINAL_DONUT_MAIN.plist"), IsEmpty()) << "finished bursts remove themselves";
        for (const char* gone :
             {kHand, "dieat_button_1.png", "fruits-plate.png", "sandwich-plate.png", "glass-back.png", "mixer_full.png",
              "milk.png", "stove.png", "soup-bowl.png", "empty-spoon.png"}) {
            EXPECT_FALSE(play.sees(gone)) << gone;
        }
        firsts.insert(order.front());
        lasts.insert(order.back());
        juices.insert(play.props().juiceInGlass->image());
    }
}

TEST(Diet, EachMealSoundsItsStepsInOrder) {
    const Names chosen{"item_selection_1", "pop_up_close", "panel_come"};
    const Names pick{"button_touch"};
    const Names burst{"coloring_selected", "praise"};
    const Names straw{"button_touch", "coloring_selected", "praise"};
    const Names swap{"tool_fly_back", "panel_come"};
    // clang-format off
    const Names stories[kMeals] = {
        joined({chosen, repeated(3, {"button_touch", "eating_short", "eating_short", "eating_short", "praise"}),
                {"tool_fly_back"}}),
        joined({chosen, {"button_touch", "coloring_selected", "panel_come"}, burst,
                repeated(5, {"button_touch", "coloring_selected", "tool_fly_back", "coloring_selected", "praise",
                             "panel_come"}),
                {"button_touch", "coloring_selected"}, burst, {"panel_come"}, pick}),
        joined({chosen, {"item_selection_1"}, repeated(4, {"button_touch", "item_dust", "praise"}),
                {"tool_fly_back", "item_selection_1", "mixer", "panel_come", "item_selection_1"},
                {"button_touch", "pour_water", "praise"}, swap, straw, pick}),
        joined({chosen, {"button_touch", "pour_water", "praise"}, swap, straw, pick}),
        joined({chosen, {"machine_button", "panel_come"},
                {"button_touch", "pour_water"}, burst, swap,
                {"button_touch", "Boing-sound-effect", "praise"}, pick, burst, swap,
                {"button_touch", "pour_water"}, burst, swap, pick, burst,
                {"button_touch", "tool_fly_back"}, burst, {"panel_come"},
                repeated(6, joined({pick, burst, swap})), pick, burst, {"button_touch", "tool_fly_back"}, burst,
                {"machine_button", "panel_come", "button_touch", "pop_up_open"}, swap,
                repeated(2, {"button_touch", "Boing-sound-effect", "button_touch", "QW_Girl_Drink"})}),
    };
    // clang-format on
    for (int meal = 0; meal < kMeals; ++meal) {
        Kitchen play;
        play.reach(meal, Stage::asked);
        play.playUntil([&] { return play.stage(meal) == kServed[meal]; });
        play.frame();
        EXPECT_THAT(play.story(), ElementsAreArray(stories[meal])) << "meal " << meal + 1;
    }
}

TEST(Diet, OnlyTheMealAskedForCanBeChosenAndOnlyOnce) {
    Kitchen play;
    const auto tapEveryButton = [&] {
        for (const Sprite* button : play.props().mealButtons) play.tap(button->position());
    };
    play.wait(1.5);
    tapEveryButton();
    EXPECT_THAT(play.story(), ElementsAre("pop_up_open")) << "the request is still opening";

    play.wait(0.5);
    const int meal = play.request();
    tapEveryButton();
    tapEveryButton();
    for (int other = 0; other < kMeals; ++other) {
        EXPECT_EQ(play.stage(other), other == meal ? Stage::arriving : Stage::unasked);
    }
    EXPECT_EQ(std::ranges::count(play.story(), "item_selection_1"), 1);
}

// Every prop of every meal, when its turn comes: let go short of its target, it goes home as it flies or snaps, with
// its sound, lying as it lay, with what rides with it, and with its hint again.
TEST(Diet, APropLetGoGoesHomeEvenIfCaughtOnTheWay) {
    Kitchen play;
    const Sprite* hand = play.props().hintHand;
    while (const Drag* drag = play.nextProp()) {
        const Sprite* prop = drag->tool.inHand;
        SCOPED_TRACE(prop->image());
        // Taken, it is under the finger already.
        const Vec2 home = drag->tool.home;
        // Only the pan spoon lies aslant at home.
        const float lying = prop->image() == "pan-spoon.png" ? -120 : 0;
        const bool straw = prop->image() == "straw-btn.png";
        // The juice glass is carried in two halves.
        const Sprite* otherHalf = prop == play.props().juiceGlassBack ? play.props().juiceGlassFront : nullptr;
        EXPECT_TRUE((Rect{0, 0, 768, 1024}).contains(prop->screenBox()));

        play.move(home);
        ASSERT_EQ(play.scene().heldProp(), drag) << "it meets its target while at rest";
        const Vec2 astray{home.x < 384 ? 10.0f : 760.0f, 820};
        play.move(astray);
        EXPECT_EQ(prop->rotation(), straw ? 90 : 0) << "held upright, or a straw on its side";
        if (otherHalf) {
            EXPECT_EQ(otherHalf->position(), astray);
        }
        // The hint is put away as the prop is taken, and stays put away while it is held.
        const Vec2 handAt = hand->position();
        play.wait(0.5);
        EXPECT_FALSE(play.sees(kHand));
        EXPECT_EQ(hand->position(), handAt);
        play.takeEvents();
        play.up();
        const bool snaps = prop->position() == home;
        EXPECT_THAT(play.sounds(), ElementsAre(snaps ? "woosh-03.mp3" : "return_tool.mp3"));
        EXPECT_EQ(prop->rotation(), lying);
        if (otherHalf) {
            EXPECT_EQ(otherHalf->position(), home) << "the front half snapped home with the glass";
        }
        if (!snaps) {
            play.wait(0.1);
            play.down(prop->position());
            play.move(astray);
            play.wait(0.5);
            EXPECT_EQ(prop->position(), astray) << "it left the finger";
            EXPECT_FALSE(play.sees(kHand)) << "the hint for the first miss came during the second try";
            play.up();
        }
        play.wait(0.35);
        EXPECT_EQ(prop->position(), home);
        EXPECT_EQ(play.sees(kHand), play.firstOfItsGroup(*drag));
    }
    EXPECT_EQ(play.tried.size(), 3 + 8 + 7 + 3 + 16);
}

TEST(Diet, FollowingTheFingertipCarriesEachPropToItsTarget) {
    constexpr Vec2 kFingertip{68, 150};  // in the hand's picture
    // The hand is smaller once it has pulsed, so the order of the meals matters.
    for (int seed = 1; seed <= 4; ++seed) {
        Kitchen play(seed);
        const Sprite* hand = play.props().hintHand;
        while (const Drag* drag = play.nextProp()) {
            if (!play.firstOfItsGroup(*drag)) continue;
            SCOPED_TRACE(drag->tool.inHand->image() + ", seed " + std::to_string(seed));
            play.up();
            play.wait(0.4);
            const Vec2 tip = hand->toScreen(kFingertip) - hand->position();
            const game::diet::Hint path = play.scene().hintPath();
            play.down(path.from + tip);
            EXPECT_TRUE(play.scene().heldProp()) << "the hint starts beside it";
            play.move(path.to + tip);
            EXPECT_FALSE(play.scene().heldProp()) << "the hint ends short of the target";
            play.up();
        }
    }
}

TEST(Diet, ApplesAreEatenOneAtATimeInAnyOrder) {
    Kitchen play;
    play.reach(fruit, Stage::appleWaits);
    const auto& apples = play.props().apples;
    play.drag(apples[2]->position(), kMouth);
    play.up();
    play.wait(1.2);
    EXPECT_EQ(apples[2]->image(), "apple-Ani-2.png");
    EXPECT_EQ(apples[2]->position(), (Vec2{439, 497}));
    EXPECT_THAT(play.props().motherSkeleton->playingAnimations(), ElementsAre("diet-view-eating"));
    play.down(apples[0]->position());
    EXPECT_FALSE(play.scene().heldProp());
    play.up();

    play.wait(0.8);
    EXPECT_THAT(play.props().motherSkeleton->playingAnimations(), ElementsAre("diet-view-brething"));
    EXPECT_FALSE(play.sees(kHand)) << "the first hint came after the first apple had gone";
    play.down({400, 200});  // on both the others
    EXPECT_EQ(play.scene().heldProp()->tool.inHand, apples[0]);
}

TEST(Diet, AFillingComesOffItsWholeVegetableAndIsLaidOnlyOnce) {
    Kitchen play;
    play.reach(sandwich, Stage::firstFillingWaits);
    const Sprite* lettuce = play.props().sandwichVeg[0];
    const Vec2 onTheHead{214, 225};
    ASSERT_FALSE(lettuce->contains(onTheHead));
    const Vec2 home = lettuce->position();
    play.drag(onTheHead, {300, 600});
    play.up();
    EXPECT_EQ(lettuce->position(), home);
    EXPECT_TRUE(lettuce->isShown()) << "the slice taken off the whole went back into it";
    play.drag(onTheHead, {565, 170});
    play.up();
    play.drag(lettuce->position(), {300, 600});
    EXPECT_EQ(lettuce->position(), (Vec2{580, 177}));
}

// A prop's picture is padded: it is taken where it is drawn, or a fingertip from it, and not on its clear parts; where
// like props lie over one another, the one drawn under the finger is taken, whichever box comes first.
TEST(Diet, APropIsTakenWhereItIsDrawnAndNotOnTheClearPartsOfItsPicture) {
    {
        Kitchen play;
        play.reach(soup, Stage::firstPlateWaits);
        const Sprite* plate = play.props().vegetablePlates[0];
        while (plate->position() != game::diet::kBesideTheStove) play.frame();
        const Rect box = plate->box();
        float inkTop = box.top();
        while (!plate->drawnWithin({box.centre().x, inkTop}, 0)) inkTop -= 1;
        const struct {
            const char* where;
            Vec2 at;
            bool taken;
        } touches[] = {
            {"the clear top of its picture, above the garlic", {box.centre().x, box.top() - 10}, false},
            {"a clear lower corner", {box.x + 6, box.y + 6}, false},
            {"a fingertip above the garlic", {box.centre().x, inkTop + 8}, true},
            {"the plate", box.centre(), true},
        };
        for (const auto& touch : touches) {
            SCOPED_TRACE(touch.where);
            ASSERT_TRUE(box.contains(touch.at));
            play.down(touch.at);
            EXPECT_EQ(play.scene().heldProp() != nullptr, touch.taken);
            play.up();
            play.wait(0.5);
        }
    }

    Kitchen play;
    play.reach(fruit, Stage::appleWaits);
    const auto& apples = play.props().apples;
    while (apples[0]->position() != (Vec2{399, 227})) play.frame();
    // In the first apple's box, but on the second one's picture only.
    std::optional<Vec2> onTheSecond;
    const Rect first = apples[0]->box();
    for (float y = first.y; y < first.top() && !onTheSecond; y += 2) {
        for (float x = first.x; x < first.right() && !onTheSecond; x += 2) {
            if (!apples[0]->drawnWithin({x, y}, 0) && apples[1]->drawnWithin({x, y}, 0)) onTheSecond = Vec2{x, y};
        }
    }
    ASSERT_TRUE(onTheSecond);
    play.down(*onTheSecond);
    ASSERT_TRUE(play.scene().heldProp());
    EXPECT_EQ(play.scene().heldProp()->tool.inHand, apples[1]);
}

/// How far a point on the screen lies from what a picture draws clearly enough to be seen, read from its own pixels.
class InkFromPixels {
public:
    explicit InkFromPixels(const Sprite* sprite) : sprite(sprite) {
        const std::optional<Image> image = engine::assets().image(sprite->image());
        EXPECT_TRUE(image) << sprite->image();
        if (!image) return;
        width = image->width;
        height = image->height;
        seen.resize(static_cast<std::size_t>(width) * height);
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) seen[index(x, height - 1 - row)] = image->row(row)[x].alpha >= kSeenAlpha;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (inks(x, y) && !(inks(x - 1, y) && inks(x + 1, y) && inks(x, y - 1) && inks(x, y + 1))) {
                    edge.push_back({float(x), float(y)});
                }
            }
        }
    }

    float distance(Vec2 point) const {
        const Vec2 own = sprite->screenTransform().inverse()->apply(point);
        if (inks(int(std::floor(own.x)), int(std::floor(own.y)))) return 0;
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 pixel : edge) {
            const Vec2 off{std::max({pixel.x - own.x, 0.0f, own.x - pixel.x - 1}),
                           std::max({pixel.y - own.y, 0.0f, own.y - pixel.y - 1})};
            nearest = std::min(nearest, off.length());
        }
        return nearest * sprite->screenTransform().xAxis.length();
    }

private:
    static constexpr std::uint8_t kSeenAlpha = 48;  // fainter is not seen as a thing to touch

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    bool inks(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && seen[index(x, y)]; }

    const Sprite* sprite;
    int width = 0;
    int height = 0;
    std::vector<bool> seen;
    std::vector<Vec2> edge;
};

// Every prop, as it waits: a touch takes it within a fingertip of its drawing, measured from its pixels, and never
// farther, unless a like prop is drawn under the finger.
TEST(Diet, APropIsTakenWithinAFingertipOfItsDrawingAndNoFarther) {
    constexpr float kStep = 4;
    constexpr float kFingertip = 12;
    Kitchen play;
    while (const Drag* drag = play.nextProp()) {
        const Sprite* prop = drag->tool.inHand;
        SCOPED_TRACE(prop->image());
        play.up();
        play.wait(0.5);
        const auto& meal = play.scene().meals()[play.scene().chosen()];
        // A filling is taken off the whole vegetable that it is cut from, too.
        const auto filling = std::ranges::find(play.props().sandwichVeg, prop);
        const InkFromPixels ink(prop);
        const std::optional<InkFromPixels> whole =
            filling == play.props().sandwichVeg.end()
                ? std::nullopt
                : std::optional<InkFromPixels>(std::in_place,
                                               play.props().plateVeg[filling - play.props().sandwichVeg.begin()]);
        const auto awayFrom = [&](Vec2 point) {
            return std::min(ink.distance(point), whole ? whole->distance(point) : std::numeric_limits<float>::max());
        };
        const Rect box = prop->screenBox();
        int near = 0;
        float farthestTaken = 0;
        std::optional<Vec2> missed;
        for (float y = box.y - 30; y <= box.top() + 30; y += kStep) {
            for (float x = box.x - 30; x <= box.right() + 30; x += kStep) {
                const Vec2 point{x, y};
                const bool taken = game::ToolHand::offers(drag->tool, drag->use, point);
                const float away = awayFrom(point);
                if (taken) farthestTaken = std::max(farthestTaken, away);
                const bool another = std::ranges::any_of(meal.drags.stocked(), [&](const Drag& other) {
                    return &other != drag && other.waiting == drag->waiting && other.tool.inHand->isVisible() &&
                           other.tool.inHand->drawnWithin(point, 0);
                });
                if (away > 0 && away <= kFingertip - 1 && !another) {
                    ++near;
                    if (!taken && !missed) missed = point;
                }
            }
        }
        EXPECT_LE(farthestTaken, kFingertip + 0.5f);
        EXPECT_GT(near, 0);
        EXPECT_FALSE(missed) << "not taken " << awayFrom(*missed) << " px from its drawing, at " << missed->x << ", "
                             << missed->y;
    }
    EXPECT_EQ(play.tried.size(), 3 + 8 + 7 + 3 + 16);
}

/// A few pixels in from each edge of what a picture draws, left, right, below and above: where a child may take it.
std::vector<Vec2> edgesOf(const Sprite* prop) {
    constexpr float kCell = 2;
    constexpr float kIn = 4;
    const auto onInk = [&](Vec2 point) {
        const std::optional<Vec2> beside = prop->parent()->fromScreen(point);
        return beside && prop->drawnWithin(*beside, 0);
    };
    const Rect box = prop->screenBox();
    std::vector<Vec2> ink;
    for (float y = box.y; y <= box.top(); y += kCell) {
        for (float x = box.x; x <= box.right(); x += kCell) {
            if (onInk({x, y})) ink.push_back({x, y});
        }
    }
    if (ink.empty()) return {};
    const auto byX = [](Vec2 one, Vec2 other) { return one.x < other.x; };
    const auto byY = [](Vec2 one, Vec2 other) { return one.y < other.y; };
    std::vector<Vec2> edges;
    for (const auto& [extreme, in] : {std::pair{*std::ranges::min_element(ink, byX), Vec2{kIn, 0}},
                                      {*std::ranges::max_element(ink, byX), Vec2{-kIn, 0}},
                                      {*std::ranges::min_element(ink, byY), Vec2{0, kIn}},
                                      {*std::ranges::max_element(ink, byY), Vec2{0, -kIn}}}) {
        edges.push_back(onInk(extreme + in) ? extreme + in : extreme);
    }
    return edges;
}

// Every prop, taken at any edge of its drawing, stays where the finger took it: the finger is on its ink, and the point
// of it that the finger took stays under the finger as it is carried, whether it is turned as it is taken or not.
TEST(Diet, APropTakenAtAnyEdgeStaysUnderTheFinger) {
    Kitchen play;
    int edgesTaken = 0;
    while (const Drag* drag = play.nextProp()) {
        const Sprite* prop = drag->tool.inHand;
        play.up();
        play.wait(0.5);
        const InkFromPixels ink(prop);
        for (const Vec2 edge : edgesOf(prop)) {
            SCOPED_TRACE(testing::Message() << prop->image() << " taken at " << edge.x << ", " << edge.y);
            // Where like props lie over one another, another may be drawn there.
            if (!game::ToolHand::offers(drag->tool, drag->use, edge)) continue;
            const Vec2 taken = *prop->fromScreen(edge);
            play.down(edge);
            if (play.scene().heldProp() != drag) {
                play.up();
                play.wait(0.5);
                continue;
            }
            for (int frame = 0; frame < 9; ++frame) play.move(edge + Vec2{frame % 2 == 0 ? 1.0f : 0.0f, 0});
            const Vec2 carried = edge + Vec2{12, 8};
            play.move(carried);
            ASSERT_EQ(play.scene().heldProp(), drag) << "it counted where it waits";
            EXPECT_LE(ink.distance(carried), 1) << "the finger is off its ink";
            EXPECT_LE((prop->toScreen(taken) - carried).length(), 2) << "the point taken left the finger";
            ++edgesTaken;
            play.up();
            play.wait(0.5);
        }
    }
    EXPECT_EQ(play.tried.size(), 3 + 8 + 7 + 3 + 16);
    EXPECT_GT(edgesTaken, 3 * (3 + 8 + 7 + 3 + 16));
}

/// Takes a prop where it waits and moves it, in one move, so that a point of its own picture, as its file draws it (y
/// up), comes onto a point of the screen.
void bringOnto(Kitchen& play, const Sprite* prop, Vec2 own, Vec2 onto) {
    play.down(prop->position());
    ASSERT_TRUE(play.scene().heldProp()) << prop->image();
    play.move(prop->position() + Vec2{0, 4});
    play.move(onto - (prop->toScreen(own) - *play.finger()));
}

using Places = std::vector<std::pair<Vec2, bool>>;  // in the target's own picture, and whether it counts there

// A bottle, and the juice's jar, pours where its mouth is seen over its vessel, over the vessel's opening or just above
// it, however its belly hangs; never beside the vessel, nor over the pan's handle.
TEST(Diet, ABottlePoursWithItsMouthOverItsVesselAndNeverBesideIt) {
    // In the pan's picture: its left rim, its front wall, its opening, above it as high as its pour's pose and
    // higher, 60 px left of the rim, along the handle.
    const Places pan{{{28, 250}, true},   {{150, 175}, true},  {{150, 255}, true},  {{150, 330}, true},
                     {{150, 360}, true},  {{150, 480}, false}, {{-62, 250}, false}, {{350, 260}, false},
                     {{400, 272}, false}, {{440, 282}, false}};
    // In the glass's: its rim, its wall, above its rim and higher, and 60 px to each side.
    const Places glass{{{72, 255}, true},  {{20, 150}, true},   {{72, 290}, true},  {{72, 320}, true},
                       {{72, 450}, false}, {{-87, 150}, false}, {{231, 150}, false}};
    const struct {
        int meal;
        Stage waits, pours;
        Sprite* game::diet::Props::*bottle;
        Sprite* game::diet::Props::*vessel;
        Vec2 mouth;  // in the bottle's picture: its neck, under the cap, or the jar's spout
        const Places& places;
    } bottles[] = {
        {soup,
         Stage::waterWaits,
         Stage::pouringWater,
         &game::diet::Props::waterBottle,
         &game::diet::Props::pan,
         {78, 258},
         pan},
        {soup,
         Stage::oilWaits,
         Stage::pouringOil,
         &game::diet::Props::oilBottle,
         &game::diet::Props::pan,
         {77, 240},
         pan},
        {milk,
         Stage::milkBottleWaits,
         Stage::pouringMilk,
         &game::diet::Props::milkBottle,
         &game::diet::Props::milkGlass,
         {85, 335},
         glass},
        {juice,
         Stage::jarWaits,
         Stage::pouringJuice,
         &game::diet::Props::mixerJar,
         &game::diet::Props::juiceGlassFront,
         {25, 355},
         glass},
    };
    for (const auto& each : bottles) {
        for (const auto& [at, pours] : each.places) {
            Kitchen play;
            play.reach(each.meal, each.waits);
            play.wait(1.5);  // until it has come
            const Sprite* bottle = play.props().*each.bottle;
            SCOPED_TRACE(testing::Message() << bottle->image() << " at " << at.x << ", " << at.y);
            bringOnto(play, bottle, each.mouth, (play.props().*each.vessel)->toScreen(at));
            EXPECT_EQ(play.stage(each.meal) == each.pours, pours);
        }
    }
}

// She drinks through the straw: with its tip between her lips, and not with it across her snout, nor with the glass
// beside her.
TEST(Diet, SheDrinksWithTheStrawsTipBetweenHerLips) {
    constexpr Vec2 kTip{78, 272};  // in the straw's picture: its open end
    const std::pair<Vec2, bool> places[] = {
        {{425, 505}, true},  {{437, 505}, true},  {{449, 505}, true},  // her lips, as the rig draws them
        {{437, 555}, false},                                           // her snout
        {{357, 505}, false}, {{517, 505}, false},                      // beside her mouth
    };
    const struct {
        int meal;
        Stage waits, served;
        Sprite* game::diet::Props::*glass;
        Sprite* game::diet::Props::*straw;
    } glasses[] = {
        {juice, Stage::juiceWaits, Stage::juiceServed, &game::diet::Props::juiceGlassBack,
         &game::diet::Props::juiceStraw},
        {milk, Stage::milkWaits, Stage::milkServed, &game::diet::Props::milkGlass, &game::diet::Props::milkStraw},
    };
    for (const auto& each : glasses) {
        for (const auto& [at, drinks] : places) {
            Kitchen play;
            play.reach(each.meal, each.waits);
            const Sprite* glass = play.props().*each.glass;
            const Sprite* straw = play.props().*each.straw;
            SCOPED_TRACE(testing::Message() << "meal " << each.meal + 1 << ", the tip at " << at.x << ", " << at.y);
            play.down(glass->position());
            ASSERT_TRUE(play.scene().heldProp());
            play.move(glass->position() + Vec2{0, 4});
            play.move(at - (straw->toScreen(kTip) - *play.finger()));
            EXPECT_EQ(play.stage(each.meal) == each.served, drinks);
        }
    }
}

// A fruit goes into the jar where it is seen over the jar's glass or its opening, and not held on its handle.
TEST(Diet, AFruitGoesInOverTheJarAndNotOnItsHandle) {
    constexpr Vec2 kMiddle{54, 58};  // in the fruit's picture
    // In the jar's picture: its glass, low and high, its rim, just above its opening; and along its handle.
    const Places places{{{90, 250}, true},   {{140, 200}, true},  {{90, 366}, true},   {{90, 395}, true},
                        {{90, 420}, true},   {{182, 215}, false}, {{190, 230}, false}, {{197, 240}, false},
                        {{202, 250}, false}, {{205, 260}, false}, {{207, 270}, false}, {{208, 280}, false},
                        {{208, 290}, false}, {{206, 300}, false}, {{202, 310}, false}, {{196, 320}, false},
                        {{190, 328}, false}, {{214, 270}, false}, {{216, 285}, false}, {{185, 300}, false},
                        {{188, 260}, false}};
    for (const auto& [at, goesIn] : places) {
        Kitchen play;
        play.reach(juice, Stage::juiceFruitWaits);
        play.tap("mixer-cap.png");
        play.reach(juice, Stage::juiceFruitWaits);
        play.wait(0.5);
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        bringOnto(play, play.props().juiceFruits[0], kMiddle, play.props().mixerJar->toScreen(at));
        EXPECT_EQ(play.stage(juice) == Stage::juiceFruitFalling, goesIn);
    }
}

TEST(Diet, FruitGoesInWhereItIsSeenOverTheJarAndStaysThereAsJuice) {
    for (const std::uint64_t seed : {1, 6}) {  // an orange and a mango
        Kitchen play(seed);
        const game::diet::Props& props = play.props();
        const std::string fruit = props.juiceInGlass->image() == "glass-orange-juice.png" ? "orange" : "mango";
        SCOPED_TRACE(fruit);
        play.reach(juice, Stage::juiceFruitWaits);
        play.tap("mixer-cap.png");
        play.reach(juice, Stage::juiceFruitWaits);

        play.drag(props.juiceFruits[0]->position(), {590, 300});
        EXPECT_EQ(play.stage(juice), Stage::juiceFruitWaits) << "over the mixer's foot it is not in the jar";
        play.up();
        play.wait(0.5);
        play.drag(props.juiceFruits[0]->position(), {590, 470});
        EXPECT_EQ(play.stage(juice), Stage::juiceFruitFalling) << "low in the glass, far below the rim";
        play.up();
        play.wait(1.3);
        const Sprite* inJar = props.fruitsInJar[0];
        EXPECT_TRUE(inJar->isVisible());
        EXPECT_EQ(inJar->image(), "juice-" + fruit + ".png");
        EXPECT_TRUE(props.mixerJar->screenBox().contains(inJar->screenBox()));
        EXPECT_FALSE(props.fruitsInJar[1]->isVisible());

        play.playUntil([&] { return play.stage(juice) == Stage::mixing; });
        play.wait(2);
        // The glass drawn around the swirl is lopsided, with the handle's side: mirrored, it would hang outside.
        std::set<std::string> turns;
        for (int frame = 0; frame < 40; ++frame, play.wait(1.0 / 60)) {
            turns.insert(props.juiceInJar->image());
            EXPECT_FALSE(props.juiceInJar->isFlippedX());
        }
        EXPECT_EQ(turns, (std::set<std::string>{"jar-" + fruit + "-whirl-1.png", "jar-" + fruit + "-whirl-2.png"}));
        EXPECT_FALSE(inJar->isVisible()) << "the fruit has turned to juice";
        play.playUntil([&] { return play.stage(juice) == Stage::pouringJuice; });
        EXPECT_TRUE(props.juiceInJar->isVisible()) << "full until it pours";
        EXPECT_EQ(props.juiceInJar->image(), "jar-" + fruit + "-juice.png");
        play.wait(0.3);
        EXPECT_FALSE(props.juiceInJar->isVisible()) << "the tilting jar draws its own juice";
    }
}

TEST(Diet, TheStoveGlowsWhileItIsOn) {
    Kitchen play;
    const Sprite* heat = play.props().stoveHeat;
    for (const auto& [stage, glows] : {std::pair{Stage::stoveIsOff, false}, std::pair{Stage::waterWaits, true},
                                       std::pair{Stage::stoveIsOn, true}, std::pair{Stage::panWaits, false}}) {
        play.reach(soup, stage);
        EXPECT_EQ(heat->isShown(), glows) << static_cast<int>(stage);
    }
}

TEST(Diet, TheMixerRunsOnceAndOnlyWithItsCapOn) {
    constexpr Vec2 kPower{588, 160};
    Kitchen play;
    play.reach(juice, Stage::juiceFruitWaits);
    play.tap("mixer-cap.png");
    play.tap(kPower);
    EXPECT_THAT(play.story(), IsEmpty());

    play.reach(juice, Stage::powerWaits);
    play.tap(kPower);
    EXPECT_EQ(play.stage(juice), Stage::powerWaits) << "the cap is still in the air";
    play.wait(0.5);
    play.tap(kPower);
    play.tap(kPower);
    play.wait(4.1);
    EXPECT_THAT(play.story(), ElementsAre("mixer", "panel_come"));
    EXPECT_EQ(play.props().mixerLayer->scale(), Scale(1));
}

TEST(Diet, SheDrinksTheGlassDryBeforeTheNextRequest) {
    for (const auto& [meal, verdict] : {std::pair{juice, "yummy.mp3"}, std::pair{milk, "delicious.mp3"}}) {
        Kitchen play;
        play.reach(meal, kServed[meal]);
        const double start = play.now();
        const Sprite* drink = meal == juice ? play.props().juiceInGlass : play.props().milkInGlass;
        play.wait(2.7);
        EXPECT_NEAR(drink->scale().y, 0.5, 0.02);
        EXPECT_TRUE(play.props().drinkSkeleton->isVisible());
        play.wait(2.7);
        EXPECT_NEAR(play.timeOf(verdict) - start, 5.2, 0.05);
        EXPECT_FALSE(play.props().drinkSkeleton->isVisible());
        EXPECT_LT(play.timeOf("pop_up_open.mp3"), 0);
    }
}

TEST(Diet, StirringIsCountedExactlyOverSeveralDrags) {
    struct Stir {
        Stage waiting, stirring, done;
        int moves;
    };
    Kitchen play;
    for (const Stir& stir : {Stir{Stage::panSpoonInBatter, Stage::stirringBatter, Stage::batterStirred, 124},
                             Stir{Stage::panSpoonInSoup, Stage::stirringSoup, Stage::soupStirred, 104}}) {
        play.reach(soup, stir.waiting);
        const Sprite* spoon = play.props().panSpoon;
        play.down(spoon->position());
        play.move({370, 337});
        play.move({450, 300});
        EXPECT_EQ(spoon->position(), (Vec2{450, 300})) << "it stuck to the side of the pan";
        play.up();

        play.down({700, 800});
        play.rubAt({700, 800}, 75);
        EXPECT_EQ(spoon->position(), (Vec2{526, 336}));
        EXPECT_FALSE(play.props().veggiesMix->isVisible());
        play.move({450, 300});
        EXPECT_EQ(play.props().veggiesMix->isVisible(), stir.stirring == Stage::stirringSoup);
        play.rubAt({450, 300}, stir.moves - 79);
        EXPECT_EQ(play.stage(soup), stir.stirring);
        play.move({440, 300});
        EXPECT_EQ(play.stage(soup), stir.done);
    }
}

// The exit pop-up closes as its "no" is pressed, under a finger that the kitchen never heard go down: stirring on with
// it stirs nothing, so the reference player lifts it and touches again.
TEST(Diet, ThePlayerStirsOnAfterAPopUpClosesUnderItsFinger) {
    Kitchen play;
    play.reach(soup, Stage::panSpoonInSoup);
    play.tap(play.props().panSpoon->position());
    const Stage& stage = *play.scene().meals()[soup].stage;  // the kitchen is only covered by the pop-up
    ASSERT_EQ(stage, Stage::stirringSoup);
    play.tap({80, 960});
    ASSERT_EQ(play.sceneName(), "Exit_PopUp_Ad_View");
    play.playUntil([&] { return stage == Stage::soupStirred; }, 30);
}

/// What a step changes: the meals' stages, and the markers of the props that count by them.
std::vector<int> progress(const Kitchen& play) {
    std::vector<int> state;
    for (int meal = 0; meal < kMeals; ++meal) state.push_back(static_cast<int>(play.stage(meal)));
    const game::diet::Props& props = play.props();
    for (const Sprite* apple : props.apples) state.push_back(apple->opacity());
    for (const Sprite* piece : props.sandwichVeg) state.push_back(piece->opacity());
    for (const Sprite* fruit : props.juiceFruits) state.push_back(fruit->opacity());
    return state;
}

// The moves that each stirring takes.
constexpr std::array<std::pair<Stage, int>, 2> kStirs{{{Stage::stirringBatter, 124}, {Stage::stirringSoup, 104}}};

}  // namespace

TEST(Diet, EveryHintFollowedWithTheFingertipAsDrawnWorks) {
    for (const auto& [seed, frame] : {std::pair{1, kHintFrames[0]}, {6, kHintFrames[0]}, {1, kHintFrames[1]}}) {
        Kitchen play(seed, frame);
        const Sprite& hand = *play.props().hintHand;
        int followed = 0;
        std::vector<int> waitedAt;
        while (!play.scene().liveNextButton()) {
            ASSERT_LT(play.now(), 900) << "seed " << seed;
            const auto shows = [&] { return hand.isShown() && hand.opacity() > 0; };
            const std::vector<int> before = progress(play);
            const int meal = play.scene().chosen();
            const Stage stage = play.stage(meal);
            // Before anything else is touched, give the next hint its time to come, and follow it from its first
            // showing.
            std::optional<SeenHint> seen;
            if (before != waitedAt) {
                waitedAt = before;
                seen = watchFirstShowing(play, hand, 3);
            } else if (shows()) {
                seen = watchHint(play, hand);
            }
            if (!seen) {
                play.player.step();  // a step with no hint
                continue;
            }
            play.up();
            const SeenHint& hint = *seen;
            EXPECT_LT(hint.outOfSight, kHandOutOfSight) << "of the hand was out of the window";
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << frame.height << " high, meal " << meal + 1
                                            << ", stage " << static_cast<int>(stage) << ", hint from " << hint.start().x
                                            << "," << hint.start().y << " to " << hint.end().x << "," << hint.end().y);
            followHint(play, hint);
            for (const auto& [stirring, moves] : kStirs) {
                if (play.stage(meal) != stirring) continue;
                const int allowed = moves + moves / 20;
                circleAround(play, hint.end(), allowed);
                EXPECT_NE(play.stage(meal), stirring) << "stirred " << allowed << " moves";
            }
            play.up();
            ++followed;
            EXPECT_NE(progress(play), before) << "the step did not happen";
        }
        EXPECT_GT(followed, 30);
    }
}

}  // namespace drive
