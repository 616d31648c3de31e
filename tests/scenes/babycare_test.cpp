/*
 * Plays level 8 under a scripted finger and checks its stages, sounds, progress bars, flights home
 * and hints. A shared fixture owns one game per test; a reference player brings it to a wanted
 * stage, after which the test itself presses, moves and lifts, and reads the outcome from the
 * scene's stage and props. Time passes only as the harness steps it, so waits and frame counts are
 * exact, at 60 frames a second. Tables of stages are walked within one running level, so their
 * rows have to stand in the order of play. The last part follows each hint as a child would, at
 * several window sizes.
 */
#include <iostream>

#include "scenes/babycare/care_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::Sprite;
using game::babycare::Props;
using game::babycare::Stage;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The whole design area, against which the pointing hand's drawn box is checked: no part of the
// hand may stick out where a hint ends.
constexpr Rect kWindow{0, 0, 768, 1024};
// Rubbing at a sole counts contacts for that foot; the two points are far enough apart that each
// rub has to be aimed anew.
constexpr Vec2 kLeftSole{193, 330};
constexpr Vec2 kRightSole{595, 368};
// Where the finger holds the feather, with its tip on a ring.
constexpr Vec2 kLeftTickle{390, 352};
// Only 8 px from the window's right edge at 768: the feather reaches out to the left of the
// finger, so the finger stands well to the right of the ring it tickles.
constexpr Vec2 kRightTickle{760, 352};

// Googletest builds a new fixture for each test, so every test starts the level from its beginning
// and no stage carries over from another.
class BabyCare : public testing::Test {
protected:
    BabyCare() = default;
    // Lets a derived fixture choose the window size; it takes the place of the default initializer
    // of the play member.
    explicit BabyCare(Size frame) : play(8, {.frame = frame}) {}

    // Asks for the current screen on each call, so a condition polled while the level runs sees
    // the stage of that moment.
    Stage stage() const { return play.screen<game::Care_View>().stage(); }
    const Props& props() const { return play.screen<game::Care_View>().props(); }

    // The finger is lifted before the events are taken, so that whatever the release itself sets
    // off is dropped too, and a test hears only what it causes. Play runs only forwards and the
    // stage is compared for equality: asking for a stage that has already gone by would not find
    // it.
    void reach(Stage wanted) {
        play.playUntil([&] { return stage() == wanted; });
        play.up();
        play.takeEvents();
    }
    // Leaves the finger down; the caller moves it and lifts it.
    void pick(const Sprite* thing) { play.down(thing->position()); }

    // A diaper counts as worn as soon as its slot is not fully transparent, so two that overlap in
    // a fade would both be listed. The prefix has to be spelled as the skeleton's slots spell it.
    Names diapersWorn() const {
        Names worn;
        for (const auto& [slot, alpha] : props().babySkeleton->slotAlphas()) {
            if (slot.starts_with("Daiper_") && alpha > 0) worn.push_back(slot);
        }
        return worn;
    }

    // For the default constructor: the level at the harness's own window size.
    Play play{8};
};

/// With every praise clip as "praise", and short names for the commonest sounds.
Names story(Names sounds) {
    const std::map<std::string, std::string> shortNames{
        {"button_touch123.mp3", "tap"},
        {"general_tools_back_to_place.mp3", "away"},
        {"open_the_popup.mp3", "contact"},
        {"particles_sound.mp3", "sparkle"},
        {"tool_aayu.mp3", "in"},
        {"Pachhu_gayu.mp3", "out"},
        {"making_coconut_oil_pouring.mp3", "oil"},
    };
    for (std::string& sound : sounds) {
        // The table is asked first because "button_touch123.mp3" also ends in "123.mp3" and would
        // otherwise be told as "praise".
        if (shortNames.contains(sound)) {
            sound = shortNames.at(sound);
        } else {
            // Any other clip only loses its extension: "crying1.mp3" becomes "crying1". A name
            // without ".mp3" stays whole, since rfind then gives npos.
            sound = sound.ends_with("123.mp3") ? "praise" : sound.substr(0, sound.rfind(".mp3"));
        }
    }
    return sounds;
}

// Googletest does not allow TEST and TEST_F in one suite, so the checks that need no fixture have
// a suite name of their own.
TEST(BabyCareLevel, PlaysThrough) {
    expectPlaysThrough(8);
}

TEST(BabyCareLevel, SurvivesToddlers) {
    expectSurvivesToddlers(8);
}

// The match is exact in order and in number: a sound that is added, lost, doubled or swapped with
// its neighbour fails the test. Whoever changes a step's sounds has to change its part of the list
// too.
TEST_F(BabyCare, SoundsItsStepsInOrder) {
    // Ends the test here if the level is not finished in time, as the comparison below would then
    // only show a list that breaks off.
    ASSERT_TRUE(play.player.play(300));
    play.wait(1);
    // clang-format off
    EXPECT_THAT(story(play.sounds()), ElementsAreArray({
        "crying1", "tap", "away", "in",
        "tap", "contact", "pour", "pour", "pour", "pour", "sparkle", "praise",
        "tap", "in", "in", "laughs-50", "tap", "sparkle", "praise", "tap", "tissue_blow_nose", "crying1",
        "towel", "tap", "laughs2", "sparkle", "praise",
        "tap", "contact", "oil", "praise",
        "crying1", "rubbing_cream", "tap", "laughs-50", "sparkle", "praise", "out", "in",
        "tap", "PlaneSound", "laughs2", "laughs-50", "laughs-08", "PlaneSound", "PlaneSound", "PlaneSound",
        "tap", "away", "tap", "away", "crying1", "in",
        "towel", "tap", "sparkle", "praise", "sparkle", "praise", "laughs-08", "out", "praise", "in",
        "tap", "sparkle", "sparkle", "sparkle", "praise", "contact", "oil", "praise",
        "rubbing_cream", "tap", "sparkle", "crying1", "praise", "out",
        "tap", "sparkle", "crying1", "sparkle", "praise", "contact", "laughs2", "praise",
        "tap", "contact", "laughs-50", "praise",
        "sparkle", "cheer", "praise",
    }));
    // clang-format on
    EXPECT_EQ(stage(), Stage::over);
}

// The player leaves each step untouched once it is reached, so the hint has to come by itself. It
// is enough that the fingertip is seen once inside the thing's box while the hand is visible.
TEST_F(BabyCare, HintsAtEveryStepWithTheFingertipOnWhatToTouch) {
    const std::pair<Stage, const Sprite*> steps[] = {
        {Stage::powderWaits, props().powderButton},    {Stage::diaperButtonWaits, props().diaperButton},
        {Stage::choiceWaits, props().panelDiapers[0]}, {Stage::noseTissueWaits, props().tissueButton},
        {Stage::oilWaits, props().oilButton},          {Stage::oilyHandWaits, props().oilyHand},
        {Stage::planeWaits, props().planeButton},      {Stage::firstSockWaits, props().socks[0]},
        {Stage::secondSockWaits, props().socks[1]},    {Stage::feetTissueWaits, props().tissueBoxButton},
        {Stage::feetOilWaits, props().feetOilButton},  {Stage::feetHandWaits, props().feetOilyHand},
        {Stage::featherWaits, props().featherButton},
    };
    // The same node serves all steps, so it is looked up once. The cast to a reference throws if
    // the node is no Sprite, rather than giving a null to trip over later.
    const auto& hand = dynamic_cast<const Sprite&>(*nodesShowing("Hand_Indicator.png").back());
    for (const auto& [step, thing] : steps) {
        // Stage is an enum class, which does not turn into a number by itself; the trace puts that
        // number into every failure of this round.
        SCOPED_TRACE(static_cast<int>(step));
        reach(step);
        // A drag hint has set off by now, and is back at its start within a second and a half.
        bool pointed = false;
        // The 90 frames are the second and a half named above. The check comes before the step of
        // a frame, so the hand's place on arrival counts too.
        for (int frame = 0; frame < 90 && !pointed; ++frame, play.frame()) {
            pointed = hand.isVisible() && thing->screenBox().contains(drawnFingertip(hand));
        }
        EXPECT_TRUE(pointed);
    }
}

// Five rounds tap one choice and at once another. The first of each pair has to win, and the
// diaper from the round before has to be gone.
TEST_F(BabyCare, WearsOnlyTheLatestDiaperAndIgnoresAHastySecondChoice) {
    reach(Stage::choiceWaits);
    EXPECT_THAT(diapersWorn(), IsEmpty());
    EXPECT_THAT(props().babySkeleton->playingAnimations(), ElementsAre("daiper_sed_animation"));

    // The order on the panel is not that of the slot numbers: the first choice shows Daiper_5 and
    // the last Daiper_1.
    const char* slots[] = {"Daiper_5", "Daiper_2", "Daiper_3", "Daiper_4", "Daiper_1"};
    for (std::size_t choice = 0; choice < 5; ++choice) {
        play.tap(props().panelDiapers[choice]->position());
        // Two places further on, wrapping round, so it is a different diaper each time: after
        // choice 3 comes (3 + 2) % 5 = 0. If this tap counted, Daiper_5 would be worn instead of
        // Daiper_4.
        play.tap(props().panelDiapers[(choice + 2) % 5]->position());
        // By the end of this second the scene has to take choices again, or the next round's first
        // tap would be ignored as well.
        play.wait(1);
        EXPECT_THAT(diapersWorn(), ElementsAre(slots[choice]));
    }
    EXPECT_THAT(props().babySkeleton->playingAnimations(), ElementsAre("Normal_animation"));
}

// Each rub is split by a release into two parts that add up to 245 contacts. The test stops one
// short, checks that the step is still open, and then makes the single move that has to end it.
TEST_F(BabyCare, EachBarFillsAtThe245thContactAndKeepsItsCountOverARelease) {
    struct Rub {
        Stage waiting;
        const Sprite* button;
        const ProgressBar* bar;
        /// Where to rub, and how often. The last rub must be the one that ends the step.
        std::vector<std::pair<Vec2, int>> spots;
    };
    // Moves and contacts differ on the feet: 82 moves on the right sole count twice, for 164, and
    // 81 on the left make 245. The other rows count one contact a move, as in 100 + 145 or 123 +
    // 122.
    const Rub rubs[] = {
        {Stage::noseTissueWaits, props().tissueButton, props().noseBar, {{{415, 490}, 100}, {{415, 490}, 145}}},
        {Stage::oilyHandWaits, props().oilyHand, props().massageBar, {{{388, 378}, 100}, {{388, 378}, 145}}},
        // On the right sole the tissue covers two spots, and both count.
        {Stage::feetTissueWaits, props().tissueBoxButton, props().feetTissueBar, {{{600, 400}, 82}, {kLeftSole, 81}}},
        {Stage::feetHandWaits, props().feetOilyHand, props().feetMassageBar, {{kLeftSole, 123}, {kRightSole, 122}}},
    };
    for (const Rub& rub : rubs) {
        SCOPED_TRACE(static_cast<int>(rub.waiting));
        reach(rub.waiting);
        pick(rub.button);
        // Read after the pick, so it is the stage in which the tool is in the hand.
        const Stage held = stage();
        // Twenty moves away from the target, with the tool held, may not fill the bar at all;
        // otherwise the counts below would be off.
        play.rubAt({384, 860}, 20);
        EXPECT_EQ(rub.bar->percent(), 0);
        const auto drawn = sceneNodes();
        // Nodes are listed in the order they are drawn, so a later place means on top.
        EXPECT_GT(std::ranges::find(drawn, rub.bar), std::ranges::find(drawn, &play.node("progress_bar_back.png")))
            << "the frame hides the bar";
        play.rubAt(rub.spots[0].first, rub.spots[0].second);
        play.up();
        EXPECT_THAT(play.loops(), IsEmpty());
        // A flight home takes half a second; after this the tool lies at its button and can be
        // picked afresh.
        play.wait(0.6);

        pick(rub.button);
        // One move less than the table says, which leaves the count at 244 of 245.
        play.rubAt(rub.spots[1].first, rub.spots[1].second - 1);
        EXPECT_EQ(stage(), held);
        // The bar's reading after 244 contacts. It is not quite 24400 / 245 = 99.59184, and
        // EXPECT_FLOAT_EQ allows only four units in the last place, so a change in how the bar
        // adds up its share shows here.
        EXPECT_FLOAT_EQ(rub.bar->percent(), 99.592102f);
        play.move(rub.spots[1].first + Vec2{1, 2});
        // Comparing with "greater" relies on the stages being declared in the order of play.
        EXPECT_GT(stage(), held);
        EXPECT_THAT(play.loops(), IsEmpty());
    }
}

// A tap picks the tool and lets it go at once, and the second pick catches it while it flies. If
// the flight went on, it would pull the tool out of the hand or hide it on landing.
TEST_F(BabyCare, AToolPickedAgainOnItsWayHomeStaysUnderTheFinger) {
    const std::tuple<Stage, const Sprite*, const Sprite*> tools[] = {
        {Stage::powderWaits, props().powderButton, props().powderTool},
        {Stage::noseTissueWaits, props().tissueButton, props().noseTissue},
        {Stage::oilWaits, props().oilButton, props().oilBottle},
        {Stage::oilyHandWaits, props().oilyHand, props().oilyHand},
        {Stage::feetTissueWaits, props().tissueBoxButton, props().feetTissue},
        {Stage::feetOilWaits, props().feetOilButton, props().feetOilBottle},
        {Stage::feetHandWaits, props().feetOilyHand, props().feetOilyHand},
        {Stage::featherWaits, props().featherButton, props().feather},
    };
    const Vec2 aloft{384, 860};
    for (const auto& [waiting, button, tool] : tools) {
        SCOPED_TRACE(static_cast<int>(waiting));
        reach(waiting);
        play.tap(button->position());
        pick(button);
        play.move(aloft);
        // Twice as long as a flight home, so the landing of the first one falls within this
        // second.
        play.wait(1);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->position(), aloft);
        const Node* hint = nodesShowing("Hand_Indicator.png").back();
        // Being hidden is not enough: a hint with an action still running could show itself again
        // later.
        EXPECT_FALSE(hint->isVisible() || hint->actionCount() > 0) << "the hint goes on while a tool is held";

        play.up();
        play.wait(0.6);
        EXPECT_EQ(stage(), waiting);
        EXPECT_TRUE(button->contains(tool->position()));
        // The oily hands are their own buttons and stay in sight. Any other tool is a separate
        // node that has to hide at home.
        EXPECT_EQ(tool->isVisible(), tool == button);
    }
}

// Each tool is carried to a point where it can do nothing and let go there. The test then checks
// what is heard, the path, the pace and the state in which the tool lands.
TEST_F(BabyCare, EveryToolLetGoShortFliesHomeWithItsSoundAndItsLoopStopped) {
    struct Case {
        Stage waiting;
        const Sprite* button;
        const Sprite* tool;
        Vec2 home;
        bool loops;
    };
    const Props& p = props();
    const Case cases[] = {
        {Stage::powderWaits, p.powderButton, p.powderTool, game::babycare::kPowderHome, false},
        {Stage::noseTissueWaits, p.tissueButton, p.noseTissue, game::babycare::kNoseTissueHome, true},
        {Stage::oilWaits, p.oilButton, p.oilBottle, game::babycare::kOilHome, false},
        {Stage::oilyHandWaits, p.oilyHand, p.oilyHand, game::babycare::kPalmAt, true},
        {Stage::feetTissueWaits, p.tissueBoxButton, p.feetTissue, game::babycare::kFeetTissueHome, true},
        {Stage::feetOilWaits, p.feetOilButton, p.feetOilBottle, game::babycare::kFeetOilHome, false},
        {Stage::feetHandWaits, p.feetOilyHand, p.feetOilyHand, game::babycare::kPalmAt, true},
        {Stage::featherWaits, p.featherButton, p.feather, game::babycare::kFeatherHome, false},
    };
    // Far from every target, below and left of every home.
    const Vec2 short_{300, 860};
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.waiting));
        reach(each.waiting);
        const Node* hint = nodesShowing("Hand_Indicator.png").back();
        pick(each.button);
        // Taken after the pick, so only movement while the tool is held counts against the hint.
        const Vec2 hintStands = hint->position();
        const float rotation = each.tool->rotation();
        // The last move ends exactly at the point from which the way home is measured.
        for (const Vec2 finger : {short_ + Vec2{0, 30}, short_}) play.move(finger);
        EXPECT_EQ(hint->position(), hintStands) << "the hint moves while a tool is held";
        EXPECT_FALSE(hint->isVisible());
        // Drops the sounds of the pick and of the rub loop's start; what is left in the log comes
        // from the release alone.
        play.takeEvents();
        play.up();

        Names heard;
        for (const Event& event : play.events()) {
            if (event.kind == Event::Kind::sound || event.kind == Event::Kind::audio) heard.push_back(event.name);
        }
        Names expected{"general_tools_back_to_place.mp3"};
        // The end of a loop is logged as an audio event named "stop", which is why both kinds of
        // event are gathered above.
        if (each.loops) expected.emplace_back("stop");
        EXPECT_EQ(heard, expected) << "heard first, and then its loop stops";
        EXPECT_EQ(stage(), each.waiting);

        // Half a second home along a straight line: a bottle, the powder, a tissue and the feather at an even pace, a
        // hand springing past its palm and back.
        const Vec2 way = each.home - short_;
        // Gives the share of the way home that is behind the tool, by projecting its position on
        // the straight line. With a way of {300, -400}, a tool at {150, -200} from the start gives
        // 125000 / 250000 = 0.5. The cross product divided by the length is the distance from that
        // line in px. EXPECT is used because ASSERT needs a function that returns void.
        const auto along = [&] {
            const Vec2 from = each.tool->position() - short_;
            EXPECT_LT(std::abs(from.x * way.y - from.y * way.x) / way.length(), 1) << "off the straight way home";
            return (from.x * way.x + from.y * way.y) / (way.x * way.x + way.y * way.y);
        };
        float furthest = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            play.frame();
            const float gone = along();
            // Frame 15 of 30 is half time, where an even pace has covered half the way. The hands
            // are left out, as they do not move evenly.
            if (frame == 15 && each.tool != each.button) {
                EXPECT_NEAR(gone, 0.5f, 0.05f) << "not at an even pace";
            }
            furthest = std::max(furthest, gone);
        }
        EXPECT_EQ(each.tool->position(), each.home);
        // A tool that tilted in the hand has to be back at the angle it had when it was picked.
        EXPECT_EQ(each.tool->rotation(), rotation);
        EXPECT_EQ(each.tool->isVisible(), each.tool == each.button) << "only a hand stays in sight";
        if (each.tool == each.button) {
            // More than 2 percent beyond its place at some frame, so a spring that is too faint to
            // see fails.
            EXPECT_GT(furthest, 1.02f) << "the hand does not spring back";
        } else {
            EXPECT_LE(furthest, 1);
        }
    }
}

TEST_F(BabyCare, TheFeetAreTickledInEitherOrderAndEachOnlyOnce) {
    reach(Stage::featherWaits);
    pick(props().featherButton);
    play.move(kRightTickle);
    ASSERT_EQ(stage(), Stage::tickling);
    play.up();
    // The animation has to be running at 2.2 seconds and finished at 5.2.
    play.wait(2.2);
    EXPECT_THAT(props().rightFootSkeleton->playingAnimations(), ElementsAre("father_animation"));
    EXPECT_THAT(props().leftFootSkeleton->playingAnimations(), IsEmpty());
    play.wait(3);
    EXPECT_THAT(props().rightFootSkeleton->playingAnimations(), IsEmpty());

    pick(props().featherButton);
    play.move(kRightTickle);
    // The right foot is done, so the feather over it changes nothing and stays in the hand; only
    // the move to the left foot counts.
    EXPECT_EQ(stage(), Stage::featherHeld);
    play.move(kLeftTickle);
    play.up();
    // Together with the short wait below this pins the moment: the button is not there at 5.4
    // seconds after the second tickle and is there at 5.6.
    play.wait(5.4);
    EXPECT_FALSE(play.sees("next.png"));
    play.wait(0.2);
    EXPECT_EQ(play.node("next.png").position(), (Vec2{356, 960}));
    // With no action running, the button stands in its final place from the start instead of
    // sliding or growing into it.
    EXPECT_EQ(play.node("next.png").actionCount(), 0);
    EXPECT_TRUE(play.sees("baby_body_massage_body.png"));
}

// Both feet are tickled, and 4.1 seconds after the second the feather's button is still within
// reach near the window's edge.
TEST_F(BabyCare, AFeatherPickedFromTheLeavingPanelIsNotLeftInTheAir) {
    reach(Stage::featherWaits);
    for (const Vec2 tickle : {kLeftTickle, kRightTickle}) {
        pick(props().featherButton);
        play.move(tickle);
        play.up();
        play.wait(4.1);
    }
    play.down({585, 5});
    // Without this the rest would prove nothing: had the press missed the button, there would be
    // no feather to leave behind.
    ASSERT_EQ(stage(), Stage::featherHeld);
    play.move(game::kScreenCentre);
    play.wait(2);
    EXPECT_EQ(stage(), Stage::over);
    EXPECT_FALSE(play.sees("use_feather.png"));
}

constexpr Stage kRubs[] = {Stage::noseTissueHeld, Stage::oilyHandHeld, Stage::feetTissueHeld, Stage::feetHandHeld};
// Every rub of the level fills its bar with this many counted contacts.
constexpr int kContacts = 245;
// Integer division makes this 245 + 12 = 257, so about one move in twenty may miss while circling.
constexpr int kAllowedMoves = kContacts + kContacts / 20;

/// Where a small bobbing pointer's fingertip comes nearest to what it points at, seen through one bob.
Vec2 pointedAt(Play& play, const Sprite& pointer) {
    // One second of play passes during the search, with the finger left as it is.
    constexpr int kOneBob = 60;
    // From the middle of the picture to its fingertip: the direction in which the pointer points.
    const Vec2 pointing = drawnFingertip(pointer) - pointer.screenBox().centre();
    Vec2 nearest = drawnFingertip(pointer);
    for (int frame = 0; frame < kOneBob; ++frame) {
        play.frame();
        const Vec2 way = drawnFingertip(pointer) - nearest;
        // A positive product means that the tip has gone further in the pointing direction than
        // the best so far, and adding the way makes the current tip the new best. Pointing along
        // {0, 10}, a step of {0, 3} gives 30 and is taken, and one of {0, -3} gives -30 and is
        // not.
        if (way.x * pointing.x + way.y * pointing.y > 0) nearest += way;
    }
    return nearest;
}

/// From the finger to the far end of a held thing's picture, on its left: where the feather's tip is drawn.
Vec2 leftEndFromFinger(const Sprite& held) {
    const Rect drawn = drawnBox(held);
    // The anchor is a share of the size, so this is the held point in the thing's own measure: an
    // anchor of 0.5 on a width of 200 lies at 100. It is turned into a screen point before the
    // subtraction.
    const Vec2 grip{held.anchor().x * held.size().width, held.anchor().y * held.size().height};
    return Vec2{drawn.x, drawn.y + drawn.height / 2} - held.toScreen(grip);
}

// The same fixture at a window size given by the suite. Googletest sets the parameter before it
// builds the fixture, so the constructor may already ask for it.
class BabyCareHints : public BabyCare, public testing::WithParamInterface<Size> {
protected:
    BabyCareHints() : BabyCare(GetParam()) {}
};

// The loop gives every new stage time to show its hint and then does just what the hint shows.
// Where no hint appears the reference player takes one step. The hint's two ends are checked
// against the table before it is followed, and the stage has to have changed afterwards.
TEST_P(BabyCareHints, EveryHintFollowedWithTheFingertipAsDrawnWorks) {
    // Where each hint starts and ends, by the stage that it opens: a tap hint starts and ends on one thing.
    const Props& on = props();
    const std::tuple<Stage, const Sprite*, const Sprite*> aims[] = {
        {Stage::dirtyDiaperWaits, on.dirtyDiaper, on.dirtyDiaper},
        {Stage::powderWaits, on.powderButton, on.targetRing},
        {Stage::diaperButtonWaits, on.diaperButton, on.diaperButton},
        {Stage::choiceWaits, on.panelDiapers[0], on.panelDiapers[0]},
        {Stage::noseTissueWaits, on.tissueButton, on.noseMucus},
        {Stage::oilWaits, on.oilButton, on.oilPalm},
        {Stage::oilyHandWaits, on.oilyHand, on.massageBody},
        {Stage::planeWaits, on.planeButton, on.planeButton},
        {Stage::firstSockWaits, on.socks[0], on.socks[0]},
        {Stage::secondSockWaits, on.socks[1], on.socks[1]},
        {Stage::feetTissueWaits, on.tissueBoxButton, on.feetDust[0]},
        {Stage::feetOilWaits, on.feetOilButton, on.feetOilPalm},
        // The feet are puppets, and the rub shows whether the hand meets them.
        {Stage::feetHandWaits, on.feetOilyHand, nullptr},
        // The finger holds the feather by its quill: its tip is what must end on the ring.
        {Stage::featherWaits, on.featherButton, on.featherRings[0]},
    };
    const auto& hand = dynamic_cast<const Sprite&>(*nodesShowing("Hand_Indicator.png").back());
    const auto shows = [&] { return hand.isShown() && hand.opacity() > 0; };
    // The spots of a rub that has several have pointers of their own, which hide as each spot is done.
    const auto pointers = [&](Stage held) -> std::span<Sprite* const> {
        // A span refers to the scene's own pointers, so their visibility is read live. For a rub
        // without pointers it is empty: the count stays 0, never falls, and only a change of stage
        // ends the rub.
        if (held == Stage::feetTissueHeld) return on.dustHands;
        if (held == Stage::feetHandHeld) return on.footHands;
        return {};
    };
    const auto pointing = [](std::span<Sprite* const> all) { return std::ranges::count_if(all, &Node::isShown); };

    std::map<Stage, int> moves;
    std::optional<Stage> waitedAt;
    int followed = 0;
    while (!play.screen<game::Care_View>().liveNextButton()) {
        // Bounds the loop, which would otherwise run on if a step could not be finished.
        ASSERT_LT(play.now(), 600);
        // Before anything else is touched, give the next hint its time to come, and follow it from its first showing.
        std::optional<SeenHint> seen;
        // An empty optional differs from any stage, so the first stage is waited for too.
        if (stage() != waitedAt) {
            waitedAt = stage();
            seen = watchFirstShowing(play, hand, 3);
        } else if (shows()) {
            seen = watchHint(play, hand);
        }
        if (!seen) {
            play.player.step();  // a step with no hint
            continue;
        }
        // The reference player may have left its finger down, and following a hint begins with a
        // press of its own.
        play.up();
        const SeenHint& hint = *seen;
        const Stage waiting = stage();
        SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(waiting) << ", hint from " << hint.start().x
                                        << "," << hint.start().y << " to " << hint.end().x << "," << hint.end().y);
        const auto aim = std::ranges::find(aims, waiting, [](const auto& row) { return std::get<0>(row); });
        ASSERT_NE(aim, std::end(aims)) << "a hint of no step";
        const auto& [opens, startsOn, endsOn] = *aim;
        EXPECT_TRUE(startsOn->inks(hint.start())) << "the hint starts beside its tool";
        EXPECT_LT(hint.outOfSight, kHandOutOfSight) << "of the hand was out of the window";
        // For the feather this shifts the end of the hint from the finger to the tip. For all
        // other tools it is zero, and the finger itself has to end on the aim.
        const Vec2 workingEnd = opens == Stage::featherWaits ? leftEndFromFinger(*on.feather) : Vec2{};
        if (endsOn) {
            EXPECT_TRUE(endsOn->inks(hint.end() + workingEnd)) << "the hint ends off its aim";
        }
        // The hand turns neither on its way nor in its blinks, so where it ends is where it is drawn now, moved.
        const Rect drawn = drawnBox(hand);
        const Vec2 moved = hint.end() - drawnFingertip(hand);
        EXPECT_TRUE(kWindow.contains({drawn.x + moved.x, drawn.y + moved.y, drawn.width, drawn.height}))
            << "the hand ends partly out of the window";

        followHint(play, hint);
        if (const Stage held = stage(); std::ranges::find(kRubs, held) != std::end(kRubs)) {
            const auto spots = pointers(held);
            // A reference into the map, so the moves of all spots of one rub add up against one
            // allowance and can be printed at the end.
            int& used = moves[held];
            // Each rub ends with its step, or where a spot is done and its pointer hides.
            const auto rubAt = [&](Vec2 point) {
                const auto before = pointing(spots);
                // Stops when the stage changes, when a pointer hides, or when the allowance is
                // spent: after 90 moves at the first spot, 167 of the 257 are left.
                used += circleUntil(play, point, kAllowedMoves - used,
                                    [&] { return stage() != held || pointing(spots) < before; });
            };
            rubAt(hint.end());
            // Then on to each spot that is left, as its own pointer shows it.
            for (auto next = std::ranges::find_if(spots, &Node::isShown);
                 stage() == held && next != spots.end() && used < kAllowedMoves;
                 next = std::ranges::find_if(spots, &Node::isShown)) {
                const Vec2 tip = pointedAt(play, **next);
                // The finger is still down with the tool, so this is a hint made by hand, with a
                // single leg from where the finger is to the next spot.
                followHint(play, {{*play.finger(), tip}});
                rubAt(tip);
            }
            EXPECT_NE(stage(), held) << "rubbed " << used << " moves";
        }
        play.up();
        ++followed;
        EXPECT_NE(stage(), waiting) << "the step did not happen";
    }
    // As many as the table has rows; a hint that never showed would have been passed over by the
    // reference player and shows only in this count.
    EXPECT_EQ(followed, 14);
    for (const auto& [held, used] : moves)
        std::cout << "stage " << static_cast<int>(held) << ": " << used << " moves\n";
}

// Runs the whole walk once for each window size, with the size in the test's name.
INSTANTIATE_TEST_SUITE_P(BothFrames, BabyCareHints, testing::ValuesIn(kHintFrames), frameName);

}  // namespace
}  // namespace drive
