#include "scenes/birth/born_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

using game::birth::Step;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Birth : public testing::Test {
protected:
    Birth() = default;
    explicit Birth(Size frame) : play(1, {.frame = frame}) {}

    Step step() const { return play.screen<game::BornView>().step(); }
    const game::birth::Props& props() const { return play.screen<game::BornView>().props(); }

    /// Plays until a step, and lets its tool arrive.
    void reach(Step wanted) {
        play.playUntil([&] { return step() == wanted; });
        play.wait(1.1);
        play.takeEvents();
    }

    /// Runs frames until `done` holds, and says whether it came within `seconds`.
    [[nodiscard]] bool framesUntil(const std::function<bool()>& done, double seconds = 10) {
        for (const double end = play.now() + seconds; !done(); play.frame()) {
            if (play.now() > end) return false;
        }
        return true;
    }

    Play play{1};
};

Names story(Names sounds) {
    return retell(std::move(sounds), {"amezing", "good", "perfect", "fantastic", "great", "welldone", "wonderful",
                                      "excellent", "you_are_very_telented", "you_have_got_skills"});
}

TEST(BirthLevel, PlaysThrough) {
    expectPlaysThrough(1);
}

TEST(BirthLevel, SurvivesToddlers) {
    expectSurvivesToddlers(1);
}

TEST_F(Birth, SoundsItsStepsInOrder) {
    ASSERT_TRUE(play.player.play(300));
    // clang-format off
    EXPECT_THAT(story(play.sounds()), ElementsAreArray({
        "whoosh", "touch_", "Bip_Thermometer", "bubble_pop", "jump_once", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "praise", "touch_", "praise", "btn_8_press 2", "praise", "btn_8_press 2", "praise",
            "HeartBeat_S", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "HeartBeat_S", "tap_item copy 2", "bubble_pop", "jump_once", "mini_particles", "praise",
            "whoosh",
        "whoosh", "QT_Air_Blow", "QT_Air_Blow", "QT_Air_Blow", "whoosh",
        "whoosh", "touch_", "A_Breathing", "bubble_pop", "jump_once", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "QT_cotton_rub", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "bubble_pop", "jump_once", "mini_particles", "praise", "injection_levels", "praise",
            "whoosh",
        "whoosh", "touch_", "bubble_pop", "jump_once", "cream_squeez", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "BB_Cream", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "QT_Eat", "touch_", "QT_Eat", "touch_", "QT_Eat", "mini_particles", "praise", "whoosh",
        "whoosh", "touch_", "baby_drinkk", "mini_particles", "praise", "whoosh",
        "curtain_effect_sound", "clocktick", "pop_up_open 2 copy", "popup_close",
        "curtain_effect_sound", "crying_baby copy", "Claping",
    }));
    // clang-format on
    EXPECT_NEAR(play.timeOf("Claping.mp3") - play.timeOf("curtain_effect_sound.mp3"), 7.7, 0.02);

    play.wait(10);
    EXPECT_TRUE(play.sees("baby_princess.png"));
    EXPECT_THAT(nodesShowing("okicon.plist"), IsEmpty()) << "finished bursts remove themselves";
}

TEST_F(Birth, RubsAreCountedExactlyAndKeptOverARelease) {
    struct Rub {
        Step waiting, held, done;
        const char* thumb;
        Vec2 target;
        Vec2 targetAgain;
        int moves;
        const char* loop;
    };
    // The scanner scans with its head on the cream: held by its handle, with the finger on the cream or below it.
    for (const Rub& rub : {
             Rub{Step::towelWaits,
                 Step::towelHeld,
                 Step::towelDone,
                 "towel_thumb_princess.png",
                 {400, 720},
                 {400, 720},
                 245,
                 "QT_cotton_rub.mp3"},
             Rub{Step::scannerWaits,
                 Step::scannerHeld,
                 Step::scannerDone,
                 "thumb_scanner_princess.png",
                 {446, 128},
                 {406, 228},
                 250,
                 "BB_Cream.mp3"},
         }) {
        SCOPED_TRACE(rub.thumb);
        reach(rub.waiting);
        play.down(play.centreOf(rub.thumb));
        play.rubAt({60, 60}, 30);  // misses count for nothing, and are not heard
        EXPECT_THAT(play.heardLoops(), IsEmpty());
        play.rubAt(rub.target, 100);
        EXPECT_THAT(play.heardLoops(), ElementsAre(rub.loop)) << "it is heard as it rubs";
        play.up();
        EXPECT_THAT(play.loops(), IsEmpty());

        play.down(play.centreOf(rub.thumb));
        play.rubAt(rub.targetAgain, rub.moves - 101);
        EXPECT_EQ(step(), rub.held);
        play.rubAt(rub.targetAgain, 1);
        EXPECT_EQ(step(), rub.done);
    }
}

// The scanner scans wherever its drawn head is seen on the cream, be it its cap, its face's side or its handle's, and
// nowhere 60 px from it.
TEST_F(Birth, TheScannerScansWhereverItsHeadIsSeenOnTheCream) {
    struct Edge {
        Vec2 ofTheHead;  ///< in the scanner's picture, y up
        Vec2 ofTheCream;
        Vec2 out;
        Vec2 via;  ///< where the finger goes first, clear of the cream
    };
    constexpr float kTouching = 6;
    constexpr float kAway = 60;
    reach(Step::scannerWaits);
    const Sprite* xRay = props().xRayImage;
    for (const Edge& edge : {
             Edge{{80, 662}, {406, 180}, {0, -1}, {200, 2}},     // its cap, under the cream
             Edge{{125, 533}, {332, 227}, {-1, 0}, {180, 238}},  // the side of its handle, left of the cream
             Edge{{13, 626}, {478, 227}, {1, 0}, {620, 20}},     // the side of its face, right of the cream
         }) {
        SCOPED_TRACE(testing::Message() << "the head's " << edge.ofTheHead.x << ", " << edge.ofTheHead.y);
        play.down(play.centreOf("thumb_scanner_princess.png"));
        const Sprite* scanner = props().scanner.inHand;
        const auto carry = [&](Vec2 to) {
            const Vec2 from = *play.finger();
            for (int step = 1; step <= 20; ++step) play.move(from + (to - from) * (static_cast<float>(step) / 20));
        };
        const auto headAt = [&](float gap) {
            const Vec2 wanted = edge.ofTheCream + edge.out * gap;
            for (int again = 0; again < 2; ++again) carry(*play.finger() + wanted - scanner->toScreen(edge.ofTheHead));
        };
        carry(edge.via);
        const int before = xRay->opacity();
        headAt(kAway);
        EXPECT_EQ(xRay->opacity(), before) << "nothing scans from " << kAway << " px";
        headAt(kTouching);
        play.rubAt(*play.finger(), 10);
        EXPECT_GT(xRay->opacity(), before) << "it scans with the head on the cream's edge";
        EXPECT_EQ(step(), Step::scannerHeld);
        play.up();
        play.wait(1);
    }
}

TEST_F(Birth, ThePumpCountsThreeReadingsAndIgnoresTapsMeanwhile) {
    reach(Step::pumpWaits);
    for (const int frames : {70, 80, 80}) {
        const double start = play.now();
        play.tap({322, 190});
        play.tap({322, 190});
        ASSERT_TRUE(framesUntil([&] { return play.loops().empty(); }));
        EXPECT_NEAR(play.now() - start, 0.3 + (frames - 1) / 60.0, 0.001);
    }
    Names readings;
    for (const Label* counter : props().counters) readings.push_back(counter->text());
    EXPECT_THAT(readings, ElementsAre("0 7 0", "1 6 0", "0 8 0"));
}

TEST_F(Birth, EveryToolLetGoShortFliesHomeWithItsSoundAndTheHintStandsStillWhileItIsHeld) {
    using game::birth::Props;
    struct Release {
        Step waiting;
        game::Tool Props::*tool;
        Vec2 taken = {};         ///< where it is taken, or else its thumb's middle
        bool takenHome = false;  ///< it goes back to where it was taken, not to its thumb
        bool hintAgain = false;
    };
    // clang-format off
    const Release kReleases[] = {
        {Step::thermometerWaits, &Props::thermometer, {}, false, true},
        {Step::secondCableWaits, &Props::secondCable, {327, 212}},
        {Step::firstCableWaits, &Props::firstCable, {150, 80}},
        {Step::stethoscopeWaits, &Props::stethoscope}, {Step::oxygenMaskWaits, &Props::oxygenMask},
        {Step::towelWaits, &Props::towel}, {Step::injectionWaits, &Props::injection}, {Step::jellyWaits, &Props::jelly},
        {Step::scannerWaits, &Props::scanner},
    };
    // clang-format on
    constexpr Vec2 kAway{650, 850};  // near nothing that any tool works on
    const auto letGoShort = [&](const Release& each) {
        SCOPED_TRACE(static_cast<int>(each.waiting));
        const game::Tool& tool = props().*each.tool;
        const Vec2 taken = each.taken == Vec2{} ? tool.thumb->screenBox().centre() : each.taken;
        const bool ownThumb = tool.thumb == tool.inHand;
        // Back to where it waited, or into its thumb where the thumb has come to rest, even if taken as it slid in.
        const Vec2 waited = tool.thumb->position();
        const auto home = [&] { return each.takenHome ? taken : ownThumb ? waited : tool.thumb->position(); };
        play.down(taken);
        ASSERT_NE(step(), each.waiting);
        const Vec2 hintStands = props().hintHand->position();
        for (int move = 0; move < 30; ++move) play.move(kAway + Vec2{float(move % 3) * 10, 0});
        EXPECT_FALSE(props().hintHand->isVisible());
        EXPECT_EQ(props().hintHand->position(), hintStands) << "the hint stands still while the tool is held";
        play.takeEvents();
        play.up();
        EXPECT_THAT(play.sounds(), ElementsAre("tool_fly_back copy.mp3"));
        EXPECT_THAT(play.loops(), IsEmpty());
        EXPECT_EQ(step(), each.waiting);
        play.wait(0.3);
        EXPECT_NE(tool.inHand->position(), home()) << "it flies, and is not put";
        play.wait(0.25);
        EXPECT_EQ(tool.inHand->position(), home());
        EXPECT_EQ(tool.inHand->rotation(), 0);
        EXPECT_EQ(tool.inHand->isVisible(), ownThumb) << "a picture other than its thumb goes back into it";
        EXPECT_TRUE(tool.thumb->isVisible());
        EXPECT_EQ(game::opacityMarker(tool.thumb), game::Marker::ready);
        play.wait(0.2);
        EXPECT_EQ(props().hintHand->isVisible(), each.hintAgain);
    };
    for (const Release& each : kReleases) {
        reach(each.waiting);
        play.up();
        letGoShort(each);
    }

    reach(Step::pillWaits);
    play.up();
    const Vec2 pill = play.centreOf("medicine_3_princess.png");
    play.down(pill);
    play.move(kAway);
    play.takeEvents();
    play.up();
    EXPECT_THAT(play.sounds(), ElementsAre("tool_fly_back copy.mp3"));
    EXPECT_EQ(step(), Step::pillWaits);
    play.wait(0.6);
    EXPECT_EQ(props().pills[2]->position(), pill);
    EXPECT_TRUE(props().pills[2]->isVisible());

    // The glass is taken by the reference player as soon as it comes, so it is waited for without it.
    play.playUntil([&] {
        return std::ranges::all_of(props().pills,
                                   [](const Sprite* each) { return game::opacityMarker(each) == game::Marker::used; });
    });
    ASSERT_TRUE(framesUntil([&] { return step() == Step::glassWaits; }));
    play.wait(1.1);
    play.up();
    letGoShort({Step::glassWaits, &Props::glass, {}, true});
}

TEST_F(Birth, PillsUnderTheFingerAllJumpToItAndTheLastIsTaken) {
    reach(Step::pillWaits);
    play.up();
    play.takeEvents();
    constexpr Vec2 kOverBoth{110, 80};  // where the first two pills lie over one another
    const auto& pills = props().pills;
    play.down(kOverBoth);
    EXPECT_THAT(play.sounds(), ElementsAre("touch_.mp3", "touch_.mp3"));
    play.move({300, 300});
    EXPECT_EQ(pills[0]->position(), kOverBoth) << "the first stays where it jumped";
    EXPECT_EQ(pills[1]->position(), (Vec2{300, 300}));
    EXPECT_EQ(pills[2]->position(), game::birth::kPillsAt[2]);
    play.up();
    play.wait(0.6);
    EXPECT_EQ(pills[1]->position(), kOverBoth) << "back to where it was taken";

    // Caught on its way back, it keeps that home: else a toddler could strand it under the top bar, out of reach.
    play.drag(kOverBoth, {256, 900});
    play.up();
    play.wait(0.2);
    const Vec2 inFlight = pills[1]->position();
    ASSERT_NE(inFlight, kOverBoth);
    play.drag(inFlight, inFlight + Vec2{30, 0});
    play.up();
    play.wait(0.6);
    EXPECT_EQ(pills[1]->position(), kOverBoth);
}

TEST_F(Birth, AToolPickedAgainOnItsWayHomeStaysInTheHand) {
    reach(Step::thermometerWaits);
    const Vec2 thumb = play.centreOf("thermometer_thumb_princess.png");
    play.drag(thumb, {600, 200});
    play.up();
    EXPECT_THAT(play.loops(), IsEmpty());

    play.drag(thumb, {650, 300});
    play.wait(1);
    EXPECT_EQ(props().thermometer.inHand->position(), (Vec2{650, 300}));
    EXPECT_TRUE(play.sees("thermometer_use_princess.png"));
    EXPECT_FALSE(play.sees("thermometer_thumb_princess.png"));

    play.up();
    play.wait(0.7);
    EXPECT_FALSE(play.sees("thermometer_use_princess.png"));
    EXPECT_TRUE(play.sees("thermometer_thumb_princess.png"));
    EXPECT_TRUE(play.sees("hand_pointer_princess.png"));
}

TEST_F(Birth, TheThermometerCanBeCaughtAsItSlidesIn) {
    ASSERT_TRUE(framesUntil([&] { return props().thermometer.thumb->position().x >= 10; }));
    play.drag(props().thermometer.thumb->position(), {600, 200});
    play.wait(0.5);
    EXPECT_EQ(step(), Step::thermometerHeld);
}

TEST_F(Birth, ACableIsTakenOnlyWhereItShowsOrWhereItsHintStarts) {
    reach(Step::secondCableWaits);
    struct Touch {
        Vec2 at;
        bool takes;
    };
    for (const auto& [at, takes] : {
             Touch{{113, 229}, false},  // button A, drawn over the cable's box
             Touch{{173, 263}, false},  // button B
             Touch{{60, 284}, false},   // the machine, which the cable runs behind
             Touch{{300, 390}, false},  // a clear corner of the cable's box
             Touch{{327, 212}, true},   // its pad
             Touch{{244, 192}, true},   // its cord, beside the machine
             Touch{{291, 179}, true},   // where its hint's fingertip starts
         }) {
        SCOPED_TRACE(testing::PrintToString(at));
        play.down(at);
        EXPECT_EQ(step(), takes ? Step::secondCableHeld : Step::secondCableWaits);
        play.move(at + Vec2{10, 0});
        const Vec2 moved{takes ? 10.0f : 0.0f, 0};
        EXPECT_EQ(props().secondCable.inHand->position(), game::birth::kSecondCableAt + moved)
            << "what is taken stays under the finger";
        play.up();
        play.wait(0.6);
    }
}

TEST_F(Birth, ACableKeepsToItsReachAndGoesBackToTheMachine) {
    constexpr Vec2 kPad{264, -72};
    reach(Step::secondCableWaits);
    const Sprite* cable = props().secondCable.inHand;
    play.down(cable->position() + kPad);
    play.move({700, 1000});
    EXPECT_EQ(cable->position(), (Vec2{386, 365}));
    play.move({700, 20});
    EXPECT_EQ(cable->position(), (Vec2{386, 225}));

    play.move({700, 1000});
    play.up();
    play.wait(0.25);
    play.tap(cable->position() + kPad);  // caught in mid-air
    play.wait(0.6);
    EXPECT_EQ(cable->position(), game::birth::kSecondCableAt);
}

TEST_F(Birth, ACableIsPlacedByFollowingItsHintWhereverItIsTaken) {
    reach(Step::secondCableWaits);
    const Sprite* cable = props().secondCable.inHand;
    play.drag({327, 212}, {347, 222});  // by its pad
    EXPECT_EQ(cable->position(), game::birth::kSecondCableAt + (Vec2{20, 10}));
    play.move(props().targetRing->position());
    EXPECT_EQ(step(), Step::secondCablePlaced);

    reach(Step::firstCableWaits);
    play.up();
    play.drag({150, 80}, props().targetRing->position());  // by its cord
    EXPECT_EQ(step(), Step::firstCablePlaced);
}

TEST_F(Birth, ACableTakenByItsCordCountsOnlyOnceItsPadIsOnTheRing) {
    constexpr Vec2 kPad = game::birth::kFirstCablePad.centre;  // in the cable's picture
    reach(Step::firstCableWaits);
    const Sprite* cable = props().firstCable.inHand;
    const Vec2 ring = props().targetRing->position();
    // Under the ring, clear of it, and up its far side: the finger comes over the ring while the pad is drawn well
    // beyond it.
    const auto carry = [&](Vec2 to) {
        const Vec2 from = *play.finger();
        for (int step = 1; step <= 20; ++step) play.move(from + (to - from) * (static_cast<float>(step) / 20));
    };
    play.down({150, 80});
    for (const Vec2 to : {Vec2{150, 30}, Vec2{520, 30}, Vec2{520, 146}}) carry(to);
    ASSERT_LT((*play.finger() - ring).length(), game::birth::kRingRadius);
    EXPECT_GT((cable->toScreen(kPad) - ring).length(), 150);
    EXPECT_EQ(step(), Step::firstCableHeld);

    carry(*play.finger() + ring - cable->toScreen(kPad));
    EXPECT_EQ(step(), Step::firstCablePlaced);
}

TEST_F(Birth, FollowingTheHandsFingertipDoesEveryStep) {
    const auto fingertip = [&] { return drawnFingertip(*props().hintHand); };
    for (const Step waiting :
         {Step::thermometerWaits, Step::secondCableWaits, Step::firstCableWaits, Step::buttonAWaits, Step::buttonBWaits,
          Step::stethoscopeWaits, Step::pumpWaits, Step::oxygenMaskWaits, Step::towelWaits, Step::injectionWaits,
          Step::jellyWaits, Step::scannerWaits, Step::bottleWaits, Step::pillWaits}) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        play.up();
        ASSERT_TRUE(framesUntil([&] { return !props().hintHand->isVisible(); }));
        ASSERT_TRUE(framesUntil([&] { return props().hintHand->isVisible(); }));
        const Vec2 from = fingertip();
        play.wait(1.5);
        const Vec2 to = fingertip();

        const bool isTap = (to - from).length() < 50;
        play.down(isTap ? to : from);
        play.move(to);
        if (step() == Step::towelHeld || step() == Step::scannerHeld) play.rubAt(to, 250);
        play.up();
        EXPECT_NE(step(), waiting);
    }
}

class BirthHints : public Birth, public testing::WithParamInterface<Size> {
protected:
    BirthHints() : Birth(GetParam()) {}
};

TEST_P(BirthHints, EveryHintFollowedAsAChildDoesFinishesItsStep) {
    struct Hinted {
        Step waiting;
        Step done;
        int rubs = 0;  ///< the moves with contact that the step takes
        bool hinted = true;
    };
    // clang-format off
    constexpr Hinted kSteps[] = {
        {Step::thermometerWaits, Step::thermometerPlaced}, {Step::secondCableWaits, Step::secondCablePlaced},
        {Step::firstCableWaits, Step::firstCablePlaced}, {Step::buttonAWaits, Step::buttonAPressed},
        {Step::buttonBWaits, Step::buttonBPressed}, {Step::stethoscopeWaits, Step::stethoscopePlaced},
        {Step::pumpWaits, Step::pumpCounts}, {Step::pumpWaits, Step::pumpCounts}, {Step::pumpWaits, Step::pumpCounts},
        {Step::oxygenMaskWaits, Step::oxygenMaskPlaced}, {Step::towelWaits, Step::towelDone, 245},
        {Step::injectionWaits, Step::injectionPlaced}, {Step::jellyWaits, Step::jellyPlaced},
        {Step::scannerWaits, Step::scannerDone, 250}, {Step::bottleWaits, Step::bottleOpened},
        // Only the first pill is shown; the glass never is.
        {Step::pillWaits, Step::pillSwallowed},
        {Step::pillWaits, Step::pillSwallowed, 0, false}, {Step::pillWaits, Step::pillSwallowed, 0, false},
        {Step::glassWaits, Step::glassPlaced, 0, false},
    };
    // clang-format on
    constexpr float kNearTheEnd = 12;
    const Sprite& hand = *props().hintHand;
    for (const Hinted& next : kSteps) {
        SCOPED_TRACE(static_cast<int>(next.waiting));
        ASSERT_TRUE(framesUntil([&] { return step() == next.waiting; }, 20));
        if (!next.hinted) {
            play.playUntil([&] { return step() == next.done; }, 20);
        } else {
            const SeenHint hint = watchHint(play, hand);
            EXPECT_LT(hint.outOfSight, kHandOutOfSight) << "of the hand was out of the window";
            followHint(play, hint);
            if (next.rubs > 0) {
                ASSERT_NE(step(), next.waiting) << "the tool is taken where the hint starts";
                circleAround(play, hint.end(), next.rubs * 105 / 100, kNearTheEnd);
            }
            EXPECT_EQ(step(), next.done);
        }
        play.up();
    }
    EXPECT_TRUE(play.player.play(60)) << "and the level ends";
}

INSTANTIATE_TEST_SUITE_P(BothFrames, BirthHints, testing::ValuesIn(kHintFrames), frameName);

TEST_F(Birth, APopUpSuspendsTheStep) {
    play.playUntil([&] { return step() == Step::thermometerPlaced; });
    play.up();
    play.tap("level.png");
    play.takeEvents();
    play.wait(10);
    EXPECT_THAT(play.sounds(), IsEmpty());

    play.tap("QZ_New_no_btn.png");
    play.wait(5);
    EXPECT_EQ(step(), Step::secondCableWaits);
}

// No step waits for a picture that is not there: a tool is taken where it stands, where its hint begins; a tool or a
// target that is not drawn works where it stands, and a tap on what is not drawn is taken where it stands.
TEST(BirthLevel, IsFinishedWithAPictureMissingAndSaysSo) {
    struct Missing {
        const char* picture;
        bool atTheStart = true;  ///< it is asked for as the level opens
    };
    for (const Missing& missing : {
             Missing{"thermometer_thumb_princess.png"}, Missing{"thermometer_use_princess.png"},
             Missing{"CloseNormal.png"},  // the unseen box over the pump and the bottle
             Missing{"heartbit_machine_stetascop_1_princess.png"}, Missing{"heartbit_machine_stetascop_2_princess.png"},
             Missing{"watter_drop_princess.png"}, Missing{"scanner_use_princess.png"},
             Missing{"cream_ani_4_princess.png", false},  // the cream's last frame, which the scanner scans
         }) {
        SCOPED_TRACE(missing.picture);
        const ScratchFolder assets;
        for (const auto& file : std::filesystem::directory_iterator(sourceAssets())) {
            if (file.path().filename() != missing.picture) {
                create_symlink(file.path(), assets.path() / file.path().filename());
            }
        }
        Play play({.assetFolder = assets.path()});
        play.launch();
        play.takeEvents();
        play.openLevel(1);
        if (missing.atTheStart) {
            EXPECT_THAT(play.names(Event::Kind::missing), Contains(missing.picture));
        }

        if (std::string_view(missing.picture).starts_with("thermometer")) {
            // A finger a little off where it stands takes it, as it would take the picture.
            play.wait(1.5);
            play.down(play.screen<game::BornView>().props().thermometer.thumb->position() + Vec2{15, 10});
            EXPECT_EQ(play.screen<game::BornView>().step(), Step::thermometerHeld);
            play.up();
        }
        EXPECT_TRUE(play.player.play(600));
        EXPECT_THAT(play.names(Event::Kind::missing), Contains(missing.picture)) << "and it is told";
    }
}

}  // namespace
}  // namespace drive
