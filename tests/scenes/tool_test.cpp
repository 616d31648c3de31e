/*
 * Plays whole touches on a stocked toolbox, pickAt, then carry, then letGo, with frames() wherever
 * a flight or a turn needs time, and checks what each call leaves behind. The toolbox writes the
 * step it was built on, moves, shows and hides the tool, fades what it rubs and starts, pauses and
 * stops voices, so the checks read those shared objects beside its return values. A rule's
 * callbacks record into locals of the test, or act on the toolbox from inside a move. The last
 * test leaves the toolbox out and follows who owns a loop.
 */
#include "scenes/common/tool.h"
#include "../engine/stage.h"

namespace engine {
namespace {

using game::Marker;
using game::opacityMarker;
using game::ToolRule;
using testing::ElementsAre;
using testing::IsEmpty;

// A pick moves the step to held and a release puts it back to waits. Here done is set by a scene's
// own callback alone, to show that a release after it leaves the step as it is.
enum class Step { waits, held, done };

constexpr Vec2 kButtonAt{60, 60};
constexpr Vec2 kTargetAt{400, 400};
constexpr Vec2 kAloft{400, 800};

/// A tool on a button, a target, and the hand that hints at them.
class Tools : public Stage {
protected:
    Tools() {
        hint->run(forever(show(), moveBy(1, {10, 10}), hide()));
        // All three start at the button and the target is then moved off, so a tool at kButtonAt
        // counts as home and it takes a carry to bring it to the target.
        for (Sprite* each : {button, tool, target}) each->setPosition(kButtonAt);
        target->setPosition(kTargetAt);
        // Hidden from the start, so that a pick that shows the tool and a landing that hides it
        // both show up in isVisible().
        tool->setVisible(false);
    }

    // Copies the looping voices, silent ones included. The result is a snapshot, so ask again
    // after each call on the toolbox instead of keeping it.
    std::vector<Audio::Voice> loops() const {
        std::vector<Audio::Voice> found;
        std::ranges::copy_if(audio().voices(), std::back_inserter(found), &Audio::Voice::loop);
        return found;
    }

    Sprite* button = sprite();
    Sprite* tool = sprite("small.png");
    Sprite* target = sprite();
    game::HintHand* hint = screen->add<game::HintHand>("small.png");
    // Has to stay above box: members are initialised in the order they are declared, and box is
    // built on this one.
    Step step = Step::waits;
    game::OldToolbox<Step> box{step, {"ding.mp3"}};
};

TEST_F(Tools, ARubbingToolsLoopIsHeardOnlyOnTheMovesThatRub) {
    ProgressBar* bar = screen->add<ProgressBar>("wide.png", ProgressBar::Fills::upwards);
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"},
                              .loop = "hum.mp3",
                              .targets = {target},
                              .scrub = game::Scrub{},
                              .bar = bar}}});
    EXPECT_FALSE(box.pickAt(kAloft));
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_EQ(step, Step::held);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->actionCount(), 0);
    // An ASSERT, because the checks that follow read loops()[0], which would run past the end of
    // an empty vector. The loop exists from the pick on, though nothing is heard of it yet.
    ASSERT_EQ(loops().size(), 1);
    EXPECT_FALSE(loops()[0].isHeard()) << "the loop is heard before anything is rubbed";

    box.carry(kAloft);
    EXPECT_EQ(tool->position(), kAloft);
    EXPECT_FALSE(loops()[0].isHeard());
    EXPECT_EQ(target->opacity(), 255);

    box.carry(kTargetAt);
    EXPECT_TRUE(loops()[0].isHeard());
    EXPECT_EQ(target->opacity(), 254);
    // One move on the target is one rub: it takes 1 from the opacity and adds 100 / 245, about
    // 0.41 per cent, to the bar.
    EXPECT_FLOAT_EQ(bar->percent(), 100.0f / 245);

    box.letGo();
    // The step goes back at the release itself, while the tool still needs frames to fly home and
    // hide.
    EXPECT_EQ(step, Step::waits);
    EXPECT_THAT(loops(), IsEmpty());
    frames(40);
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(target->opacity(), 254) << "a release keeps what was rubbed";
}

TEST_F(Tools, OneOfSeveralIsCarriedByItsGripAndLeavesTheHandAtItsTarget) {
    Sprite* other = sprite("small.png");
    Sprite* end = sprite("small.png");
    other->setPosition(kButtonAt + Vec2{200, 0});
    std::vector<std::size_t> reached;
    const auto choice = [&](Sprite* thing, Vec2 home) {
        return ToolRule<Step>{.waiting = Step::waits,
                              .held = Step::held,
                              .tool = {thing, thing, home, {0, -50}, end, {0, 100}},
                              .use = {.way = {.sound = "ding.mp3", .seconds = 0},
                                      .targets = {button, target},
                                      .onReach = [&](std::size_t which) { reached.push_back(which); },
                                      .tether =
                                          [](Vec2& at, Vec2& end) {
                                              // For a finger at (700, 700) the grip puts the tool
                                              // at (700, 650) and its end 100 higher at (700,
                                              // 750). The tether then pulls both to x = 500 and
                                              // leaves their heights alone.
                                              at.x = std::min(at.x, 500.0f);
                                              end.x = at.x;
                                          },
                                      .marked = true}};
    };
    box.stock(hint, {choice(tool, kButtonAt), choice(other, other->position())});

    ASSERT_TRUE(box.pickAt(other->position()));
    EXPECT_EQ(opacityMarker(other), Marker::held);
    box.carry({700, 700});
    EXPECT_EQ(other->position(), (Vec2{500, 650}));
    EXPECT_EQ(end->position(), (Vec2{500, 750}));
    box.letGo();
    // With seconds at 0 there is no flight to wait for, so the position is checked without running
    // a frame.
    EXPECT_EQ(other->position(), (kButtonAt + Vec2{200, 0})) << "it snaps home";
    EXPECT_EQ(opacityMarker(other), Marker::ready);

    ASSERT_TRUE(box.pickAt(other->position()));
    // The finger at (400, 350) puts the tool at (400, 300) and its end at (400, 400), so it is the
    // end that arrives, not the tool. The target stands second in the list, hence the index 1.
    box.carry(kTargetAt + Vec2{0, -50});
    EXPECT_THAT(reached, ElementsAre(1));
    EXPECT_EQ(opacityMarker(other), Marker::used);
    EXPECT_EQ(box.held(), nullptr);
    const std::size_t voices = audio().voices().size();
    box.letGo();
    EXPECT_EQ(audio().voices().size(), voices) << "a release after the target sounded";
    EXPECT_FALSE(box.carry(kAloft));
    EXPECT_FALSE(box.pickAt(other->position())) << "a used one is not offered again";
}

TEST_F(Tools, ALoopHeardFromThePickStopsAtTheRelease) {
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"}, .loop = "hiss.mp3", .loopFromPick = true}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    ASSERT_EQ(loops().size(), 1);
    // No move has been made and the rule has no targets, so the pick alone lets the loop be heard.
    EXPECT_TRUE(loops()[0].isHeard());
    box.letGo();
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(Tools, AToolThatWaitsUnseenIsPickedByItsBoxAndHidesAtHome) {
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {tool, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"}, .unseenAtHome = true}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_TRUE(tool->isVisible());
    box.carry(kAloft);
    box.letGo();
    // Halfway through the 40 frames the tool is still flying and must stay in sight; it may hide
    // only on landing.
    frames(20);
    EXPECT_TRUE(tool->isVisible()) << "it hid before it was home";
    frames(20);
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_FALSE(tool->isVisible());
}

TEST_F(Tools, AToolCanStandUpBeforeItFliesHome) {
    constexpr auto standUp = [] { return rotateTo(0.1f, 90); };
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3", .first = standUp}, .heldRotation = 0}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    box.letGo();
    // Six frames cover the turn of 0.1 s. The tool then stands at 90 but has not left kAloft,
    // which shows that the turn and the flight run one after the other.
    frames(6);
    EXPECT_EQ(tool->rotation(), 90);
    EXPECT_EQ(tool->position(), kAloft) << "it flew before it stood up";
    frames(40);
    EXPECT_EQ(tool->position(), kButtonAt);
}

TEST_F(Tools, AToolTakenOnlyWhereItSaysGoesBackToWhereItWasTaken) {
    // The button is 100 x 40 about its middle: its left half does not take the tool, and a point above it does.
    const auto takes = [](Vec2 point) { return point.x > kButtonAt.x && point.y > kButtonAt.y; };
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"},
                              .onPick = [&](Vec2 finger) { box.toolHand().setHome(finger); },
                              .takenAt = takes}}});
    // This point, (40, 70), lies in the button's box but fails the test on x. The next one, (90,
    // 160), lies 80 above the box's top edge and passes both tests, so takenAt decides in place of
    // the box.
    EXPECT_FALSE(box.pickAt(kButtonAt + Vec2{-20, 10}));
    const Vec2 taken = kButtonAt + Vec2{30, 100};
    ASSERT_TRUE(box.pickAt(taken));
    box.carry(kAloft);
    box.letGo();
    frames(40);
    // onPick made the finger's point the home, which overrides the kButtonAt that the rule was
    // stocked with.
    EXPECT_EQ(tool->position(), taken);
}

TEST_F(Tools, APlacedToolsLoopPlaysOnInTheScenesKeeping) {
    game::LoopSound kept;
    bool overTarget = false;
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3", .afterMove = [&](Vec2 finger) {
                                  overTarget = target->contains(finger);
                                  if (overTarget) box.toolHand().resumeLoop();
                                  // At (400, 395) the finger is on the target but not above its
                                  // middle, so the loop is only resumed. At (400, 405) the step is
                                  // done and the loop passes to kept, which from then on has to
                                  // stop it.
                                  if (overTarget && finger.y > kTargetAt.y) {
                                      step = Step::done;
                                      kept = box.finishKeepingLoop();
                                  }
                              }}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    ASSERT_EQ(loops().size(), 1);
    EXPECT_FALSE(loops()[0].isHeard());
    box.carry(kTargetAt + Vec2{0, -5});
    EXPECT_TRUE(loops()[0].isHeard()) << "a contact that the scene tested";

    box.carry(kTargetAt + Vec2{0, 5});
    EXPECT_EQ(box.held(), nullptr);
    box.letGo();
    EXPECT_EQ(step, Step::done) << "a placed tool is not sent home";
    ASSERT_EQ(loops().size(), 1) << "its loop plays on";
    EXPECT_TRUE(loops()[0].isHeard());
    kept.stop();
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(Tools, ARubEndsAtTheTargetThatFinishesItsStep) {
    Sprite* second = sprite();
    second->setPosition(kTargetAt);
    std::vector<std::pair<std::size_t, bool>> tested;
    int later = 0;
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"},
                              .targets = {target, second},
                              .scrub = game::Scrub{},
                              .afterEach =
                                  [&](std::size_t which, bool rubbed) {
                                      tested.emplace_back(which, rubbed);
                                      // The first rub leaves 254, so the move goes on to the
                                      // second target. The next leaves 253, and returning true
                                      // ends the move there: the second target is not tested and
                                      // afterMove is not called.
                                      if (!rubbed || target->opacity() > 253) return false;
                                      box.finish();
                                      return true;
                                  },
                              .afterMove = [&](Vec2) { ++later; }}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    box.carry(kTargetAt);
    EXPECT_THAT(tested,
                ElementsAre(std::pair{0u, false}, std::pair{1u, false}, std::pair{0u, true}, std::pair{1u, true}));
    EXPECT_EQ(later, 2);

    box.carry(kTargetAt);
    EXPECT_THAT(tested.back(), (std::pair{0u, true}));
    EXPECT_EQ(second->opacity(), 254) << "the move ended before the second target";
    EXPECT_EQ(later, 2);
    EXPECT_EQ(box.held(), nullptr);
}

TEST_F(Tools, WhatAPickCutsShortIsDoneBeforeThePickIsHeard) {
    box.stock(hint,
              {{.waiting = Step::waits,
                .held = Step::held,
                .tool = {button, tool, kButtonAt},
                .use = {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3", .beforePick = [] { audio().stopAll(); }}}});
    audio().playLoop("hum.mp3");
    ASSERT_TRUE(box.pickAt(kButtonAt));
    // Had beforePick run after the pick's sound, its stopAll() would have silenced that too and no
    // such voice would be left.
    EXPECT_THAT(audio().voices(), testing::Contains(testing::Field(&Audio::Voice::file, "ding.mp3")));
    ASSERT_EQ(loops().size(), 1) << "the loop that played before the pick is stopped";
    EXPECT_TRUE(loops()[0].paused) << "the tool's own loop is armed after the stop";
}

TEST_F(Tools, AScenesOwnTestOfArrivalReachesAsOneMoreTarget) {
    std::vector<std::size_t> reached;
    bool there = false;
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {button, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3"},
                              .targets = {target},
                              .onReach = [&](std::size_t which) { reached.push_back(which); },
                              .marked = true,
                              .arrives = [&] { return there; }}}});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    EXPECT_THAT(reached, IsEmpty());
    there = true;
    box.carry(kAloft);
    // The scene's own test counts as the target after the last listed one, so with one target its
    // index is 1. The finger did not move between the two carries; only the flag changed.
    EXPECT_THAT(reached, ElementsAre(1));
    EXPECT_EQ(opacityMarker(tool), Marker::used);
    EXPECT_EQ(box.held(), nullptr);
}

TEST_F(Tools, AToolThatFollowsOnIsCaughtOnItsWayHomeAndIsReadyOnlyThere) {
    box.stock(hint, {{.waiting = Step::waits,
                      .held = Step::held,
                      .tool = {tool, tool, kButtonAt},
                      .use = {.way = {.sound = "ding.mp3", .settle = 0.1f}, .marked = true, .follows = [&] {
                                  return opacityMarker(tool) == Marker::held;
                              }}}});
    tool->setVisible(true);
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    box.letGo();
    frames(10);
    // The step is back at once, but the marker stays at held until the tool is home and settled.
    // As follows reads that marker, a move can still catch the tool without a pick.
    EXPECT_EQ(step, Step::waits);
    EXPECT_EQ(opacityMarker(tool), Marker::held) << "it was ready before it was home";

    // Any move catches it, and it stays where that leaves it until the next release.
    ASSERT_TRUE(box.carry(kTargetAt));
    frames(40);
    EXPECT_EQ(tool->position(), kTargetAt);
    const std::size_t voices = audio().voices().size();
    box.letGo();
    EXPECT_EQ(audio().voices().size(), voices + 1) << "a second release sends it home again";
    frames(36);
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_EQ(opacityMarker(tool), Marker::ready);
    EXPECT_FALSE(box.carry(kAloft)) << "home again, it no longer follows";
    EXPECT_EQ(tool->position(), kButtonAt);
}

TEST_F(Tools, AToolThatFollowsOnWaitsWhereItIsLeftUnlessItGoesHomeAndGivesWayToAnother) {
    Sprite* other = sprite("small.png");
    const auto anywhereAbove = [](float y) { return [y](Vec2 point) { return point.y > y; }; };
    const auto rule = [&](Sprite* thing, float above) {
        return ToolRule<Step>{.waiting = Step::waits,
                              .held = Step::held,
                              .tool = {thing, thing, kButtonAt},
                              .use = {.way = {.sound = "ding.mp3"},
                                      .takenAt = anywhereAbove(above),
                                      .follows = [] { return true; },
                                      .goesHome = [thing] { return thing->position().x > 600; }}};
    };
    // Both rules take a point at height 800, and the first in the list wins. At height 60 neither
    // does, and at 400 only the second, which asks for more than 300.
    box.stock(hint, {rule(tool, 700), rule(other, 300)});
    EXPECT_FALSE(box.pickAt(kButtonAt));
    ASSERT_TRUE(box.pickAt(kAloft));
    EXPECT_EQ(box.held()->tool.inHand, tool);
    box.carry(kTargetAt);
    const std::size_t voices = audio().voices().size();
    box.letGo();
    EXPECT_EQ(audio().voices().size(), voices) << "it went home from where it waits";
    frames(40);
    EXPECT_EQ(tool->position(), kTargetAt);

    // Carried without a new pick, as the tool still follows. Let go at x = 700 it passes the 600
    // that goesHome asks for, while at 400 it stayed where it was.
    box.carry({700, 700});
    box.letGo();
    frames(40);
    EXPECT_EQ(tool->position(), kButtonAt);

    ASSERT_TRUE(box.pickAt(kTargetAt)) << "the other is taken in its place";
    box.carry(kAloft);
    EXPECT_EQ(other->position(), kAloft);
    EXPECT_EQ(tool->position(), kButtonAt);
}

TEST_F(Tools, ALoopStopsWhenItsOwnerGoes) {
    {
        game::LoopSound heir;
        {
            game::LoopSound owner;
            owner.play("hum.mp3");
            owner.play("hum.mp3");
            EXPECT_EQ(loops().size(), 1) << "a second start leaves the first behind";
            // The loop changes hands, so the end of owner's scope must not stop it; it stops when
            // heir goes.
            heir = std::move(owner);
        }
        EXPECT_EQ(loops().size(), 1) << "the loop went with the owner that handed it on";
    }
    EXPECT_THAT(loops(), IsEmpty());
}

}  // namespace
}  // namespace engine
