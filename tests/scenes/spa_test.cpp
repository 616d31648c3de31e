/*
 * Plays the spa level with simulated touches and checks when stages end, which sounds are heard
 * and where the tools are. A test brings the level to a stage with begin(), or with reach() when
 * the tool must lie ready, and then works the finger itself. Stages follow one another in a fixed
 * order, so a test that visits several in one game takes them in that order; tests that try one
 * stage several ways use comeTo(), which builds a new game once a try has ended the stage.
 * Measuring helpers turn drawings into boxes and finger offsets, so a tool can be steered by its
 * mouth or nozzle.
 */
#include <memory>
#include <optional>

#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"
#include "tests/support/contact.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::spa::Props;
using game::spa::Slider;
using game::spa::Stage;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A point on the fire in the steam box: a tap here lights it, and stones and oils are dropped
// here.
constexpr Vec2 kEmbers{398, 80};
// A tool held here touches nothing that counts, so a stage stays as it is however long the finger
// moves.
constexpr Vec2 kNowhere{700, 250};

class Spa : public testing::Test {
protected:
    Spa() = default;
    explicit Spa(Size frame) : play(9, {.frame = frame}) {}

    const game::Spa_view& scene() const { return play.screen<game::Spa_view>(); }
    const Props& props() const { return scene().props(); }

    void begin(Stage wanted) {
        // The play can stop in the middle of a gesture, so the finger is lifted before the test
        // puts down its own.
        play.playUntil([&] { return scene().stage() == wanted; });
        play.up();
    }

    /// Plays until a stage, and lets its tool arrive.
    void reach(Stage wanted) {
        begin(wanted);
        play.wait(9);
        play.takeEvents();
    }

    // The finger stays down afterwards, so the caller has to lift it before the next press.
    void pick(const Slider& tool) { play.down(tool->screenBox().centre()); }

    Play play{9};
};

/// The box about some points of a drawing.
Rect around(const std::vector<Vec2>& points) {
    // The box starts as a point on the first of them, not at the origin, which would otherwise be
    // drawn into the result. (2, 5) and (6, 1) give x 2, y 1 and a size of 4 by 4. An empty list
    // throws from at().
    Rect box{points.at(0).x, points.at(0).y, 0, 0};
    for (const Vec2 point : points) box = box.unitedWith({point.x, point.y, 0, 0});
    return box;
}

/// The point of a drawing nearest to another.
Vec2 nearestOf(const std::vector<Vec2>& points, Vec2 to) {
    // The list must not be empty, because the result of the search is dereferenced. Of equally
    // near points the first is taken.
    return *std::ranges::min_element(points, {}, [to](Vec2 point) { return (point - to).length(); });
}

/// Carries what the finger holds through each stop in turn, a few pixels a move.
void carryThrough(Play& play, std::initializer_list<Vec2> stops) {
    for (const Vec2 stop : stops) {
        const Vec2 from = *play.finger();
        // A finger must already be down. A stop 20 px away takes four moves of 5 px, since 20 / 6
        // is rounded up; a stop where the finger already is still gets one move. Each point is
        // worked out from the start of the leg, so rounding does not add up on the way.
        const int moves = std::max(1, static_cast<int>(std::ceil((stop - from).length() / 6)));
        for (int move = 1; move <= moves; ++move) {
            play.move(from + (stop - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        }
    }
}

/// Takes a tool at the middle of its picture, and says where a part of its drawing rides, from the finger.
Rect take(Play& play, const Slider& tool, Rect part) {
    const Vec2 finger = tool->screenBox().centre();
    play.down(finger);
    // The move on the spot lets the tool take up the pose in which it is carried, such as a tilt,
    // before it is measured.
    play.move(finger);
    const Rect drawn = around(drawnOnScreen(*tool.sprite, part));
    // The position is relative to the finger: a part drawn from x 420 under a finger at 400 gives
    // 20. To bring that part to a point, the caller subtracts the offset from the point and moves
    // the finger there.
    return {drawn.x - finger.x, drawn.y - finger.y, drawn.width, drawn.height};
}

/// With every praise clip as "praise".
Names story(Names sounds) {
    const Names praise{"amazing", "fantastic", "great", "perfect", "welldone_new", "wonderful"};
    for (std::string& sound : sounds) {
        // Cuts the extension off, so "stone.mp3" becomes "stone" and "great.mp3" ends as "praise".
        // A name without ".mp3" would make erase() throw.
        sound.erase(sound.rfind(".mp3"));
        if (std::ranges::count(praise, sound) > 0) sound = "praise";
    }
    return sounds;
}

TEST(SpaLevel, PlaysThrough) {
    expectPlaysThrough(9);
}

TEST(SpaLevel, SurvivesToddlers) {
    expectSurvivesToddlers(9);
}

TEST_F(Spa, SoundsItsStepsInOrder) {
    const char* pick = "category_selection_1";
    const char* slide = "item_jump";
    const char* sparkle = "fix_success";
    // Each row below holds the sounds of one stage, from the face mask to the lighting of the
    // fire. The stones have no row in this test: the reach() that follows discards what they
    // sound.
    play.playUntil([&] { return scene().stage() == Stage::stones; });
    // clang-format off
    EXPECT_THAT(story(play.sounds()), ElementsAreArray({
        slide, pick, "brush_comb_hair1", sparkle, slide, sparkle, "praise",
        slide, pick, "shower_new", sparkle, sparkle, "praise",
        slide, pick, "brush_comb_hair1", sparkle, slide, sparkle, "praise",
        slide, pick, "shower_new", sparkle, sparkle, "praise",
        pick, "pink_shampoo", sparkle, "praise",
        pick, "shampoo", sparkle, sparkle, slide, "praise",
        slide, pick, "shower_new", sparkle, sparkle, slide, "praise",
        "p1_fireplace",
    }));
    reach(Stage::aromaOil);
    ASSERT_TRUE(play.player.play(300));
    EXPECT_THAT(story(play.sounds()), ElementsAreArray({
        pick, "pour_oil_to_car", sparkle, "praise", sparkle,
        slide, pick, "pour_water", sparkle, "praise",
        slide, pick, "towel_wipe", sparkle, sparkle, "praise",
        pick, "dryer_new", sparkle, sparkle, "praise",
        pick, sparkle, "last_cheer_new",
    }));
    // clang-format on
    EXPECT_THAT(props().motherDressed->playingAnimations(), ElementsAre("animation-2"));
    EXPECT_TRUE(props().motherDressed->isVisible());
    EXPECT_FALSE(props().mother->isVisible());
    EXPECT_FALSE(play.sees("drope.png"));
}

class SpaHints : public Spa, public testing::WithParamInterface<Size> {
protected:
    // The window's size is the test's parameter. It has to reach Play when the fixture is built,
    // and GetParam() can already be read in a fixture's constructor.
    SpaHints() : Spa(GetParam()) {}
};

TEST_P(SpaHints, EveryHintFollowedWithTheFingertipDoesItsStep) {
    // A rub may take its count and 5 % more, given in rounds of the finger.
    const auto rubsIntoTheNextStage = [&](Stage stage, Vec2 point, int count) {
        // For 213 rubs the limit is 213 + 10 = 223, as 213 / 20 is cut to 10. That makes eighteen
        // rounds of 12 and a last one of 7, and the loop stops early once the stage has changed.
        const int allowed = count + count / 20;
        for (int moves = 0; moves < allowed && scene().stage() == stage; moves += 12) {
            circleAround(play, point, std::min(12, allowed - moves));
        }
        return scene().stage() != stage;
    };
    // The hand waits in sight of nothing, parked far off the screen, until its first hint.
    const auto seeHint = [&] {
        while (!play.sees("spa_pointer-hand.png") && play.now() < 600) play.frame();
        SeenHint hint = watchHint(play, *props().hintHand);
        EXPECT_LT(hint.outOfSight, kHandOutOfSight) << "of the hand was out of the window";
        return hint;
    };
    const auto endsOn = [](const SeenHint& hint, const Sprite* target) { return target->contains(hint.end()); };

    for (const auto& [stage, mask] :
         {std::pair{Stage::faceMask, props().faceMask}, {Stage::tummyMask, props().tummyMask}}) {
        SCOPED_TRACE(static_cast<int>(stage));
        begin(stage);
        const SeenHint hint = seeHint();
        ASSERT_FALSE(hint.isTap());
        EXPECT_TRUE(endsOn(hint, mask));
        // The finger is still down when the hint has been followed, so the rubbing goes on from
        // the hint's end with the brush in hand.
        followHint(play, hint);
        ASSERT_TRUE(scene().isHolding()) << "the hint starts on the brush";
        EXPECT_TRUE(rubsIntoTheNextStage(stage, hint.end(), 213));
        play.up();
    }

    begin(Stage::shampoo);
    const SeenHint pour = seeHint();
    EXPECT_LT((pour.end() - Vec2{315.39f, 938.03f}).length(), 40) << "it ends where the shampoo lands";
    followHint(play, pour);
    EXPECT_EQ(scene().stage(), Stage::lather);
    play.up();

    begin(Stage::steamBox);
    const SeenHint light = seeHint();
    // It nudges the embers, a little farther than a blink's tremble.
    for (const Vec2 point : light.path) EXPECT_LE((point - light.start()).length(), 21);
    // The tap lands 8 px off in both directions, as a child's would, and must still light the
    // fire.
    play.tap(light.end() + Vec2{8, 8});
    EXPECT_EQ(scene().stage(), Stage::stones);

    const SeenHint stone = seeHint();
    EXPECT_TRUE(endsOn(stone, props().steamFire));
    // Earlier sounds are dropped here so that the knock counted below can come from this stone
    // alone.
    play.takeEvents();
    followHint(play, stone);
    play.up();
    // The stone jumps onto the box with its knock.
    EXPECT_THAT(play.sounds(), Contains("stone.mp3").Times(1));
    EXPECT_TRUE(play.player.play(300));
}

INSTANTIATE_TEST_SUITE_P(BothFrames, SpaHints, testing::ValuesIn(kHintFrames), frameName);

TEST_F(Spa, MasksAreCountedExactlyAndKeptOverARelease) {
    // The tool is a pointer to a member, looked up in props() when the stage has been reached, and
    // moves is the number of rubs that ends the stage.
    struct Rub {
        Stage stage;
        Slider Props::*tool;
        Vec2 finger;
        int moves;
    };
    for (const Rub& rub : {
             Rub{Stage::faceMask, &Props::maskBrush, {302, 823}, 213},
             Rub{Stage::faceRinse, &Props::shower, {322, 713}, 213},
             Rub{Stage::tummyMask, &Props::maskBrush, {310, 537}, 213},
             Rub{Stage::tummyRinse, &Props::shower, {330, 427}, 225},
         }) {
        SCOPED_TRACE(static_cast<int>(rub.stage));
        reach(rub.stage);
        pick(props().*rub.tool);
        // These 30 moves are off the target and must not count, or the stage would end too early
        // below.
        play.rubAt(kNowhere, 30);
        play.rubAt(rub.finger, 100);
        play.up();
        EXPECT_THAT(play.loops(), IsEmpty());

        pick(props().*rub.tool);
        // The 100 rubs before the release must still count. For 213 this adds 112, which makes 212
        // and leaves the stage open; the single move after it is the 213th and ends it. The
        // tummy's rinse goes 100 + 124 + 1 = 225 in the same way.
        play.rubAt(rub.finger, rub.moves - 101);
        EXPECT_EQ(scene().stage(), rub.stage);
        play.move(rub.finger + Vec2{1, 1});
        EXPECT_NE(scene().stage(), rub.stage);
    }
}

TEST_F(Spa, EveryBubbleUnderTheToolCountsForTheLatherAndItsRinse) {
    // The palm amid the lather meets what is drawn of every bubble but one or two at the edge while they pulse, about
    // 19 of the 4251 contacts a move; the mist under the shower's rose meets all 20, 20 of the 2000.
    reach(Stage::lather);
    pick(props().shampooHand);
    // After 219 moves the count must still be short of 4251, and the 220th must reach it, so a
    // move has to average between about 19.3 and 19.4 contacts.
    play.rubAt({304, 928}, 219);
    EXPECT_EQ(scene().stage(), Stage::lather);
    play.move({304, 928});
    ASSERT_EQ(scene().stage(), Stage::hairRinse);

    // The level is already at this stage; the call lifts the finger and gives the shower time to
    // arrive.
    reach(Stage::hairRinse);
    pick(props().shower);
    // 99 moves at 20 contacts give 1980, and the next one makes exactly 2000.
    play.rubAt({305, 930}, 99);
    EXPECT_EQ(scene().stage(), Stage::hairRinse);
    play.move({305, 930});
    EXPECT_EQ(scene().stage(), Stage::steamBox);
    EXPECT_FALSE(play.sees("bubbles.png"));
}

TEST_F(Spa, TheHairIsRinsedByAFingerThatStaysOnTheLather) {
    reach(Stage::hairRinse);
    pick(props().shower);
    for (int round = 0; round < 5; ++round) {
        // Five rounds of three places with 60 moves each give 900 moves, far more than the hundred
        // needed when the mist covers all the bubbles.
        for (const Vec2 finger : {Vec2{260, 910}, Vec2{310, 930}, Vec2{370, 910}}) play.rubAt(finger, 60);
    }
    EXPECT_EQ(scene().stage(), Stage::steamBox);
}

TEST_F(Spa, TheTowelEndsWithTheMoveThatMakesIts1215thContact) {
    const auto contacts = [&] {
        int wiped = 0;
        // A contact takes 9 from a drop's opacity, so the total loss divided by 9 is the number of
        // contacts: a drop at 237 has lost 18 and counts for two.
        for (const Sprite* drop : props().bodyDrops) wiped += 255 - drop->opacity();
        return wiped / 9;
    };
    reach(Stage::towel);
    int beforeLastMove = 0;
    // The count is taken before each step, so when the loop ends it holds the value from just
    // before the step that finished the stage. The limit on the time makes a stage that does not
    // end fail instead of hanging.
    while (scene().stage() == Stage::towel && play.now() < 600) {
        beforeLastMove = contacts();
        play.player.step();
    }
    // The two bounds enclose the step that ends the stage. They are not equalities, because one
    // step may wipe several drops at once.
    EXPECT_LT(beforeLastMove, 1215);
    EXPECT_GE(contacts(), 1215);
}

TEST_F(Spa, TheTowelsPickEndsTheFiresCrackleButNotItsOwnSounds) {
    reach(Stage::towel);
    ASSERT_THAT(play.loops(), Contains("p1_fireplace.mp3"));
    pick(props().towel);
    EXPECT_THAT(play.loops(), ElementsAre("towel_wipe.mp3"));
    // The crackle has to stop without silencing the click of the pick, which starts at the same
    // moment.
    EXPECT_THAT(audio().voices(), Contains(testing::Field(&Audio::Voice::file, "category_selection_1.mp3")));
}

TEST_F(Spa, TheSeventeenthDropEndsTheDryer) {
    reach(Stage::dryer);
    // begin() stops as soon as the stage changes, with no wait after it, so the count is that of
    // the moment at which the dryer's stage ended.
    begin(Stage::dress);
    const auto isCaught = [](const Sprite* drop) { return game::opacityMarker(drop) == game::Marker::held; };
    EXPECT_EQ(std::ranges::count_if(props().hairDrops, isCaught), 17);
}

TEST_F(Spa, AToolCaughtOnItsWayInStaysUnderTheFingerAndKeepsItsHome) {
    const Slider& brush = props().maskBrush;
    while (brush->box().x > 750) play.frame();
    play.down({766, 570});
    play.move(kNowhere);
    // If the slide towards its home were still running, it would pull the brush from under the
    // resting finger during these two seconds.
    play.wait(2);
    EXPECT_EQ(brush->position(), kNowhere);
    play.up();
    EXPECT_EQ(brush->position(), (Vec2{692, 570}));
}

TEST_F(Spa, AShowerCaughtOnItsWayInRidesWhereItWasTakenAndKeepsItsHome) {
    begin(Stage::faceRinse);
    const Slider& shower = props().shower;
    while (shower->box().x > 700 || !shower->isShown()) play.frame();
    const Vec2 taken = shower->box().centre();
    // The position and the middle of the box differ, so both are noted: the shower must shift by
    // exactly the 300 px that the finger moves, whatever point it was held by.
    const Vec2 lay = shower->position();
    play.down(taken);
    play.move(taken + Vec2{-300, 0});
    play.wait(1);
    EXPECT_EQ(shower->position(), (lay + Vec2{-300, 0})) << "nothing jumps from under the finger";
    play.up();
    // On release it goes to its home, not back to the place where it was caught.
    EXPECT_EQ(shower->position(), shower.home);
}

TEST_F(Spa, AHintThatComesTooLateStaysAway) {
    begin(Stage::steamBox);
    play.tap(kEmbers);
    play.wait(2.5);
    // The embers lie at y 80 and the hand that shows the tap strays at most 21 px from its start,
    // so a hand above 130 must be showing something else.
    EXPECT_GT(props().hintHand->position().y, 130) << "it shows the stones' way, and no longer the tap";
}

TEST_F(Spa, StonesGoOneASecondAndThoseInQuickSuccessionShareAPraise) {
    reach(Stage::stones);
    // The stones are taken from the last to the first. Straight after each one the finger tries
    // the next, which must not be picked up yet; after a second's wait the loop drags that same
    // stone successfully.
    for (int stone = 7; stone >= 0; --stone) {
        play.drag(props().stones[stone].home, kEmbers);
        play.up();
        if (stone > 0) play.down(props().stones[stone - 1].home);
        EXPECT_FALSE(scene().isHolding());
        play.up();
        play.wait(1);
    }
    play.wait(1);
    EXPECT_THAT(story(play.sounds()), Contains("stone").Times(8));
    EXPECT_THAT(story(play.sounds()), Contains("praise").Times(1));
    EXPECT_EQ(play.centreOf("hot-stone-8.png"), (Vec2{247, 74}));
}

TEST_F(Spa, AnyOneOilIsPouredAndTheOthersLeaveUntouched) {
    reach(Stage::aromaOil);
    play.drag(props().oilBottles[2].home, kEmbers);
    play.up();
    // A second bottle is brought to the fire while the first is in use. It must neither pour nor
    // stay behind: one pour is heard, and in the end all the bottles are at x 1200.
    play.drag(props().oilBottles[0].home, kEmbers);
    play.up();
    play.wait(8);
    EXPECT_THAT(play.sounds(), Contains("pour_oil_to_car.mp3").Times(1));
    EXPECT_THAT(play.loops(), ElementsAre("p1_fireplace.mp3"));
    for (const Slider& bottle : props().oilBottles) EXPECT_EQ(bottle->position().x, 1200);
}

TEST_F(Spa, EveryToolLetGoShortIsPutBackAtOnceUprightAndWhatRodeWithItIsPutAway) {
    struct Case {
        Stage stage;
        const Slider& tool;
        const char* loop;
        // A null loop or rider means that the tool has none, and the checks that belong to it are
        // left out.
        const Node* rider;  ///< seen with the tool while it is held
    };
    const Props& p = props();
    // The cases stand in the order of the stages, because they all share one game, which cannot go
    // back.
    for (const Case& each : {
             Case{Stage::faceMask, p.maskBrush, "brush_comb_hair1.mp3", nullptr},
             Case{Stage::faceRinse, p.shower, "shower_new.mp3", p.showerWater},
             Case{Stage::shampoo, p.shampooBottle, nullptr, nullptr},
             Case{Stage::lather, p.shampooHand, "shampoo.mp3", p.soapBubbles},
             Case{Stage::hairRinse, p.shower, "shower_new.mp3", p.showerWater},
             Case{Stage::stones, p.stones[7], nullptr, nullptr},
             Case{Stage::aromaOil, p.oilBottles[1], nullptr, nullptr},
             Case{Stage::jug, p.waterJug, nullptr, nullptr},
             Case{Stage::towel, p.towel, "towel_wipe.mp3", p.towelInUse},
             Case{Stage::dryer, p.dryer, "dryer_new.mp3", p.dryerAir},
             Case{Stage::dress, p.hanger, nullptr, nullptr},
         }) {
        SCOPED_TRACE(static_cast<int>(each.stage));
        reach(each.stage);
        pick(each.tool);
        for (const Vec2 finger : {kNowhere, kNowhere + Vec2{0, 30}, kNowhere}) play.move(finger);
        if (each.rider) {
            EXPECT_LT((each.rider->position() - kNowhere).length(), 150) << "it rides with the tool";
        }
        if (each.tool.sprite == p.towel.sprite) {
            EXPECT_FALSE(p.towel->isVisible()) << "the folded towel is taken";
        }
        // From here on, what is recorded comes from the release. The checks below follow with no
        // frame in between, so the tool has to be home at once and not on its way there.
        play.takeEvents();
        play.up();

        Names heard;
        // The stopping of a loop and the playing of a clip are events of different kinds. They are
        // gathered into one list to keep their order.
        for (const Event& event : play.events()) {
            if (event.kind == Event::Kind::sound || event.kind == Event::Kind::audio) heard.push_back(event.name);
        }
        Names expected;
        if (each.loop) expected.emplace_back("stop");
        // The hanger goes home silently, unlike the other tools.
        if (each.stage != Stage::dress) expected.emplace_back("tool_fly_back.mp3");
        EXPECT_EQ(heard, expected) << "its way home is heard once its loop has stopped";
        EXPECT_EQ(scene().stage(), each.stage);
        EXPECT_EQ(each.tool->position(), each.tool.home);
        EXPECT_EQ(each.tool->rotation(), 0);
        EXPECT_TRUE(each.tool->isVisible());
        EXPECT_TRUE(p.towel->isVisible());
        // The riders are checked after every case, not just the one that belongs to the tool, so
        // one left behind by an earlier stage is noticed too.
        for (const Node* parked : std::initializer_list<const Node*>{p.showerWater, p.soapBubbles, p.towelInUse}) {
            EXPECT_EQ(parked->position(), game::spa::kParked);
        }
        EXPECT_EQ(p.dryerAir->position(), game::spa::kFarAway);
    }
}

TEST_F(Spa, TheHintAboutABrushOrTheShampooStandsStillWhileItIsHeldAndComesBackAfter) {
    for (const auto& [stage, tool, secondsUntilItIsBack] : {std::tuple{Stage::faceMask, &Props::maskBrush, 0.5},
                                                            {Stage::tummyMask, &Props::maskBrush, 0.5},
                                                            {Stage::shampoo, &Props::shampooBottle, 0.0}}) {
        SCOPED_TRACE(static_cast<int>(stage));
        begin(stage);
        while (!play.sees("spa_pointer-hand.png") && play.now() < 600) play.frame();
        pick(props().*tool);
        const Vec2 stays = props().hintHand->position();
        // The finger trembles by a pixel for 60 moves, so the brush is really held and moving
        // while the hand must stay hidden and in place.
        for (int move = 0; move < 60; ++move) play.move(kNowhere + Vec2{float(move % 2), 0});
        EXPECT_FALSE(play.sees("spa_pointer-hand.png"));
        EXPECT_EQ(props().hintHand->position(), stays);
        play.up();
        // The 0.2 s is a margin: a brush's hint must be back 0.7 s after the release, the
        // shampoo's after 0.2 s.
        play.wait(secondsUntilItIsBack + 0.2);
        EXPECT_TRUE(play.sees("spa_pointer-hand.png"));
    }
}

TEST_F(Spa, TheDryersAirBlowsFromItsNozzleAndDriesTheDropUnderIt) {
    reach(Stage::dryer);
    const Slider& dryer = props().dryer;
    pick(dryer);
    play.move(kNowhere);
    const Vec2 air = props().dryerAir->position();
    // Its nozzle is drawn from 8 to 40 across its 200 x 200 picture, and from 120 to 180 up.
    const Rect box = dryer->box();
    // This is the nozzle's drawing with a margin of 4 px on each side: 4 to 44 across and 116 to
    // 184 up.
    EXPECT_TRUE((Rect{box.x + 4, box.y + 116, 40, 68}.contains(air))) << air.x - box.x << ", " << air.y - box.y;

    Sprite* drop = props().hairDrops[0];
    // air - kNowhere is how far the air blows from the finger. Taking it off the drop's position
    // puts the air on the drop: with the air 60 px left of the finger, the finger goes 60 px right
    // of the drop.
    play.move(drop->position() - (air - kNowhere));
    EXPECT_EQ(game::opacityMarker(drop), game::Marker::held);
}

TEST_F(Spa, SheTurnsHerBackAndFacesUsAgainEdgeOnOverAFewFrames) {
    const Skeleton& her = *props().mother;
    // Until `turned` holds, she may trade her front for her back only when edge on, and she is seen turning.
    const auto watchTurn = [&](const std::function<bool()>& turned) {
        int framesTurning = 0;
        float back = her.slotAlphas().at("back");
        // The frame in which `turned` comes true ends the loop before its checks run, so the
        // callers test that final state themselves. Without the limit of 600 a turn that never
        // finished would hang.
        for (int frame = 0; frame < 600 && !turned(); ++frame, play.frame()) {
            const std::map<std::string, float> alphas = her.slotAlphas();
            if (alphas.at("back") != back) {
                EXPECT_LT(her.scale().x, 0.1f) << "front and back trade places edge on";
            }
            back = alphas.at("back");
            for (const char* part : {"back_of_head", "ear_back_l", "ear_back_r"}) EXPECT_EQ(alphas.at(part), back);
            EXPECT_EQ(alphas.at("tail"), 1 - back) << "her tail curls from the back of the robe";
            // A width below 1 means that she is drawn narrowed, so this counts the frames in which
            // the turn can be seen.
            framesTurning += her.scale().x < 1;
        }
        EXPECT_GE(framesTurning, 20);
    };
    // begin() and not reach(), whose nine seconds of waiting would let the turn pass unseen.
    begin(Stage::towel);  // water is poured on the stones
    watchTurn([&] { return her.slotAlphas().at("back") == 1 && her.scale().x == 1; });

    begin(Stage::dress);
    watchTurn([&] { return props().motherDressed->isVisible(); });
    EXPECT_EQ(her.slotAlphas().at("back"), 0) << "she faces us when the dressed one takes her place";
    EXPECT_EQ(her.scale().x, 1);
}

/// Plays the level up to a stage and lets its tool arrive; afresh, unless the level already waits at that stage.
const game::Spa_view& comeTo(std::unique_ptr<Play>& play, Stage stage) {
    // A try that did not end the stage leaves its game usable, which saves playing up to the stage
    // again. The reference returned belongs to the game in `play` and is void once a later call
    // replaces it.
    if (!play || play->screen<game::Spa_view>().stage() != stage) {
        play.reset();  // one game at a time
        play = std::make_unique<Play>(9);
        const auto& scene = play->screen<game::Spa_view>();
        play->playUntil([&] { return scene.stage() == stage; });
        play->up();
        play->wait(9);
    }
    play->takeEvents();
    return play->screen<game::Spa_view>();
}

TEST(SpaLevel, AnOilOrTheJugPoursWithItsMouthOverTheOpeningOrJustAboveItAndNeverBesideIt) {
    struct Pourer {
        Stage stage;
        Slider Props::*tool;  ///< none for the first oil
        /// Its mouth as its picture draws it: the bottle's neck and the lip above it, the jug's spout.
        Rect mouth;
        /// How far down the box its mouth can go, with the finger holding it by its middle still on the window.
        float deepest;
        const char* sound;
    };
    // Where the bottom of the mouth's drawing is brought, from the top of the fire drawn in the box's opening, and the
    // gap to the side between the two drawings.
    struct Place {
        const char* what;
        std::optional<float> above;  ///< none: as deep as it goes
        bool pours;
        float besideBy = 0;
    };
    // The two misses come first: they leave the level at its stage, so the third place can use the
    // same game, while each pour forces a new one for the place after it.
    const Place places[] = {
        {"60 px to its left, just above it", 40, false, -60},
        {"60 px to its right, just above it", 40, false, 60},
        {"just above its back rim", 40, true},
        {"as high as its pour is drawn from", 90, true},
        {"its mouth down over the fire", std::nullopt, true},
    };
    for (const Pourer& pourer : {
             Pourer{Stage::aromaOil, nullptr, {25, 102, 46, 30}, 100, "pour_oil_to_car.mp3"},
             Pourer{Stage::jug, &Props::waterJug, {14, 160, 46, 24}, 60, "pour_water.mp3"},
         }) {
        SCOPED_TRACE(static_cast<int>(pourer.stage));
        std::unique_ptr<Play> play;
        for (const Place& place : places) {
            SCOPED_TRACE(place.what);
            const game::Spa_view& scene = comeTo(play, pourer.stage);
            // The oils are an array in Props, which a pointer to a single Slider cannot name, so
            // null stands for the first bottle.
            const Slider& tool = pourer.tool ? scene.props().*pourer.tool : scene.props().oilBottles[0];
            const Rect fire = around(drawnOnScreen(*scene.props().steamFire));
            // Taken at its middle, it is lifted, carried round by the side and brought in level with where it stops.
            const Rect mouth = take(*play, tool, pourer.mouth);
            // This is where the lower left corner of the mouth's box goes. With 40 its bottom is
            // 40 px above the fire's top; with none, the oil's mouth goes 100 px below it.
            Vec2 at{fire.centre().x - mouth.width / 2, fire.top() + place.above.value_or(-pourer.deepest)};
            if (place.besideBy < 0) at.x = fire.x + place.besideBy - mouth.width;
            if (place.besideBy > 0) at.x = fire.right() + place.besideBy;
            // The way down runs 60 px clear of the fire, on the right for the place to its right
            // and on the left for the others, so that the mouth does not cross the opening before
            // its last leg.
            const float side = place.besideBy > 0 ? fire.right() + 60 : fire.x - 60 - mouth.width;
            const Vec2 toFinger{-mouth.x, -mouth.y};
            carryThrough(*play, {Vec2{side, 600} + toFinger, Vec2{side, at.y} + toFinger, at + toFinger});
            play->wait(0.5);
            EXPECT_EQ(scene.stage() != pourer.stage, place.pours);
            EXPECT_EQ(std::ranges::count(play->sounds(), pourer.sound), place.pours ? 1 : 0);
            play->up();
        }
    }
}

TEST(SpaLevel, TheShampooPoursWithItsSpoutOnEitherLockOrTheFringeAndNeverBesideHerHair) {
    // Its nozzle, from its tip to where it leaves the pump's head, as its picture draws it.
    constexpr Rect kNozzle{10, 126, 18, 16};
    struct Place {
        const char* what;
        const char* slot;
        int side;  ///< the side from which it comes, and its lock: -1 left, 1 right, 0 up from her face
        float besideBy = 0;
    };
    std::unique_ptr<Play> play;
    for (const Place& place : {
             Place{"60 px left of her hair", "hair", -1, 60},
             Place{"60 px right of her hair", "hair", 1, 60},
             Place{"on her left lock", "hair", -1},
             Place{"on her right lock", "hair", 1},
             Place{"on her fringe", "fringe", 0},
         }) {
        SCOPED_TRACE(place.what);
        const game::Spa_view& scene = comeTo(play, Stage::shampoo);
        const Skeleton& her = *scene.props().mother;
        // What she draws of the part, on the side of her face that it is on: the point of it nearest its middle.
        const float middle = around(seenOnScreen(her, "face")).centre().x;
        std::vector<Vec2> part = seenOnScreen(her, place.slot);
        // Keeps the points on the wanted side of her face. With the middle at 300, a point at 250
        // gives -50, which times -1 is positive and stays for the left lock, but is dropped for
        // the right. A side of 0 makes each product 0, so the whole fringe stays.
        std::erase_if(part, [&](Vec2 point) { return (point.x - middle) * static_cast<float>(place.side) < 0; });
        const Rect drawn = around(part);
        // Turned as it is taken, it turns about the finger.
        const Rect nozzle = take(*play, scene.props().shampooBottle, kNozzle);
        const Vec2 toFinger = Vec2{} - nozzle.centre();
        // The middle of a curved lock's box may lie where no hair is drawn, so the aim is moved to
        // the nearest point that is.
        Vec2 onto = nearestOf(part, drawn.centre());
        if (place.besideBy != 0) {
            const Rect hair = around(seenOnScreen(her, "hair"));
            const float edge = place.side < 0 ? hair.x : hair.right();
            // Half the nozzle's width is added because its centre is being placed: drawn 16 px
            // wide, it stops 68 px from the hair, which leaves a gap of 60.
            onto.x = edge + static_cast<float>(place.side) * (place.besideBy + nozzle.width / 2);
        }
        // The locks are approached from the window's sides and the fringe from below, starting 80
        // px under it, so the nozzle meets no other hair before the part being tested.
        const float way = place.side < 0 ? 40.0f : place.side > 0 ? 730.0f : onto.x;
        carryThrough(*play, {Vec2{way, 600} + toFinger, Vec2{way, place.side == 0 ? drawn.y - 80 : onto.y} + toFinger,
                             onto + toFinger});
        const bool pours = place.besideBy == 0;
        EXPECT_EQ(scene.stage() != Stage::shampoo, pours);
        EXPECT_EQ(std::ranges::count(play->sounds(), "pink_shampoo.mp3"), pours ? 1 : 0);
        play->up();
    }
}

TEST(SpaLevel, TheDressGoesOnHalfOverHerShoulderOrHerSideAndFromBesideHerGoesHomeInSilence) {
    // Where the middle of the dress's drawing is brought: beside her with 60 px between the drawings, onto her side
    // from beside her, or onto her shoulder from above.
    enum class Place { besideHer, halfOverHerSide, halfOverHerShoulder };
    std::unique_ptr<Play> play;
    // The place beside her comes first because it leaves the stage open, so the next try can go on
    // in the same game.
    for (const Place place : {Place::besideHer, Place::halfOverHerSide, Place::halfOverHerShoulder}) {
        SCOPED_TRACE(static_cast<int>(place));
        const bool goesOn = place != Place::besideHer;
        const game::Spa_view& scene = comeTo(play, Stage::dress);
        // The dress is measured against the figure that will wear it, the one that takes the
        // mother's place at the end.
        const Skeleton& her = *scene.props().motherDressed;
        std::vector<Vec2> body;
        for (const char* slot : {"top", "belly", "trunk", "skirt"}) {
            std::ranges::copy(seenOnScreen(her, slot), std::back_inserter(body));
        }
        const Rect she = around(body);
        const Rect top = around(seenOnScreen(her, "top"));
        const Slider& hanger = scene.props().hanger;
        const Rect dress = around(drawnOnScreen(*hanger.sprite));
        const Vec2 finger = hanger->screenBox().centre();
        // The finger holds the hanger by the middle of its picture, which need not be the middle
        // of what is drawn, so the difference is added to each stop.
        const Vec2 toFinger = finger - dress.centre();
        play->down(finger);
        if (place == Place::besideHer) {
            carryThrough(*play, {Vec2{she.right() + 60 + dress.width / 2, dress.centre().y} + toFinger});
        } else if (place == Place::halfOverHerSide) {
            const Vec2 side = nearestOf(body, {she.right(), she.centre().y});
            carryThrough(*play, {Vec2{dress.centre().x, side.y} + toFinger, side + toFinger});
        } else {
            const Vec2 shoulder = nearestOf(body, {top.x, top.top()});
            // At this height the lower edge of the dress is 40 px above her top: half its height
            // lies below its centre. It can thus pass over her and come down on the shoulder
            // without brushing her on the way.
            const float overHer = she.top() + dress.height / 2 + 40;
            carryThrough(*play, {Vec2{dress.centre().x, overHer} + toFinger, Vec2{shoulder.x, overHer} + toFinger,
                                 shoulder + toFinger});
        }
        // The dress has to go on while the finger is still down. After a success the finger is not
        // lifted, since the next try gets a new game.
        EXPECT_EQ(scene.stage() == Stage::finished, goesOn);
        if (goesOn) continue;
        play->takeEvents();
        play->up();
        EXPECT_EQ(hanger->position(), hanger.home);
        EXPECT_EQ(scene.stage(), Stage::dress);
        EXPECT_THAT(play->sounds(), IsEmpty());
    }
}

}  // namespace
}  // namespace drive
