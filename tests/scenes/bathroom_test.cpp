/*
 * Plays level 6 under a scripted finger and checks its order of sounds, exact counts of rubbing,
 * stickers, toys, hints and the way tools behave when they are let go or caught again. The fixture
 * brings the level to a wanted step with a reference player, lifts the finger, gives new tools
 * time to arrive and empties the event log. From there each test moves the finger itself and reads
 * the scene's step, props and event log. Step tables run through one level from front to back, so
 * their rows follow the order of play. The hint test repeats at several window sizes.
 */
#include <map>

#include "scenes/bathroom/bath_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using namespace game::bathroom;
using game::Bath_View;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Touches nothing, and brings no tool into contact.
constexpr Vec2 kNowhere{740, 1000};
// A spot on the tub that the tool panel does not cover: a sticker let go here stays, and a tool
// carried here leaves its place on the tray bare.
constexpr Vec2 kTubSide{400, 380};

// Holds one running level for each test. Everything is read through the current screen, so no
// state is copied that could grow stale.
class Bathroom : public testing::Test {
protected:
    Bathroom() = default;
    // For the fixture that runs the level at several window sizes.
    explicit Bathroom(Size frame) : play(6, {.frame = frame}) {}

    const Bath_View& scene() const { return play.screen<Bath_View>(); }
    Step step() const { return scene().step(); }
    const Props& props() const { return scene().props(); }

    /// Plays until a step, and lets its tool arrive.
    void reach(Step wanted) {
        // The order matters: the lift may send a tool home, the 4.1 seconds let that flight and
        // the next tool's arrival end, and only then is the log emptied, so none of it is heard by
        // the test.
        play.playUntil([&] { return step() == wanted; });
        play.up();
        play.wait(4.1);
        play.takeEvents();
    }
    // A press and a single move, with the finger left down, so the tool is in the hand at the
    // target.
    void carry(Vec2 from, Vec2 to) {
        play.down(from);
        play.move(to);
    }
    void drop(Vec2 from, Vec2 to) {
        carry(from, to);
        play.up();
    }
    /// The finger stays down, where it met the second leak.
    void mendBothLeaks() {
        // The finger's place relative to the ring of a leak, 80 px to the right and 40 px lower,
        // at which the held tube meets the leak.
        constexpr Vec2 kGrip{80, -40};
        drop(kTubeHome, props().leaks[0].ring->position() + kGrip);
        // The first leak has to be finished before the tube can be taken from its home again for
        // the second.
        play.wait(3.1);
        carry(kTubeHome, props().leaks[1].ring->position() + kGrip);
    }

    Play play{6};
};

/// With every praise clip as "praise", and short names for the commonest sounds.
Names story(Names sounds) {
    const std::map<std::string, std::string> shortNames{
        {"button_touch123", "tap"}, {"particles_sound", "sparkle"}, {"tool_aayu", "come"},
        {"Pachhu_gayu", "go"},      {"open_the_popup", "pop"},      {"general_tools_back_to_place", "back"}};
    for (std::string& sound : sounds) {
        // The extension goes first, which is why the table has none. Every name needs one: rfind
        // would give npos otherwise, and erase would throw.
        sound.erase(sound.rfind(".mp3"));
        // The lookup precedes the test for "123", or "button_touch123" would be told as "praise"
        // instead of "tap".
        if (shortNames.contains(sound)) sound = shortNames.at(sound);
        if (sound.ends_with("123")) sound = "praise";
    }
    return sounds;
}

TEST(BathroomLevel, PlaysThrough) {
    expectPlaysThrough(6);
}

TEST(BathroomLevel, SurvivesToddlers) {
    expectSurvivesToddlers(6);
}

// Each row holds what is heard from the check of the row before up to 4.1 seconds after its step
// has begun. A sound that comes with the arrival of the next tool therefore belongs to the row of
// the step that waits for it.
TEST_F(Bathroom, SoundsItsStepsInOrder) {
    const std::vector<std::pair<Step, Names>> steps{
        // clang-format off
        {Step::stickersWait, {"tap", "pop", "cream_squeez", "sparkle", "praise",
                              "tap", "pop", "cream_squeez", "sparkle", "praise"}},
        {Step::tidying, {"tap", "come", "tap", "praise", "tap", "praise", "tap", "praise",
                         "tap", "come", "sparkle", "praise", "go", "come"}},
        {Step::toysDone, {"back", "sparkle", "sparkle", "praise", "go", "come"}},
        {Step::showerWaits, {"clean_floor", "tap", "go", "sparkle", "praise", "come", "go"}},
        {Step::waterBroomWaits, {"tap", "Flush"}},
        {Step::sprayWaits, {"towel", "tap", "go", "sparkle", "praise", "go", "come"}},
        {Step::spongeWaits, {"cleaningSpray", "tap", "sparkle", "praise", "sparkle", "praise",
                             "sparkle", "sparkle", "sparkle", "praise"}},
        {Step::tubWaits, {"clean_floor", "tap", "sparkle", "praise", "sparkle", "praise",
                          "sparkle", "sparkle", "sparkle", "praise", "go"}},
        {Step::tubSpongeWaits, {"come", "tap", "tap", "pop", "cream_squeez", "cream_squeez", "sparkle", "praise"}},
        {Step::pipeWaits, {"brush_brushing_hair", "tap", "sparkle", "praise", "go", "come"}},
        {Step::complete, {"tap", "pop", "Effect_water", "sparkle", "cheer", "praise"}},
        // clang-format on
    };
    for (const auto& [until, sounds] : steps) {
        SCOPED_TRACE(static_cast<int>(until));
        play.playUntil([&, until = until] { return step() == until; });
        play.up();
        // How the toys' sounds interleave depends on the player's pace, so only their ending is checked.
        if (until == Step::toysDone) play.takeEvents();
        // The sounds are read only after this wait, so that those which trail behind the change of
        // step are included.
        play.wait(4.1);
        EXPECT_THAT(story(play.sounds()), ElementsAreArray(sounds));
        // Empties the log, so the next row starts from nothing.
        play.takeEvents();
    }

    // Gives fades and departures time to end, so that whatever is still seen was left behind.
    play.wait(10);
    for (const char* gone :
         {"Round.png", "Mass_clean.png", "floor_water.png", "wall_dast.png", "wall_sprey_liquid.png", "right_img.png",
          "progress_bar_back.png", "deckey_clean_bg.png", "toy_04.png", "tub_grime.png"}) {
        EXPECT_FALSE(play.sees(gone)) << gone;
    }
    EXPECT_THAT(nodesShowing("broomDust15.plist"), IsEmpty());
}

// Each row leaves its step exactly one contact short of 245, over one or more separate picks. One
// last touch then has to finish it, which shows that no contact was lost at a release and none
// counted twice.
TEST_F(Bathroom, RubsAreCountedExactlyAndKeptOverARelease) {
    struct Rub {
        Step waiting, held, done;
        const char* button;
        std::vector<std::pair<Vec2, int>> strokes;
    };
    // On the wall only 82 contacts count for a spot: strokes of 82, 120 and 80 give 82 + 82 + 80 =
    // 244, and the closing touch brings the third spot to 81. The broom's row reaches 244 as 100 +
    // 144.
    const Rub rubs[] = {
        {Step::broomWaits, Step::broomHeld, Step::broomDone, "dust_broom.png", {{{400, 230}, 100}, {{300, 230}, 144}}},
        {Step::waterBroomWaits, Step::waterBroomHeld, Step::sprayWaits, "water_broom_button.png", {{{400, 230}, 244}}},
        // Strokes past a spot's 82nd count for nothing.
        {Step::sprayWaits,
         Step::sprayHeld,
         Step::sprayDone,
         "sprey_button.png",
         {{{250, 780}, 82}, {{454, 928}, 120}, {{611, 780}, 80}}},
        {Step::spongeWaits,
         Step::spongeHeld,
         Step::spongeDone,
         "greensponge_button.png",
         {{{170, 650}, 120}, {{374, 798}, 82}, {{601, 650}, 80}}},
        {Step::tubSpongeWaits, Step::tubSpongeHeld, Step::pipeWaits, "tub_use_sponge.png", {{{380, 470}, 244}}},
    };
    for (const Rub& rub : rubs) {
        SCOPED_TRACE(rub.button);
        reach(rub.waiting);
        for (const auto& [at, moves] : rub.strokes) {
            // The button is looked up anew for every stroke, since the tool goes home in between.
            play.down(play.centreOf(rub.button));
            // Five moves with the tool in the hand but off its target, which may not add to the
            // count.
            play.rubAt({20, 1010}, 5);
            play.rubAt(at, moves);
            ASSERT_EQ(step(), rub.held);
            play.up();
            EXPECT_THAT(play.loops(), IsEmpty());
            // Outlasts the half second of the flight home, so that the next press finds the tool
            // in its place.
            play.wait(0.6);
        }
        // One press and one move at the last stroke's spot: the 245th contact.
        carry(play.centreOf(rub.button), rub.strokes.back().first);
        EXPECT_EQ(step(), rub.done);
        EXPECT_THAT(play.loops(), IsEmpty());
    }
}

// Over 100 frames the hand has to touch each step's target at least once. Its drawn box is also
// checked at the first frame in which it is seen after the wait in reach.
TEST_F(Bathroom, TheHandPointsAtWhatEachStepNeedsAndStartsWhollyInSight) {
    const std::pair<Step, const Node*> cases[] = {
        {Step::stickersWait, props().stickerButton},
        {Step::sticking, props().panelStickers[0]},
        {Step::tidying, props().toys[2]},
        {Step::broomWaits, props().broom.button},
        {Step::showerWaits, props().showerButton},
        {Step::waterBroomWaits, props().waterBroom.button},
        {Step::sprayWaits, props().spray.button},
        {Step::spongeWaits, props().sponge.button},
        {Step::tubWaits, props().tubLayers.body},
        {Step::bottleWaits, props().liquidBottle},
        {Step::tubSpongeWaits, props().tubSponge},
        {Step::pipeWaits, props().pipeButton},
    };
    const Sprite& hand = play.node<Sprite>("Hand_Indicator.png");
    constexpr Rect kWindow{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    for (const auto& [waiting, target] : cases) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        bool pointed = false;
        std::optional<Rect> start;
        for (int frame = 0; frame < 100; ++frame, play.frame()) {
            if (hand.isVisible() && !start) start = drawnBox(hand);
            // Kept once true: the hand moves and blinks, so it is enough that one frame meets the
            // target.
            pointed = pointed || (hand.isVisible() && target->contains(drawnFingertip(hand)));
        }
        EXPECT_TRUE(pointed);
        // If the hand never showed there is no box, and the test ends here before the optional is
        // read.
        ASSERT_TRUE(start);
        EXPECT_TRUE(kWindow.contains(*start)) << start->x << ", " << start->y << " " << start->right();
    }
}

// The level at a window size taken from the suite's parameter.
class BathroomHints : public Bathroom, public testing::WithParamInterface<Size> {
protected:
    BathroomHints() : Bathroom(GetParam()) {}
};

// Each hint is watched first and then copied: a tap where it taps, a drag along its path, and for
// a rub circling around its end. The step's own condition then tells whether that was enough.
TEST_P(BathroomHints, EveryHintFollowedToItsEndDoesItsStep) {
    enum class Then { tap, drop, rub };
    struct Followed {
        Step waiting;
        Then then;
        /// Moves around the hint's end that the step takes, when every one of them counts.
        int moves;
        // Asked only after the hint has been followed, so it has to look at the live scene and not
        // at values taken when the table is built.
        std::function<bool()> done;
        /// What the finger holds, which stays wholly in sight.
        const Node* tool = nullptr;
    };
    // The pointer to member chooses which ring of the middle spot is watched, the spray's or the
    // sponge's; a hidden ring means the spot is done. It is captured by value because the
    // parameter is gone once this lambda has returned.
    const auto wiped = [&](Sprite* WallSpot::*ring) {
        return [&, ring] { return !(props().wallSpots[1].*ring)->isVisible(); };
    };
    const auto isPast = [&](Step later) {
        // "At or beyond", as a step may pass on by itself before it is looked at. This relies on
        // the steps being declared in the order of play.
        return [&, later] { return static_cast<int>(step()) >= static_cast<int>(later); };
    };
    // Only the first use of each kind has to succeed: one leak mended, one sticker placed, one toy
    // in the basket. The reference player does the rest on the way to the next row.
    const Followed steps[] = {
        {Step::tubeWaits, Then::drop, 0, [&] { return scene().leaks()[0] != LeakState::open; }},
        {Step::stickersWait, Then::tap, 0, isPast(Step::sticking)},
        {Step::sticking, Then::drop, 0, [&] { return scene().stickersPlaced() == 1; }},
        {Step::tidying, Then::drop, 0, [&] { return std::ranges::count(scene().toys(), ToyState::inBasket) == 1; }},
        {Step::broomWaits, Then::rub, 245, isPast(Step::broomDone), props().broom.inHand},
        {Step::showerWaits, Then::tap, 0, isPast(Step::showerRuns)},
        {Step::waterBroomWaits, Then::rub, 245, isPast(Step::sprayWaits), props().waterBroom.inHand},
        // The wall's hints point at its middle stain, which is clean after 82 strokes.
        {Step::sprayWaits, Then::rub, 82, wiped(&WallSpot::sprayRing), props().spray.inHand},
        {Step::spongeWaits, Then::rub, 82, wiped(&WallSpot::spongeRing), props().sponge.inHand},
        {Step::tubWaits, Then::tap, 0, isPast(Step::bottleWaits)},
        {Step::bottleWaits, Then::drop, 0, isPast(Step::liquidPoured)},
        {Step::tubSpongeWaits, Then::rub, 245, isPast(Step::pipeWaits), props().tubSponge},
        {Step::pipeWaits, Then::drop, 0, isPast(Step::complete)},
    };
    const Sprite& hand = play.node<Sprite>("Hand_Indicator.png");
    constexpr Rect kWindow{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    for (const auto& [waiting, then, moves, done, tool] : steps) {
        SCOPED_TRACE(static_cast<int>(waiting));
        // What the hints do not show, the reference player does; the hint is followed from its first showing.
        play.playUntil([&] { return step() == waiting; });
        play.up();
        const SeenHint hint = watchHint(play, hand);
        EXPECT_LT(hint.outOfSight, kHandOutOfSight) << "of the hand was out of the window";
        // A drag shown where a tap is needed, or the other way round, would teach the wrong thing;
        // stopping here also keeps the wrong gesture from being tried.
        ASSERT_EQ(hint.isTap(), then == Then::tap);
        if (then == Then::tap) {
            play.tap(hint.end());
        } else {
            followHint(play, hint);
            if (tool) {
                // Checked while the finger is still down at the end of the hint, where the tool is
                // in use.
                EXPECT_TRUE(kWindow.contains(tool->screenBox()));
            }
            // Five percent more moves than contacts, rounded down: 245 becomes 257 and 82 becomes
            // 86. Some points of a circle may miss, but a hint that ends well off its target
            // fails.
            if (then == Then::rub) circleAround(play, hint.end(), moves * 105 / 100);
            play.up();
        }
        EXPECT_TRUE(done());
    }
}

INSTANTIATE_TEST_SUITE_P(BothFrames, BathroomHints, testing::ValuesIn(kHintFrames), frameName);

// All three pictures are checked at both steps, so neither the tray nor anything on it may shift
// out of the window between them.
TEST_F(Bathroom, TheTubsTrayStandsWhollyOnScreenWithItsBottleAndSponge) {
    constexpr Rect kWindow{0, 0, game::kDesignSize.width, game::kDesignSize.height};
    for (const Step waiting : {Step::bottleWaits, Step::tubSpongeWaits}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        for (const Sprite* shown : {props().tubToolPanel, props().liquidBottle, props().tubSponge}) {
            EXPECT_TRUE(kWindow.contains(shown->screenBox())) << shown->image();
        }
    }
}

TEST_F(Bathroom, NoShadowStaysOnTheTrayWhereAToolWasTakenFrom) {
    // The tray's strip repeats its wave every 42 px, so where a tool stood it looks as it does between the tools, two
    // waves on from the bottle and two back from the sponge. A shadow would darken it by far more than the rounding.
    constexpr float kBetweenTheTools = kBottleHome.x + 84;
    // The most by which one colour channel may differ between two places that should look alike.
    constexpr int kRounding = 4;
    const auto colourAt = [](const Image& frame, Vec2 point) {
        // Image rows run from the top while the scene's y runs from the bottom, hence the flip: in
        // a frame 1024 rows high, y 33 is row 990.
        return frame.row(frame.height - 1 - static_cast<int>(point.y))[static_cast<int>(point.x)];
    };
    // The largest difference in any one channel: {10, 20, 30} against {12, 20, 25} gives 5. A sum
    // could let several small roundings look like a shadow.
    const auto unlike = [](engine::Colour one, engine::Colour other) {
        return std::max(
            {std::abs(one.red - other.red), std::abs(one.green - other.green), std::abs(one.blue - other.blue)});
    };
    for (const auto& [waiting, home] :
         {std::pair{Step::bottleWaits, kBottleHome}, {Step::tubSpongeWaits, kTubSpongeHome}}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        // The tool is held over the tub, so its place on the tray is bare when the picture is
        // taken.
        carry(home, kTubSide);
        const Image frame = play.pixels();
        // Four points across at three heights, twelve for each tool. Both samples shift by the
        // same amount, so they stay at the same point of the wave.
        for (float right = 0; right <= 12; right += 4) {
            for (const float y : {33.0f, 36.0f, 39.0f}) {
                EXPECT_LE(unlike(colourAt(frame, {home.x + right, y}), colourAt(frame, {kBetweenTheTools + right, y})),
                          kRounding)
                    << right << " px right of its place, at y " << y;
            }
        }
        play.up();
    }
}

TEST_F(Bathroom, AToolPickedAgainOnItsWayHomeStaysInTheHand) {
    struct Case {
        Step waiting;
        Vec2 home;
        const Node* tool;
        // Where the tool stands relative to the finger. It is zero for all but the pipe, which is
        // held away from its anchor.
        Vec2 grip = {};
    };
    const Case cases[] = {
        {Step::tubeWaits, kTubeHome, props().tube.inHand},
        {Step::broomWaits, kBroomHome, props().broom.inHand},
        {Step::waterBroomWaits, kWaterBroomHome, props().waterBroom.inHand},
        {Step::sprayWaits, kSprayHome, props().sprayPuff},
        {Step::spongeWaits, kSpongeHome, props().sponge.inHand},
        {Step::bottleWaits, kBottleHome, props().liquidBottle},
        {Step::tubSpongeWaits, kTubSpongeHome, props().tubSponge},
        {Step::pipeWaits, kPipeHome, props().pipePieces.loose, kPipeGrip},
    };
    for (const auto& [waiting, home, tool, grip] : cases) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        // Takes the tool and lets it go on the spot, so that the next press comes while it is
        // returning.
        play.tap(home);
        carry(home, kNowhere);
        // Longer than a flight home: if the first one were still running, it would have moved or
        // hidden the tool by now.
        play.wait(0.8);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->position(), kNowhere + grip);
        // In the pipe's step its picture on the panel must be gone while the pipe is in the hand;
        // in the steps before, it is not out yet.
        EXPECT_FALSE(play.sees("panel_water_paip.png"));
        play.up();
        play.wait(0.6);
        EXPECT_EQ(tool->position(), home);
    }
    // The pipe comes last in the table, so here it has just been put back and its picture has to
    // be on the panel again.
    EXPECT_TRUE(play.sees("panel_water_paip.png"));
}

// A tool let go far from its target has to end as it began: at home, upright, silent, and with its
// puff or bubbles hidden. The sound of its return has to come before its loop stops.
TEST_F(Bathroom, EveryToolLetGoShortFliesHomeWithItsSoundUprightAndPutsAwayWhatRodeWithIt) {
    struct Case {
        Step waiting;
        // These differ only for the toy, which is touched at the middle of its picture while its
        // home is the place of its anchor.
        Vec2 takenAt, home;
        const Sprite* tool;
        const char* loop;
        bool staysInSight;
        /// Ride with the tool, and are put away with it.
        std::vector<const Node*> riders = {};
        // Zero for every tool but the bottle, whose upright picture is a turned one.
        float rotation = 0;
    };
    const Props& p = props();
    const Vec2 boat = p.toys[1]->screenBox().centre();
    const Case cases[] = {
        {Step::tubeWaits, kTubeHome, kTubeHome, p.tube.inHand, nullptr, false},
        {Step::tidying, boat, kToyPlaces[1].at, p.toys[1], nullptr, true},
        {Step::broomWaits, kBroomHome, kBroomHome, p.broom.inHand, "clean_floor.mp3", false},
        {Step::waterBroomWaits, kWaterBroomHome, kWaterBroomHome, p.waterBroom.inHand, "towel.mp3", false},
        {Step::sprayWaits, kSprayHome, kSprayHome, p.spray.inHand, "cleaningSpray.mp3", false, {p.sprayPuff}},
        {Step::spongeWaits, kSpongeHome, kSpongeHome, p.sponge.inHand, "clean_floor.mp3", false, {p.spongeBubbles}},
        {Step::bottleWaits, kBottleHome, kBottleHome, p.liquidBottle, nullptr, true, {}, kBottleUpright},
        {Step::tubSpongeWaits,
         kTubSpongeHome,
         kTubSpongeHome,
         p.tubSponge,
         "brush_brushing_hair.mp3",
         true,
         {p.spongeBubbles}},
        {Step::pipeWaits, kPipeHome, kPipeHome, p.pipePieces.loose, nullptr, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.waiting));
        reach(each.waiting);
        // Presses and at once notes the step this led to, so that a failure below can tell whether
        // the tool was picked at all.
        const Step held = [&] {
            play.down(each.takenAt);
            return step();
        }();
        // The spray's two frames take turns, and the puff shows for the first half second.
        for (const Vec2 finger : {kNowhere, kNowhere + Vec2{0, 30}, kNowhere}) play.move(finger);
        for (const Node* rider : each.riders) EXPECT_EQ(rider->position(), kNowhere) << "it rides with the tool";
        // Leaves out the sounds of picking and of the loop's start; only the release is listened
        // to.
        play.takeEvents();
        play.up();

        Names heard;
        for (const Event& event : play.events()) {
            if (event.kind == Event::Kind::sound || event.kind == Event::Kind::audio) heard.push_back(event.name);
        }
        // A toy goes home with a clip of its own, whose name differs by the "123".
        Names expected{each.waiting == Step::tidying ? "general_tools_back_to_place123.mp3"
                                                     : "general_tools_back_to_place.mp3"};
        if (each.loop) expected.emplace_back("stop");
        EXPECT_EQ(heard, expected) << "its way home is heard before its loop stops";
        EXPECT_THAT(play.loops(), IsEmpty());
        EXPECT_EQ(step(), each.waiting) << "from " << static_cast<int>(held);
        play.wait(0.6);
        EXPECT_EQ(each.tool->position(), each.home);
        EXPECT_EQ(each.tool->isVisible(), each.staysInSight);
        EXPECT_EQ(each.tool->rotation(), each.rotation);
        for (const Node* rider : each.riders) {
            // The riders have to go home too, not just hide, or they would show up at the old
            // place on the next pick.
            EXPECT_EQ(rider->position(), each.home);
            EXPECT_FALSE(rider->isVisible());
        }
        // Means something for the pipe alone; in all other steps the second half is true and the
        // check passes.
        EXPECT_TRUE(play.sees("panel_water_paip.png") || each.waiting != Step::pipeWaits) << "its button is back";
        // Nothing of the tool blinks on at home.
        play.wait(1);
        EXPECT_EQ(each.tool->isVisible(), each.staysInSight);
        for (const Node* rider : each.riders) EXPECT_FALSE(rider->isVisible());
    }
}

TEST_F(Bathroom, TheHandHidesAndStaysStillWhileAnythingIsHeld) {
    // Looks the picture up at the moment of the press. Stickers and toys are found where they are
    // then, not where they were when the table was built.
    const auto at = [&](const char* file) { return [&, file] { return play.centreOf(file); }; };
    // For tools whose home is a known point; it gives that point in the same form as the lookup
    // above.
    const auto still = [](Vec2 home) { return [home] { return home; }; };
    const std::pair<Step, std::function<Vec2()>> picks[] = {
        {Step::tubeWaits, still(kTubeHome)},
        {Step::sticking, at("panel_sticker_01.png")},
        {Step::tidying, at("toy_01.png")},
        {Step::broomWaits, still(kBroomHome)},
        {Step::waterBroomWaits, still(kWaterBroomHome)},
        {Step::sprayWaits, still(kSprayHome)},
        {Step::spongeWaits, still(kSpongeHome)},
        {Step::bottleWaits, still(kBottleHome)},
        {Step::tubSpongeWaits, still(kTubSpongeHome)},
        {Step::pipeWaits, still(kPipeHome)},
    };
    const Sprite& hand = play.node<Sprite>("Hand_Indicator.png");
    for (const auto& [waiting, where] : picks) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        // The hand blinks, so up to a second is allowed for it to show. It has to be in sight
        // before the press, or its hiding would prove nothing.
        for (int frame = 0; frame < 60 && !hand.isVisible(); ++frame) play.frame();
        ASSERT_TRUE(hand.isVisible());
        play.down(where());
        // Read after the press: the hand may stop wherever it was, but from here on it must not
        // move.
        const Vec2 left = hand.position();
        bool stayed = true;
        // Two seconds, frame by frame, so that even a single frame of showing or moving is caught.
        for (int frame = 0; frame < 120; ++frame, play.frame()) {
            stayed = stayed && !hand.isVisible() && hand.position() == left;
        }
        EXPECT_TRUE(stayed);
        play.up();
    }
}

// The finger lets go right at the second leak, and the level still has to move on and show its
// next hint.
TEST_F(Bathroom, LiftingTheFingerAtTheSecondLeakLeadsOnToTheStickers) {
    mendBothLeaks();
    play.up();
    play.wait(3.2);
    EXPECT_EQ(step(), Step::stickersWait);
    EXPECT_TRUE(play.sees("Hand_Indicator.png"));
}

// The tube is taken a third time, after both leaks are mended, and is in the hand when the next
// step opens. The level has to wait for the release and then go on without it.
TEST_F(Bathroom, ATubeStillHeldWhenTheStickersOpenGoesHome) {
    mendBothLeaks();
    play.wait(3.1);
    play.up();
    carry(kTubeHome, kNowhere);
    ASSERT_EQ(step(), Step::tubeHeld);
    // The stickers come in during this time while the finger is still down.
    play.wait(4);
    play.up();
    EXPECT_EQ(step(), Step::stickersWait);
    EXPECT_FALSE(play.sees("fix_tube.png"));
    // The hint already stands at its start for the stickers and not where the tube's hint was.
    EXPECT_EQ(play.node("Hand_Indicator.png").position(), (Vec2{139.2f, 479.55f}));
}

TEST_F(Bathroom, ATapWithinOneFrameLeavesNoSprayBlinking) {
    reach(Step::sprayWaits);
    // The touches go straight to the director with no frame between them, so the spray is picked
    // and let go before any of its timed actions has run.
    director().touchDown(kSprayHome);
    director().touchUp();
    // Long enough for a blink that was started and not stopped to show one of the spray's two
    // pictures.
    play.wait(1.7);
    EXPECT_FALSE(play.sees("sprey_1.png") || play.sees("sprey_2.png"));
}

// Two stickers are under way at once: the first flies back while the second is in the hand. The
// end of the flight may remove only the first one's copy and make only that one free again.
TEST_F(Bathroom, AStickerThatFliesBackFreesItselfAndNotTheOneInTheHand) {
    reach(Step::sticking);
    const Vec2 first = play.centreOf("panel_sticker_01.png");
    drop(first, kNowhere);
    // The same sticker is tried again while its copy is still in the air, which must not place a
    // second one.
    drop(first, kTubSide);
    EXPECT_EQ(scene().stickersPlaced(), 0) << "not before its copy is back";

    play.down(play.centreOf("panel_sticker_02.png"));
    // The first sticker lands within this time, with the second still held.
    play.wait(0.6);
    play.move(kTubSide);
    play.up();
    EXPECT_EQ(play.node("use_sticker_02.png").position(), kTubSide);
    EXPECT_THAT(nodesShowing("use_sticker_01.png"), IsEmpty());

    // Now that its copy is back, the first sticker can be used again, which makes two on the tub.
    drop(first, kTubSide);
    EXPECT_EQ(scene().stickersPlaced(), 2);
}

TEST_F(Bathroom, AStickerStaysOnlyWhereItIsSeenOnTheTub) {
    reach(Step::sticking);
    // The panel stands over the tub's right end: tapped there, or let go over it, a sticker goes back.
    for (const Sprite* onPanel : props().panelStickers) {
        SCOPED_TRACE(onPanel->image());
        play.tap(onPanel->screenBox().centre());
        play.wait(0.6);
        // Only 20 px to the left, so the sticker is let go over the panel and not on the part of
        // the tub that can be seen.
        drop(onPanel->screenBox().centre(), onPanel->screenBox().centre() + Vec2{-20, 0});
        play.wait(0.6);
        EXPECT_EQ(scene().stickersPlaced(), 0);
    }
}

// One sticker of the first kind and then as many of the third as the tub holds. The last makes one
// too many, and the first has to give way.
TEST_F(Bathroom, TheOldestStickerGoesWhenThereAreTooMany) {
    reach(Step::sticking);
    drop(play.centreOf("panel_sticker_01.png"), kTubSide);
    for (std::size_t count = 0; count < Bath_View::kMostStickers; ++count) {
        // Checked before each drop, the last one included: up to there the tub is not over its
        // limit, so the oldest may not go too early.
        ASSERT_TRUE(play.sees("use_sticker_01.png"));
        drop(play.centreOf("panel_sticker_03.png"), kTubSide);
    }
    EXPECT_THAT(nodesShowing("use_sticker_01.png"), IsEmpty());
    EXPECT_EQ(nodesShowing("use_sticker_03.png").size(), Bath_View::kMostStickers);
}

// Toys lie between the basket's back and front walls. The test puts one in, lets another fly home,
// and then has the player finish, to see that no later move changes the order in depth or piles
// toys on one another.
TEST_F(Bathroom, EveryToyPutInTheBasketShowsInIt) {
    constexpr Vec2 kBasket{688, 100};
    const auto& toys = props().toys;
    // Strictly between the two walls, as a tie would leave it open which is drawn on top.
    const auto isInBasket = [&](const Sprite* toy) {
        return toy->z() > props().toyBasketBack->z() && toy->z() < props().toyBasketFront->z();
    };
    reach(Step::tidying);
    drop(play.centreOf("toy_01.png"), kBasket);
    play.wait(1.1);
    // A toy let go beside the basket once sent those inside behind its back wall.
    drop(play.centreOf("toy_02.png"), {400, 600});
    play.wait(0.6);
    EXPECT_TRUE(isInBasket(toys[0]));

    play.playUntil([&] { return step() == Step::toysDone; });
    play.wait(1);
    for (std::size_t toy = 0; toy < kToyCount; ++toy) {
        SCOPED_TRACE(toy);
        EXPECT_TRUE(isInBasket(toys[toy]));
        // Compares each pair once. Centres have to be more than 20 px apart, so that no toy is
        // hidden by another.
        for (std::size_t other = 0; other < toy; ++other) {
            const float apart = (toys[toy]->screenBox().centre() - toys[other]->screenBox().centre()).length();
            EXPECT_GT(apart, 20) << "on toy " << other;
        }
    }
}

// The toy has to drop in while it is still held: the state is read right after the last move, with
// no lift.
TEST(BathroomBasket, AToyHeldOverItsOpeningGoesIn) {
    // The duck is held with its bottom a little above the top of the basket's front, where the rim curves up to its
    // ends: over the opening, above the front's rim, at its left and right quarters and its middle.
    constexpr float kAboveTheFront = 28;
    for (const float across : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(across);
        // A level of its own for each place, because the duck is in the basket after one round.
        Play play{6};
        const auto& scene = [&]() -> const Bath_View& { return play.screen<Bath_View>(); };
        play.playUntil([&] { return scene().step() == Step::tidying; });
        play.up();
        play.wait(1.1);
        const Rect front = drawnBox(*scene().props().toyBasketFront);
        const Sprite* duck = scene().props().toys[0];
        const Vec2 finger = drawnBox(*duck).centre();
        play.down(finger);
        // Measured again after the press, since taking the toy may change how it is drawn; the aim
        // has to fit the toy as it is in the hand.
        const Rect drawn = drawnBox(*duck);
        const Vec2 from{drawn.centre().x, drawn.y};
        const Vec2 over{front.x + across * front.width, front.top() + kAboveTheFront};
        // Adding the difference brings the middle of the duck's lower edge to the wanted point. It
        // comes down from 120 px and 60 px above, so it enters through the opening as a hand would
        // bring it.
        for (const float above : {120.0f, 60.0f, 0.0f}) play.move(finger + over - from + Vec2{0, above});
        EXPECT_EQ(scene().toys()[0], ToyState::inBasket);
    }
}

// The size of the held tool is measured in the hand, its drawn bottom is placed 50 px below the
// mess, and ten moves there must all count.
TEST_F(Bathroom, TheBroomsWorkWithTheirHeadsPartlyOverTheLowerEdge) {
    // Each head is held with its drawn bottom 50 px below the lowest edge of what it cleans: a third of the mop's
    // strands and half of the broom's bristles are over it.
    struct Case {
        Step waiting;
        const ColumnTool& tool;
        const Sprite* mess;
    };
    const Case cases[] = {
        {Step::broomWaits, props().broom, props().floorMess},
        {Step::waterBroomWaits, props().waterBroom, props().floorWater},
    };
    for (const auto& [waiting, tool, mess] : cases) {
        SCOPED_TRACE(mess->image());
        reach(waiting);
        const Rect dirt = drawnBox(*mess);
        const float middle = dirt.centre().x;
        // Climbs the middle column pixel by pixel from the bottom of the drawn box until it meets
        // something drawn, as the lowest edge there may lie above the bottom of the box.
        float edge = dirt.y;
        while (!mess->inksWithin({middle, edge}, 0)) edge += 1;
        play.down(tool.button->position());
        // A move of one pixel brings the tool to the finger, so that its place and drawn box can
        // be measured as it is held.
        play.move(tool.button->position() + Vec2{0, 1});
        const Vec2 finger = tool.inHand->position();
        const Rect drawn = drawnBox(*tool.inHand);
        constexpr float kBelow = 50;
        // The finger's position that puts the middle of the tool's drawn bottom 50 px below the
        // edge. With the tool at y 400, its bottom at 250 and the edge at 180, the finger goes to
        // 400 + 130 - 250 = 280, and the bottom lies at 130.
        const Vec2 halfOver = finger + Vec2{middle, edge - kBelow} - Vec2{drawn.centre().x, drawn.y};
        play.move(halfOver + Vec2{0, 40});
        // Read after the approach, as the way there may already have cleaned a little.
        const double before = tool.bar->percent();
        play.rubAt(halfOver, 10);
        // Ten contacts of 245 are 4.08 percent. The tolerance is far below the 0.41 of a single
        // contact, so one that is missed fails.
        EXPECT_NEAR(tool.bar->percent() - before, 10 * 100.0 / 245, 0.01) << "below the edge at " << edge;
        play.up();
    }
}

// The boat is let go beside the basket, caught in flight and dropped in. Had the flight home gone
// on, it would pull the boat out again.
TEST_F(Bathroom, AToyCaughtOnItsWayHomeLiesStillInTheBasket) {
    reach(Step::tidying);
    const Sprite* boat = props().toys[1];
    drop(play.centreOf("toy_02.png"), {400, 600});
    EXPECT_THAT(play.sounds(), ElementsAre("button_touch123.mp3", "general_tools_back_to_place123.mp3"));
    // The picture's centre is looked up again, so the press meets the boat where it has got to on
    // its way.
    drop(play.centreOf("toy_02.png"), {688, 100});
    play.wait(2.2);
    EXPECT_EQ(scene().toys()[1], ToyState::inBasket);
    EXPECT_EQ(boat->scale(), Scale(0.8f));
    // No action left means that neither the old flight nor the drop into the basket can still move
    // or resize it.
    EXPECT_EQ(boat->actionCount(), 0);
}

}  // namespace
}  // namespace drive
