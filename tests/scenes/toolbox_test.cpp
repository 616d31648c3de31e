/*
 * Stocks toolboxes with rows that pair one kind of work, a Reach, a Rub or a Contact, with the way
 * the tool is handled, and plays touches on them through pickAt, carry and letGo. A move that
 * meets its target calls back into the test, and the answer, placed or done, decides whether the
 * step goes back to waiting or ends. The checks read the step, the sprites and the fake machine's
 * record of sounds, all shared with the toolbox. A second fixture skips touches and asks
 * touchesTarget directly, from measured distances, what a working end meets.
 */
#include "scenes/common/toolbox.h"

#include "../engine/stage.h"
#include "engine/skeleton.h"

namespace engine {
namespace {

using game::Did;
using game::Marker;
using game::opacityMarker;
using game::RubEnds;
using testing::ElementsAre;
using testing::IsEmpty;

// Each row names all three in this order: the step in which its tool is offered, the one while it
// is held, and the one that its finished work leads to.
enum class Step { waits, held, done };
using Row = game::ToolRow<Step>;

constexpr Vec2 kButtonAt{60, 60};
constexpr Vec2 kTargetAt{400, 400};
constexpr Vec2 kAloft{400, 800};
/// A tool that works with all of itself.
constexpr game::WorkingEnd kAllOfIt{.allInk = true};
/// All of a 10 x 10 tool works.
constexpr game::WorkingEnd kWhole{.drawn = game::Circle{{5, 5}, 5}};

/// A tool on a button, a target, and the hand that hints at them.
class Toolbox : public Stage {
protected:
    Toolbox() {
        machine.sounds["click.mp3"] = 0.1;
        // An endless action, so the hint never runs out by itself, and an actionCount() of 0 can
        // only mean that something stopped it.
        hint->run(forever(show(), moveBy(1, {10, 10}), hide()));
        button->setPosition(kButtonAt);
        tool->setPosition(kButtonAt);
        target->setPosition(kTargetAt);
        tool->setVisible(false);
    }

    // Gives one word for each looping voice. A loop that exists but is paused reads "silent",
    // which keeps it apart from no loop at all, an empty list.
    std::vector<std::string> loops() const {
        std::vector<std::string> found;
        for (const Audio::Voice& voice : audio().voices()) {
            if (voice.loop) found.push_back(voice.isHeard() ? "heard" : "silent");
        }
        return found;
    }
    /// What was heard since the last call.
    std::vector<std::string> heard() { return std::exchange(machine.heard, {}); }

    Row row(game::Work work, game::Handling use = {.way = {.sound = "ding.mp3"}}, game::Tool with = {}) {
        // The thumb decides whether a tool was given. Without one the whole of it is replaced, so
        // a test that sets other fields of the tool has to set the thumb too, or they are lost.
        if (!with.thumb) with = {.thumb = button, .inHand = tool, .home = kButtonAt, .end = kWhole};
        return {Step::waits, Step::held, Step::done, std::move(with), std::move(work), std::move(use)};
    }

    Sprite* button = sprite();
    Sprite* tool = sprite("small.png");
    Sprite* target = sprite();
    game::HintHand* hint = screen->add<game::HintHand>("small.png");
    // Has to stay above box, which is built on it and writes the step here.
    Step step = Step::waits;
    game::Toolbox<Step> box{step, {"click.mp3"}};
};

TEST_F(Toolbox, AToolLetGoShortOfItsTargetSnapsHomeUprightWithWhatRidesWithIt) {
    Sprite* rider = sprite("small.png");
    const Vec2 offset{-30, 20};
    std::vector<std::size_t> reached;
    box.stock(
        hint,
        {row(game::Reach{.targets = {target},
                         .reached =
                             [&](std::size_t which) {
                                 reached.push_back(which);
                                 return Did::done;
                             }},
             {.way = {.sound = "ding.mp3", .seconds = 0, .afterLoop = true},
              .loop = "hum.mp3",
              .loopHeard = game::LoopHeard::fromThePick,
              .heldRotation = 30,
              .homeRotation = 0},
             {.thumb = tool, .inHand = tool, .home = kButtonAt, .end = kWhole, .companions = {{rider, offset}}})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_EQ(step, Step::held);
    // The loop starts before the click of the pick. Reading the record also empties it, so the
    // next check sees the sounds of the release alone.
    EXPECT_THAT(heard(), ElementsAre("hum.mp3", "click.mp3"));
    EXPECT_THAT(loops(), ElementsAre("heard"));
    EXPECT_EQ(tool->rotation(), 30);

    ASSERT_TRUE(box.carry(kAloft));
    EXPECT_EQ(tool->position(), kAloft);
    // The rider keeps its offset of (-30, 20) in screen directions, although the tool is turned by
    // 30 at the time: at (400, 800) it stands at (370, 820).
    EXPECT_EQ(rider->position(), kAloft + offset);

    box.letGo();
    EXPECT_EQ(step, Step::waits);
    // The order comes from afterLoop. Without it the way home is heard first and the loop stops
    // after, as the next test shows.
    EXPECT_THAT(heard(), ElementsAre("stop", "ding.mp3")) << "its way home is heard once its loop has stopped";
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_TRUE(tool->isVisible()) << "a tool that is its own thumb stays in sight";
    EXPECT_EQ(tool->rotation(), 0);
    EXPECT_EQ(rider->position(), kButtonAt + offset);
    EXPECT_THAT(reached, IsEmpty());
}

TEST_F(Toolbox, AToolThatFliesHomeIsHeardBeforeItsLoopStopsAndHidesInItsButton) {
    box.stock(hint,
              {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                   {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3", .loopHeard = game::LoopHeard::fromThePick})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    // Called to empty the record of the pick's sounds; the result is not wanted.
    heard();
    box.letGo();
    EXPECT_THAT(heard(), ElementsAre("ding.mp3", "stop"));
    frames(20);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_NE(tool->position(), kAloft);
    frames(20);
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_FALSE(tool->isVisible());

    // Caught on its way home, it stays under the finger.
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    box.letGo();
    // Ten frames leave the tool in the middle of its flight. The 40 that follow the catch are
    // enough for a whole flight, so one still running would have carried it off to the button.
    frames(10);
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    frames(40);
    EXPECT_EQ(tool->position(), kAloft);
}

TEST_F(Toolbox, AToolHeldWhereTakenStaysUnderTheFingerThatTookIt) {
    const Vec2 touched = kButtonAt + Vec2{3, -4};
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = "ding.mp3", .seconds = 0}, .ridesWhereTaken = true},
                         {.thumb = tool, .inHand = tool, .home = kButtonAt, .grip = {0, 50}, .end = kWhole})});
    tool->setVisible(true);
    ASSERT_TRUE(box.pickAt(touched));
    // A move to the very point of the pick must change nothing. The finger is at (63, 56) and the
    // tool at (60, 60); that difference of (-3, 4) is kept for every later move, and the grip of
    // (0, 50) is left out.
    box.carry(touched);
    EXPECT_EQ(tool->position(), kButtonAt);
    box.carry(touched + Vec2{30, 40});
    EXPECT_EQ(tool->position(), (kButtonAt + Vec2{30, 40}));
    box.letGo();

    // Taken again elsewhere on it, it keeps that place too.
    ASSERT_TRUE(box.pickAt(kButtonAt));
    // Taken at its middle this time, so the difference is zero. It is worked out anew at each
    // pick, not kept from the last one.
    box.carry(kButtonAt + Vec2{0, 10});
    EXPECT_EQ(tool->position(), (kButtonAt + Vec2{0, 10}));
    box.letGo();

    // The same in a scene squeezed below a banner, whose touches arrive in its own space.
    screen->setScale({1, 0.8f});
    ASSERT_TRUE(box.pickAt(touched));
    box.carry(touched + Vec2{30, 40});
    EXPECT_EQ(tool->position(), (kButtonAt + Vec2{30, 40}));
}

// Taken by either end, a long tool that stands up as it is taken turns about the finger, and its grip is not used.
TEST_F(Toolbox, AToolTurnedAsItIsTakenTurnsAboutTheFingerAndRidesFromThere) {
    Sprite* stick = sprite("wide.png");
    stick->setPosition(kButtonAt + Vec2{200, 0});
    box.stock(hint,
              {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                   {.way = {.sound = "ding.mp3", .seconds = 0}, .heldRotation = 90, .homeRotation = 0},
                   {.thumb = stick, .inHand = stick, .home = stick->position(), .grip = {0, 50}, .end = kWhole})});
    // The stick's middle is at (260, 60), so it is taken at (215, 65) and at (305, 65), near one
    // end and then the other. The release turns it level again before the second pass.
    for (const float along : {-45.0f, 45.0f}) {
        SCOPED_TRACE(along);
        const Vec2 taken = stick->position() + Vec2{along, 5};
        // The touched spot in the picture's own coordinates. It has to be read before the pick,
        // because the pick turns the stick; afterwards toScreen() tells where that same spot went.
        const Vec2 spot = *stick->fromScreen(taken);
        ASSERT_TRUE(box.pickAt(taken));
        EXPECT_EQ(stick->rotation(), 90);
        EXPECT_LT((stick->toScreen(spot) - taken).length(), 0.01f) << "as it is taken";
        box.carry(taken + Vec2{30, 40});
        EXPECT_LT((stick->toScreen(spot) - (taken + Vec2{30, 40})).length(), 0.01f) << "as it is carried";
        box.letGo();
        EXPECT_EQ(stick->rotation(), 0);
    }
}

// A tool whose picture waits hidden at its button shows under the finger as it is taken, not first at the button.
TEST_F(Toolbox, APictureThatWaitsHiddenShowsAtItsGripFromThePick) {
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = "ding.mp3", .seconds = 0}},
                         {.thumb = button, .inHand = tool, .home = kButtonAt, .grip = {0, -20}, .end = kWhole})});
    // Away from the button's middle on purpose. The picture must show at (100, 50), the finger's
    // (100, 70) plus the grip, with no carry before the check.
    const Vec2 taken = kButtonAt + Vec2{40, 10};
    ASSERT_TRUE(box.pickAt(taken));
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->position(), (taken + Vec2{0, -20}));
}

TEST_F(Toolbox, OneOfSeveralReachesTheFirstTargetItMeetsAndIsUsedOrEndsItsStep) {
    Sprite* other = sprite("small.png");
    other->setPosition(kButtonAt + Vec2{200, 0});
    Sprite* second = sprite("small.png");
    second->setPosition({600, 400});
    int placed = 0;
    const auto choice = [&](Sprite* thing) {
        // The first tool to arrive is placed, which sends the step back to wait for the other; the
        // second makes the count 2 and ends the step.
        return row(game::Reach{.targets = {target, second},
                               .reached = [&](std::size_t) { return ++placed < 2 ? Did::placed : Did::done; }},
                   {.way = {.sound = "ding.mp3", .seconds = 0}, .ready = game::Ready::whenMarked},
                   {.thumb = thing, .inHand = thing, .home = thing->position(), .grip = {0, -50}, .end = kWhole});
    };
    box.stock(hint, {choice(tool), choice(other)});

    ASSERT_TRUE(box.pickAt(other->position()));
    EXPECT_EQ(opacityMarker(other), Marker::held);
    box.letGo();
    EXPECT_EQ(opacityMarker(other), Marker::ready);

    ASSERT_TRUE(box.pickAt(other->position()));
    // The grip of (0, -50) puts the tool at (600, 400), on the second target. The first one is 200
    // away and is passed over.
    box.carry(Vec2{600, 400} + Vec2{0, 50});
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(step, Step::waits) << "placed, its step waits for another";
    EXPECT_EQ(opacityMarker(other), Marker::used);
    EXPECT_EQ(box.holding(), nullptr);
    heard();
    box.letGo();
    EXPECT_FALSE(box.carry(kAloft));
    EXPECT_THAT(heard(), IsEmpty()) << "a release after the target sounded";
    EXPECT_FALSE(box.pickAt(other->position())) << "a used one is not offered again";

    tool->setVisible(true);
    ASSERT_TRUE(box.pickAt(kButtonAt));
    // The count reaches 2 here, so this arrival answers done where the earlier one answered
    // placed.
    box.carry(kTargetAt + Vec2{0, 50});
    EXPECT_EQ(step, Step::done);
}

TEST_F(Toolbox, ARubsLoopIsSilentUntilItsFirstRubAndItsFullBarEndsItOnce) {
    ProgressBar* bar = screen->add<ProgressBar>("wide.png", ProgressBar::Fills::upwards);
    std::vector<std::size_t> finished;
    box.stock(hint, {row(game::Rub{.targets = {button, target},
                                   .scrub = {.barStep = 30},
                                   .bar = bar,
                                   .finished = [&](std::size_t which) { finished.push_back(which); }},
                         {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3"})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_THAT(loops(), ElementsAre("silent"));
    box.carry(kAloft);
    EXPECT_THAT(loops(), ElementsAre("silent"));
    EXPECT_EQ(target->opacity(), 255);

    // Three rubs bring the bar to 90 and the opacity to 252, so the work goes on. The fourth takes
    // the bar past 100 and ends it, and that rub still fades the target, to 251.
    for (int move = 0; move < 3; ++move) box.carry(kTargetAt);
    EXPECT_THAT(loops(), ElementsAre("heard"));
    EXPECT_EQ(target->opacity(), 252);
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_EQ(step, Step::held);

    box.carry(kTargetAt);
    EXPECT_THAT(finished, ElementsAre(1));
    EXPECT_EQ(step, Step::done);
    EXPECT_THAT(loops(), IsEmpty());
    // A move and a release after the end must neither rub, nor report the end again, nor set the
    // step back.
    box.carry(kTargetAt);
    box.letGo();
    EXPECT_THAT(finished, ElementsAre(1)) << "a rub ends once";
    EXPECT_EQ(target->opacity(), 251);
    EXPECT_EQ(step, Step::done);
}

// What a rubbed target does besides fading, such as foam that grows under a spray, comes with each rub that counts.
TEST_F(Toolbox, EachRubThatCountsTellsItsSceneWhichTargetItRubbed) {
    ProgressBar* bar = screen->add<ProgressBar>("wide.png", ProgressBar::Fills::upwards);
    std::vector<std::size_t> rubbed;
    // Steps of 20 keep the bar at 40 after two rubs, so the rub cannot end before both have been
    // reported.
    box.stock(hint, {row(game::Rub{.targets = {button, target},
                                   .scrub = {.barStep = 20},
                                   .bar = bar,
                                   .finished = [](std::size_t) {},
                                   .rubbed = [&](std::size_t which) { rubbed.push_back(which); }})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_THAT(rubbed, IsEmpty()) << "a pick rubs nothing";
    box.carry(kAloft);
    EXPECT_THAT(rubbed, IsEmpty()) << "nor does a move that meets nothing";
    box.carry(kTargetAt);
    box.carry(kTargetAt);
    EXPECT_THAT(rubbed, ElementsAre(1, 1));
    // Two reports and two steps of opacity, 255 to 253: the callback keeps pace with the fading.
    EXPECT_EQ(target->opacity(), 253);
}

// A thumb that hides while its tool is out stays hidden while the tool flies home, so that the tool is never seen
// twice, and shows again as the tool lands in it.
TEST_F(Toolbox, AThumbThatHidesWhileItsToolIsOutShowsOnlyOnceTheToolIsHome) {
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = "ding.mp3"}, .atHome = game::AtHome::thumbHides})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_FALSE(button->isVisible());
    box.carry(kAloft);
    box.letGo();
    // Counted on each frame, since a single frame with both in sight would be noticed and a check
    // at the end would miss it.
    int seenTwice = 0;
    int flying = 0;
    for (int frame = 0; frame < 60; ++frame) {
        seenTwice += button->isVisible() && tool->isVisible() ? 1 : 0;
        flying += tool->isVisible() ? 1 : 0;
        frames(1);
    }
    // Keeps the next check from passing for nothing: a tool that hid at once would never be seen
    // beside its thumb either.
    EXPECT_GT(flying, 20) << "it flies home in sight";
    EXPECT_EQ(seenTwice, 0) << "frames with the thumb and its tool both in sight";
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(tool->isVisible());
}

TEST_F(Toolbox, ARubWhoseLoopIsHeardFromThePickLeavesItAlone) {
    ProgressBar* bar = screen->add<ProgressBar>("wide.png", ProgressBar::Fills::upwards);
    box.stock(hint,
              {row(game::Rub{.targets = {target}, .scrub = {}, .bar = bar, .finished = [](std::size_t) {}},
                   {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3", .loopHeard = game::LoopHeard::fromThePick})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    heard();
    // The rubs fade the target as usual. They must not resume a loop that is already heard, so the
    // record stays empty after them.
    for (int move = 0; move < 3; ++move) box.carry(kTargetAt);
    EXPECT_EQ(target->opacity(), 252);
    EXPECT_THAT(loops(), ElementsAre("heard"));
    EXPECT_THAT(heard(), IsEmpty()) << "nothing to resume";
}

TEST_F(Toolbox, ARubEndsAsItsRowSaysAtTheTargetWhoseTestEndsIt) {
    // Two targets, the first already rubbed as far as it is done, the second not; the bar is full at 60 per cent.
    struct Case {
        RubEnds ends;
        int movesUntilTheEnd;
        std::size_t endedBy;
    };
    // The done target is never rubbed but is tested first in each move. The bar goes to 40 and
    // then 80, past 60 on move 2, at the rubbed target. Where a done target is enough, 20 is
    // already below 30 and move 1 ends at index 0. Where both are needed, the rubbed target is far
    // from 30 when it fills the bar, so the end waits for move 3, which tests the done one first.
    for (const Case& each : {Case{RubEnds::whenFull, 2, 1}, Case{RubEnds::whenFullOrTargetDone, 1, 0},
                             Case{RubEnds::whenFullAndTargetDone, 3, 0}}) {
        Sprite* done = sprite();
        Sprite* rubbed = sprite();
        done->setPosition({100, 500});
        done->setOpacity(20);
        rubbed->setPosition(kTargetAt);
        ProgressBar* bar = screen->add<ProgressBar>("wide.png", ProgressBar::Fills::upwards);
        std::vector<std::size_t> finished;
        Step stage = Step::waits;
        // A toolbox and a step of their own for each case, because the case before has left its
        // step at done, where its row is no longer offered.
        game::Toolbox<Step> rubs{stage, {nullptr}};
        rubs.stock(nullptr, {row(game::Rub{.targets = {done, rubbed},
                                           .scrub = {.barStep = 40},
                                           .bar = bar,
                                           .finished = [&](std::size_t which) { finished.push_back(which); },
                                           .fullAt = 60,
                                           .ends = each.ends,
                                           .doneAt = 30})});
        ASSERT_TRUE(rubs.pickAt(kButtonAt));
        int moves = 0;
        // The cap of 5 keeps a rule that never ends from hanging the test; the count of moves then
        // fails instead.
        while (finished.empty() && moves < 5) {
            rubs.carry(kTargetAt);
            ++moves;
        }
        EXPECT_EQ(moves, each.movesUntilTheEnd) << static_cast<int>(each.ends);
        EXPECT_THAT(finished, ElementsAre(each.endedBy)) << static_cast<int>(each.ends);
        EXPECT_EQ(stage, Step::done);
    }
}

TEST_F(Toolbox, ARubWithNoBarEndsOnceADirtItMeetsIsRubbedOutButNeverAtACleanOneOrOneFadingIn) {
    Sprite* clean = sprite();
    Sprite* dirt = sprite();
    clean->setOpacity(0);
    dirt->setOpacity(5);
    for (Sprite* each : {clean, dirt}) each->setPosition(kTargetAt);
    std::vector<std::size_t> finished;
    box.stock(hint, {row(game::Rub{.targets = {clean, dirt},
                                   .scrub = {.opacityStep = -2},
                                   .bar = nullptr,
                                   .finished = [&](std::size_t which) { finished.push_back(which); },
                                   .ends = RubEnds::whenRubbedOut})});
    // At 5 the dirt is as faint as if it were rubbed out. Only the running fade tells that it is
    // still on its way in, so moves made now must not end the work.
    dirt->run(fadeTo(0.5f, 15));
    ASSERT_TRUE(box.pickAt(kButtonAt));
    for (int move = 0; move < 3; ++move) box.carry(kTargetAt);
    EXPECT_THAT(finished, IsEmpty()) << "faint while it fades in, and the clean one is not rubbed out";

    // Longer than the fade of 0.5 s, so the rubbing starts from 15.
    frames(40);
    int moves = 0;
    // Each rub takes 2: 15 becomes 13, 11 and then 9. The fourth move finds 9, too faint to count
    // as dirt, and ends the work at index 1; the clean one at index 0 is never reported.
    while (finished.empty() && moves < 10) {
        box.carry(kTargetAt);
        ++moves;
    }
    EXPECT_EQ(moves, 4) << "15, 13 and 11 count, and 9 is left";
    EXPECT_THAT(finished, ElementsAre(1));
    EXPECT_EQ(step, Step::done);
}

TEST_F(Toolbox, AScenesOwnContactEndsTheStepItSays) {
    bool there = false;
    int moves = 0;
    box.stock(hint, {row(game::Contact{.check =
                                           [&](Vec2 finger) {
                                               // Counts how often the scene is asked. Two at the
                                               // end, after a pick and three carries, shows that
                                               // neither the pick nor a move after the work is done
                                               // asks it.
                                               ++moves;
                                               return there && finger == kTargetAt;
                                           },
                                       .reached = [] { return Did::done; }},
                         {.way = {.sound = "ding.mp3"}, .heldRotation = -30})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_EQ(tool->rotation(), -30) << "it turns at the pick, before its first move is tested";
    box.carry(kTargetAt);
    EXPECT_EQ(step, Step::held);
    // The finger stays where it was and only the flag changes, so the scene's answer decides and
    // not the position.
    there = true;
    box.carry(kTargetAt);
    EXPECT_EQ(step, Step::done);
    EXPECT_EQ(box.holding(), nullptr);
    box.carry(kTargetAt);
    EXPECT_EQ(moves, 2);
}

TEST_F(Toolbox, AToolTakenWhereItStandsRidesFromThereAndGoesHomeWhereItsPickSays) {
    Vec2 found{300, 120};
    box.stock(hint, {row(game::Contact{.check = [](Vec2) { return false; }, .reached = [] { return Did::done; }},
                         {.way = {.sound = "ding.mp3", .seconds = 0},
                          .homeFromPick = [&] { return found; },
                          .ridesWhereTaken = true},
                         {.thumb = tool, .inHand = tool, .home = kButtonAt, .grip = {0, -50}, .end = kWhole})});
    const Vec2 taken = kButtonAt + Vec2{5, -3};
    ASSERT_TRUE(box.pickAt(taken));
    found = {0, 0};  // asked at the pick, not at the release
    box.carry(taken + Vec2{100, 0});
    // Taken at (65, 57), 5 right of and 3 below the tool's middle, and carried to (165, 57), the
    // tool stands at (160, 60). The grip would have put it at (165, 7).
    EXPECT_EQ(tool->position(), (kButtonAt + Vec2{100, 0})) << "the grip of the row is not used";
    box.letGo();
    EXPECT_EQ(tool->position(), (Vec2{300, 120}));
}

TEST_F(Toolbox, ALoopStopsWhenItsOwnerGoes) {
    {
        game::LoopSound heir;
        {
            game::LoopSound owner;
            owner.play("hum.mp3");
            owner.play("hum.mp3");
            EXPECT_EQ(loops().size(), 1) << "a second start leaves the first behind";
            // After this owner has nothing left to stop, so its end of scope leaves the loop
            // playing, and heir's end stops it.
            heir = std::move(owner);
        }
        EXPECT_EQ(loops().size(), 1) << "the loop went with the owner that handed it on";
    }
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(Toolbox, ALoopThatGoesOnInTheSceneOutlastsTheToolsWorkButNotARelease) {
    // The row holds the address of this one, so it has to live for as long as the toolbox can
    // still hand its loop over.
    game::LoopSound scenes;
    bool there = false;
    box.stock(hint, {row(game::Contact{.check = [&](Vec2) { return there; }, .reached = [] { return Did::done; }},
                         {.way = {.sound = "ding.mp3"}, .loop = "hum.mp3", .loopGoesOnIn = &scenes})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kAloft);
    // Let go before the work is done, the loop ends with the hold and is not handed to the scene.
    // Only the second round, which ends in done, passes it on.
    box.letGo();
    EXPECT_THAT(loops(), IsEmpty()) << "a release stops it";

    ASSERT_TRUE(box.pickAt(kButtonAt));
    there = true;
    box.carry(kTargetAt);
    EXPECT_EQ(step, Step::done);
    EXPECT_THAT(loops(), ElementsAre("silent")) << "it goes on, for the scene to let it be heard";
    // The loop arrives paused, because nothing had let it be heard while the tool was held. From
    // here it is the scene's to resume and to stop.
    scenes.resume();
    EXPECT_THAT(loops(), ElementsAre("heard"));
    scenes.stop();
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(Toolbox, OneOfSeveralThatItsSceneFindsThereIsUsed) {
    tool->setVisible(true);
    box.stock(hint, {row(game::Contact{.check = [](Vec2 finger) { return finger == kTargetAt; },
                                       .reached = [] { return Did::placed; }},
                         {.way = {.sound = "ding.mp3"}, .ready = game::Ready::whenMarked})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kTargetAt);
    // The marker sits on the picture in the hand, not on the button that is touched, and still
    // keeps that button from offering the tool again.
    EXPECT_EQ(opacityMarker(tool), Marker::used);
    EXPECT_FALSE(box.pickAt(kButtonAt));
}

TEST_F(Toolbox, AToolThatFollowsStaysInTheHandWaitsWhereItIsLeftAndSettlesReadyOnlyOnceHome) {
    bool follows = true;
    bool goesHome = false;
    box.stock(hint, {row(game::Contact{.check = [](Vec2) { return false; }, .reached = [] { return Did::done; }},
                         {.way = {.sound = "ding.mp3", .seconds = 0.5f, .settle = 0.2f},
                          .atHome = game::AtHome::outOnceMoved,
                          .ready = game::Ready::whenMarked,
                          .follows = [&] { return follows; },
                          .goesHome = [&] { return goesHome; }})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    EXPECT_FALSE(tool->isVisible()) << "it shows only once it is moved out";
    box.carry(kAloft);
    EXPECT_TRUE(tool->isVisible());
    heard();

    // The step goes back although the tool stays out. The marker stays at held, since the tool has
    // not come home.
    box.letGo();
    EXPECT_EQ(step, Step::waits);
    EXPECT_THAT(heard(), IsEmpty()) << "it waits where it was left";
    EXPECT_EQ(opacityMarker(tool), Marker::held);
    ASSERT_TRUE(box.carry(kTargetAt)) << "the next touch's moves carry it, with no pick";
    EXPECT_EQ(tool->position(), kTargetAt);

    goesHome = true;
    box.letGo();
    EXPECT_THAT(heard(), ElementsAre("ding.mp3"));
    // Ten of the flight's 30 frames, so the next move catches the tool in the air, and the 40
    // after that would have been enough to finish the flight.
    frames(10);
    box.carry(kAloft);
    frames(40);
    EXPECT_EQ(tool->position(), kAloft) << "caught on its way home, it stays under the finger";

    box.letGo();
    frames(40);
    EXPECT_EQ(tool->position(), kButtonAt);
    EXPECT_EQ(opacityMarker(tool), Marker::held) << "ready only after it has settled";
    frames(20);
    EXPECT_EQ(opacityMarker(tool), Marker::ready);
    EXPECT_FALSE(tool->isVisible());

    heard();
    // follows is asked again at each touch, so changing the flag is enough to let go of a tool
    // that has been stocked all along.
    follows = false;
    box.carry(kAloft);
    EXPECT_EQ(tool->position(), kButtonAt) << "once it no longer follows, nothing carries it";
    box.letGo();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Toolbox, EachTouchTakesAToolThatStaysInTheHandFromItsDrawingOrElseByItsWorkingPart) {
    Sprite* wide = sprite();
    wide->setPosition(kButtonAt);
    // The middle of a 100 x 40 picture, so the working part and the sprite's position coincide and
    // the position tells where the part is.
    const game::WorkingEnd middle{.drawn = game::Circle{{50, 20}, 5}};
    bool offered = true;
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = "ding.mp3"},
                          // Once, by a touch anywhere, as a bottle is taken
                          .takenAt = [&](Vec2) { return std::exchange(offered, false); },
                          .ridesWhereTaken = true,
                          .follows = [] { return true; },
                          .goesHome = [] { return false; }},
                         {.thumb = wide, .inHand = wide, .home = kButtonAt, .end = middle})});
    // Each finger, and where it should carry the tool's middle to, from where it touches.
    struct Touch {
        const char* what;
        Vec2 at;
        Vec2 middleFromFinger;
    };
    // The order matters, as each touch finds the tool where the last one left it. From (700, 100)
    // its box runs from 650 to 750, so 740 and 660 land on the drawing and keep their distance of
    // 40. The first and last touch miss it and bring its middle to the finger.
    const Touch touches[] = {
        {"a pick far from it", {700, 100}, {}},
        {"a touch on its right end", {740, 100}, {-40, 0}},
        {"a touch on its left end", {660, 100}, {40, 0}},
        {"a touch far from it", {150, 600}, {}},
    };
    for (bool first = true; const Touch& touch : touches) {
        SCOPED_TRACE(touch.what);
        hint->resume();  // as its scene shows it again while the tool lies waiting
        // Only the first touch is a pick, since takenAt says yes once. The later ones return false
        // and still settle how the tool rides.
        EXPECT_EQ(box.pickAt(touch.at), first);
        EXPECT_FALSE(hint->isVisible()) << "a hint about a tool ends as the tool is taken";
        first = false;
        EXPECT_EQ(box.endFromFinger(), touch.middleFromFinger) << "where the player is to aim it from";
        const Vec2 to = touch.at + Vec2{0, 40};
        box.carry(to);
        EXPECT_EQ(wide->position(), to + touch.middleFromFinger);
        // Puts the tool back where the touch began, so that it lies at (700, 100) for the next two
        // touches.
        box.carry(touch.at);
        box.letGo();
        EXPECT_EQ(step, Step::waits);
    }
}

TEST_F(Toolbox, AToolLetGoLyingOnItsTargetCountsThereThoughItsMovesDidNot) {
    bool picked = true;  // its moves count only while it is picked, as a stray that merely follows does not
    // Within 5 of the target's middle, which the first release, 30 above it, does not reach.
    const auto onTarget = [&] { return (tool->position() - kTargetAt).length() < 5; };
    box.stock(hint, {row(game::Contact{.check = [&](Vec2) { return picked && onTarget(); },
                                       .reached = [] { return Did::done; },
                                       .checkLying = onTarget},
                         {.way = {.sound = "ding.mp3"},
                          .ridesWhereTaken = true,
                          .follows = [] { return true; },
                          .goesHome = [] { return false; }})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    picked = false;
    box.carry(kTargetAt + Vec2{0, 30});
    box.letGo();
    EXPECT_EQ(step, Step::waits) << "let go beside its target";
    // The result is left unread: the touch is not on the button, and the tool is carried because
    // it follows, not because of a pick.
    box.pickAt(kTargetAt + Vec2{0, 30});
    box.carry(kTargetAt);
    EXPECT_EQ(step, Step::waits);
    // The moves have answered no all along, as picked is false. The release asks checkLying
    // instead, and there the tool does lie on its target.
    box.letGo();
    EXPECT_EQ(step, Step::done);
    EXPECT_FALSE(box.carry(kAloft)) << "used, it has left the hand";
}

TEST_F(Toolbox, APickEndsTheHintUnlessTheHintIsAboutAnotherTool) {
    frames(1);
    // The order is fixed: the hint is shared by both passes and nothing starts it again, so the
    // pass that ends it has to come last.
    for (const bool endsTheHint : {false, true}) {
        Step stage = Step::waits;
        game::Toolbox<Step> tools{stage, {nullptr}};
        tools.stock(hint, {row(game::Contact{.check = [](Vec2) { return false; }, .reached = [] { return Did::done; }},
                               {.way = {.sound = nullptr, .seconds = 0}, .endsTheHint = endsTheHint})});
        ASSERT_TRUE(tools.pickAt(kButtonAt));
        EXPECT_EQ(hint->actionCount() > 0, !endsTheHint);
        EXPECT_EQ(hint->isVisible(), !endsTheHint);
        tools.letGo();
    }
}

// The settling of a screen waits for every finite move: a hint that is played as such, however many its rounds, goes
// on until it is dismissed or replaced, so that it never holds a screen back.
TEST_F(Toolbox, AHintGoesOnUntilItIsDismissedAndNeverHoldsAScreenFromSettling) {
    // Each round goes 10 right and 10 back in a second, so 1000 of them are finite but far longer
    // than the test. It is that finite kind of action that could hold a screen back.
    const Action round = sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}));
    hint->perform(kAloft, sequence(delay(3), show(), repeat(1000, round)));
    EXPECT_FALSE(hint->isComingToRest());
    // Five seconds, past the delay of 3 and into the rounds, so the hint is seen still playing.
    frames(60 * 5);
    EXPECT_GT(hint->actionCount(), 0);
    hint->dismiss();
    EXPECT_FALSE(hint->isComingToRest());
}

TEST_F(Toolbox, AToolWithoutADrawnWorkingEndMeetsNothingEvenWithItsPictureOnTheTarget) {
    // The thumb is set, so row() takes this tool as it is and does not fill in a working end.
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = nullptr}}, {.thumb = button, .inHand = tool, .home = kButtonAt})});
    ASSERT_TRUE(box.pickAt(kButtonAt));
    box.carry(kTargetAt);
    // Without this the test could pass because the tool had simply missed the target.
    ASSERT_TRUE(tool->overlaps(target)) << "the boxes meet";
    EXPECT_EQ(step, Step::held);
}

/// A 200 x 200 picture whose only ink is a 20 x 20 square at its centre.
class Contacts : public Stage {
protected:
    Contacts() {
        target->setPosition(kTargetAt);
        tool->setPosition(kAloft);
    }

    /// Whether a tool whose working end is a circle of 4 at its picture's centre meets the target, from there.
    bool meetsFrom(Vec2 at, const game::Target& aim) {
        // Moves the tool for good, so a later check that reads it finds it at the last point asked
        // about.
        tool->setPosition(at);
        return game::touchesTarget(tool, {.drawn = game::Circle{{5, 5}, 4}}, aim);
    }

    // Has to stay above target: the picture must be in the machine before a sprite is made from
    // it, and the members are initialised in this order.
    const std::string dot = [this] {
        Image& picture = machine.images["dot.png"] = FakeMachine::filled(200, 200, {0, 0, 0, 0});
        // Rows and columns 90 to 109, which leaves the ink's edges 10 from the middle at (100,
        // 100) and 90 px of clear picture beyond them.
        for (int y = 90; y < 110; ++y) std::fill_n(picture.row(y) + 90, 20, kWhite);
        return "dot.png";
    }();
    Sprite* target = sprite(dot);
    Sprite* tool = sprite("small.png");
};

TEST_F(Contacts, AWorkingEndMeetsWhatIsDrawnOfItsTargetWithAFingertipsSlack) {
    // The ink's edge is 10 from the target's centre, give or take the cell that its coverage is read in.
    const float touching = 10 + 4 + game::kFingertipSlack;
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}}) {
        // 2 inside and 3 outside the expected distance, because the edge of the ink is read in
        // cells and not to the pixel. Drawn circles are tested more closely, to within 1 or 2.
        EXPECT_TRUE(meetsFrom(kTargetAt + way * (touching - 2), target)) << way.x << ", " << way.y;
        EXPECT_FALSE(meetsFrom(kTargetAt + way * (touching + 3), target)) << way.x << ", " << way.y;
    }
    tool->setPosition(kTargetAt + Vec2{60, 60});
    EXPECT_TRUE(tool->overlaps(target)) << "the boxes meet far from the ink";
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{60, 60}, target));

    target->setScale(2);
    // Doubled, the ink's edge lies 20 from the middle, while the tool's circle of 4 and the slack
    // stay as they were.
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{20 + 4 + game::kFingertipSlack - 2, 0}, target));
}

TEST_F(Contacts, ASmallPictureIsMetOnlyNearItsInkAndNotAcrossItsClearParts) {
    // Two dots at opposite corners of a picture too small to be drawn in patches: its ink's bounds are nearly all of
    // it, but its middle is far from any ink.
    Image& picture = machine.images["corners.png"] = FakeMachine::filled(100, 100, {0, 0, 0, 0});
    // Rows count from the top of the picture while heights on the screen grow upwards, so the
    // first ten rows are the top left dot, 45 left of and 45 above the middle.
    for (int y = 0; y < 10; ++y) {
        std::fill_n(picture.row(y), 10, kWhite);
        std::fill_n(picture.row(90 + y) + 90, 10, kWhite);
    }
    target->setImage("corners.png");
    EXPECT_FALSE(meetsFrom(kTargetAt, target));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{-20, -20}, target));
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{-45, 45}, target)) << "on the top left dot";
    // 14 short of the dot's middle. Its half width of 5 and the end's 4 leave a gap of 5, which
    // the slack has to bridge.
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{45 - 14, -45}, target)) << "a fingertip from the bottom right dot";
}

TEST_F(Contacts, ACircleThatARigDrawsIsMetWithAFingertipsSlack) {
    const game::Circle mouth{kTargetAt, 20};
    tool->setScale(2);
    for (const float off : {-1.0f, 1.0f}) {
        // The end is a circle of 4 at the picture's centre, made 8 by its scale.
        tool->setPosition(kTargetAt + Vec2{0, 20 + 8 + game::kFingertipSlack + off});
        // The distance is 20 + 8 + the slack, less or more 1. No picture's cells come into it, so
        // a margin of 1 on either side is enough.
        EXPECT_EQ(game::touchesTarget(tool, game::Circle{{5, 5}, 4}, mouth), off < 0) << off;
    }
}

TEST_F(Contacts, AnUnseenTargetIsMetWhereItsPictureShowsAndNotWhileThatHides) {
    Sprite* counter = sprite("small.png");
    // Far away and hidden, so a hit near kTargetAt can only come from the picture that stands for
    // it.
    counter->setPosition({2000, 2000});
    counter->setVisible(false);
    const game::Target shown{counter, 50, target};
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{50 + 4 + game::kFingertipSlack - 1, 0}, shown));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{50 + 4 + game::kFingertipSlack + 2, 0}, shown));
    // A radius of 0 means there is no circle, and the picture's ink is used: 12 from the middle is
    // within 10 + 4.
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{0, 12}, {counter, 0, target})) << "by the picture's ink";
    target->setVisible(false);
    // Right on the middle, so nothing but the hidden picture can cause the miss.
    EXPECT_FALSE(meetsFrom(kTargetAt, shown));
}

TEST_F(Contacts, ARingIsMetByItsDrawnCircleWhateverItsSpin) {
    const game::Target ring{target, 50};
    for (const float spin : {0.0f, 45.0f, 80.0f}) {
        target->setRotation(spin);
        EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{50 + 4 + game::kFingertipSlack - 1, 0}, ring)) << spin;
        EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{50 + 4 + game::kFingertipSlack + 1, 0}, ring)) << spin;
        // This point is about 85 from the middle. The box's sides are 100 away, so it lies in the
        // box at any spin, yet outside the circle of 50 even with the end's 4 and the slack.
        EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{60, 60}, ring)) << spin << ": the spun box reaches there";
    }
}

TEST_F(Contacts, APartOfAPictureIsMetByItsCircleAndNotByTheRestOfItsInk) {
    // Round the lower left corner of the dot's ink.
    const game::Target corner = game::Target::partOf(target, {{90, 90}, 5});
    const Vec2 cornerAt = kTargetAt + Vec2{-10, -10};
    EXPECT_TRUE(meetsFrom(cornerAt + Vec2{-(5 + 4 + game::kFingertipSlack - 1), 0}, corner));
    EXPECT_FALSE(meetsFrom(cornerAt + Vec2{-(5 + 4 + game::kFingertipSlack + 1), 0}, corner));
    // The same point meets the whole picture in the next check, which shows that it is the circle
    // that leaves the rest of the ink out.
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{10 + 4 + game::kFingertipSlack - 2, 0}, corner)) << "by the ink's right";
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{10 + 4 + game::kFingertipSlack - 2, 0}, target));
}

TEST_F(Contacts, AToolThatWorksWithAllOfItselfMeetsByItsInkAndNotItsBox) {
    // The dot carried this time, in a layer of its own, onto a small circle at the middle of the target's picture.
    auto* layer = screen->add<Layer>();
    layer->setPosition({300, 0});
    Sprite* carried = layer->add<Sprite>(dot);
    const game::Target middle = game::Target::partOf(target, {{100, 100}, 5});
    // The carried dot's ink reaches 10 from its middle and the target's circle 5; there is no
    // circle of the tool's own to add here.
    const float touching = 10 + 5 + game::kFingertipSlack;
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}}) {
        // The layer is shifted by 300, so 300 is taken off to have the dot drawn at the wanted
        // point of the screen.
        carried->setPosition(kTargetAt + way * (touching - 2) - Vec2{300, 0});
        EXPECT_TRUE(game::touchesTarget(carried, kAllOfIt, middle)) << way.x << ", " << way.y;
        carried->setPosition(kTargetAt + way * (touching + 3) - Vec2{300, 0});
        EXPECT_FALSE(game::touchesTarget(carried, kAllOfIt, middle)) << way.x << ", " << way.y;
    }
    carried->setPosition(kTargetAt + Vec2{60, 60} - Vec2{300, 0});
    EXPECT_TRUE(carried->screenBox().intersects(target->screenBox())) << "the boxes meet far from the ink";
    EXPECT_FALSE(game::touchesTarget(carried, kAllOfIt, middle));
    carried->setPosition(kTargetAt - Vec2{300, 0});
    EXPECT_TRUE(game::touchesTarget(carried, kAllOfIt, target)) << "ink on ink";
}

TEST_F(Contacts, ABoxOfAPictureIsMetOnlyByTheInkWithinIt) {
    // The left half of the dot, as a pan without its handle.
    const game::Target left = game::Target::partOf(target, Rect::between({0, 0}, {100, 200}));
    const float touching = 10 + 4 + game::kFingertipSlack;
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{-(touching - 2), 0}, left));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{-(touching + 3), 0}, left));
    // Within the box the ink ends at the picture's middle, so from the right only 4 and the slack
    // are reached, and this point lies 8 beyond that.
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{touching - 2, 0}, left)) << "by the ink's right, outside the box";
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{4 + game::kFingertipSlack - 2, 0}, left)) << "by the box's edge";
    // Mirrored, the box covers the right half of the picture, so the two sides change places.
    target->setFlippedX(true);
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{touching - 2, 0}, left)) << "the box is drawn mirrored with the picture";
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{-(touching - 2), 0}, left));
}

TEST_F(Contacts, APartOfAToolsInkMeetsInkOnInkAndTheRestOfItMeetsNothing) {
    // A stick 100 x 20 whose working part is the ink of its left end, the first 20 px, such as a bottle's mouth.
    machine.images["stick.png"] = FakeMachine::filled(100, 20);
    Sprite* stick = sprite("stick.png");
    const game::WorkingEnd mouth{.inkIn = Rect::between({0, 0}, {20, 20})};
    // Its middle is 50 px right of its left edge; the dot's ink is 10 px either side of the target's middle.
    const auto leftEdgeAt = [&](float x, float turn = 0) {
        stick->setRotation(turn);
        stick->setPosition({x + 50, kTargetAt.y});
        return game::touchesTarget(stick, mouth, target);
    };
    const float touching = kTargetAt.x + 10 + game::kFingertipSlack;
    EXPECT_TRUE(leftEdgeAt(touching - 2));
    EXPECT_FALSE(leftEdgeAt(touching + 3));
    EXPECT_TRUE(leftEdgeAt(kTargetAt.x - 20)) << "its whole end over the dot";
    // The stick runs from 330 to 430 and covers the dot, but its working end stops at 350, 40
    // short of the ink that starts at 390.
    EXPECT_FALSE(leftEdgeAt(kTargetAt.x - 70)) << "only the far end of the stick over the dot";
    // Relies on the line before having left the stick at that place.
    EXPECT_TRUE(game::touchesTarget(stick, kAllOfIt, target)) << "though all of it meets it there";
    EXPECT_FALSE(leftEdgeAt(kTargetAt.x - 20, 180)) << "turned about its middle, its end lies 60 px away";
    // The stick still lies turned about 430. The middle of its end, 40 to the left before the
    // turn, is now 40 to the right, at 470.
    const Vec2 works = game::whereItWorks(stick, mouth);
    EXPECT_NEAR(works.x, kTargetAt.x + 70, 1e-3);
    EXPECT_NEAR(works.y, kTargetAt.y, 1e-3);
}

TEST_F(Contacts, ABoxOfSpaceIsMetWhereverAWorkingPartOverlapsItAndNeverBesideIt) {
    // The space just above the dot, as the space that a pour falls through above a vessel's opening: 100 wide.
    const game::Target above = game::Target::spaceOf(target, Rect::between({50, 110}, {150, 170}));
    const float topOfSpace = kTargetAt.y + 70;
    for (const float across : {-48.0f, 0.0f, 48.0f}) {
        EXPECT_TRUE(meetsFrom({kTargetAt.x + across, kTargetAt.y + 40}, above)) << across;
    }
    EXPECT_TRUE(meetsFrom({kTargetAt.x, topOfSpace + 4 + game::kFingertipSlack - 1}, above));
    EXPECT_FALSE(meetsFrom({kTargetAt.x, topOfSpace + 4 + game::kFingertipSlack + 2}, above));
    EXPECT_FALSE(meetsFrom({kTargetAt.x - 50 - 60, kTargetAt.y + 40}, above)) << "60 px to a side";
    // 50 below the lower edge of the space, though near the dot's ink: the picture that the space
    // is measured from is not met in its place.
    EXPECT_FALSE(meetsFrom({kTargetAt.x, kTargetAt.y - 40}, above)) << "under the dot";
}

TEST_F(Contacts, ATargetWhosePictureIsMissingIsMetWhereItStandsAsLargeAsAFingertip) {
    Sprite* missing = sprite("gone.png");
    missing->setPosition(kTargetAt);
    // With no ink to read, half a fingertip's width stands in for the target's own reach.
    const float touching = game::kFingertipWidth / 2 + 4 + game::kFingertipSlack;
    EXPECT_TRUE(meetsFrom(kTargetAt, missing));
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{touching - 1, 0}, missing));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{touching + 2, 0}, missing));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{0, 60}, missing));
}

TEST_F(Contacts, ARigsSlotIsMetByTheInkOfItsAttachmentAsItIsPosedNow) {
    // A rig of one arm in a layer of its own, whose hand is the dot's picture: its ink is 20 x 20 about the hand's
    // middle, 100 px out from the shoulder, which turns it half round in a second.
    constexpr auto kLinear = SkeletonData::Easing::linear;
    // The atlas and the rig have to be in the machine before the Skeleton is added, as it is made
    // from them by name.
    machine.rigAtlas = std::make_shared<Atlas>(Atlas{dot, {{"hand", {0, 0, 200, 200}}}});
    SkeletonData& rig = *(machine.rig = std::make_shared<SkeletonData>());
    rig.bones = {{"arm", -1, {}}};
    rig.slots = {{"hand", 0, "open", 1}};
    // With its lower left corner at (0, -100), the picture of 200 x 200 has its middle 100 to the
    // right of the shoulder.
    rig.skins["default"]["hand"]["open"] = {"hand", {0, -100}};
    rig.animations["lower"] = {1, {{SkeletonData::Channel::rotation, 0, {{0, 0, kLinear, ""}, {1, 180, kLinear, ""}}}}};
    auto* layer = screen->add<Layer>();
    layer->setPosition({300, 0});
    auto* puppet = layer->add<Skeleton>("rig.json", "rig.atlas");
    // The shoulder is drawn at (300, 400): 300 is taken off for the layer and 100 for the arm,
    // which puts the hand's middle on kTargetAt.
    puppet->setPosition(kTargetAt - Vec2{300 + 100, 0});
    // The circle to fall back on is placed far away, so that no hit here can come from it.
    const game::Target hand = game::Target::slotOf(puppet, "hand", {{2000, 2000}, 10});
    const float touching = 10 + 4 + game::kFingertipSlack;
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{touching - 2, 0}, hand));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{touching + 3, 0}, hand));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{60, 60}, hand)) << "within the attachment's box, far from its ink";

    puppet->setAnimation(0, "lower", Skeleton::Plays::once);
    // Longer than the second that the turn takes. The arm then points left, and the hand's middle
    // has gone from x = 400 to x = 200.
    frames(70);
    EXPECT_FALSE(meetsFrom(kTargetAt, hand)) << "where the hand was";
    EXPECT_TRUE(meetsFrom(kTargetAt - Vec2{200, 0}, hand)) << "where it is now";
    // Hidden, itself or the layer it stands in, it draws nothing to be met.
    for (Node* hidden : {static_cast<Node*>(puppet), static_cast<Node*>(layer)}) {
        hidden->setVisible(false);
        EXPECT_FALSE(meetsFrom(kTargetAt - Vec2{200, 0}, hand))
            << (hidden == puppet ? "the rig" : "its layer") << " hidden";
        // Shown again, so that the second pass tests the layer alone.
        hidden->setVisible(true);
    }

    // Without its atlas, the hand is met in its place.
    machine.rigAtlas.reset();
    auto* unlit = layer->add<Skeleton>("rig.json", "rig.atlas");
    // The circle's centre is shifted by 300 to the left, which the layer's own place makes up for.
    // Being a drawn circle, it is tested to within 1.
    const game::Target inItsPlace = game::Target::slotOf(unlit, "hand", {kTargetAt - Vec2{300, 0}, 10});
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{10 + 4 + game::kFingertipSlack - 1, 0}, inItsPlace));
    EXPECT_FALSE(meetsFrom(kTargetAt + Vec2{10 + 4 + game::kFingertipSlack + 1, 0}, inItsPlace));
}

TEST_F(Contacts, ATargetInAnotherLayerIsMetWhereItIsDrawn) {
    auto* layer = screen->add<Layer>();
    layer->setPosition({300, 0});
    Sprite* away = layer->add<Sprite>(dot);
    away->setPosition(kTargetAt);
    // The same position in a layer shifted by 300 is drawn at (700, 400), so both sides have to be
    // compared on the screen.
    EXPECT_TRUE(meetsFrom(kTargetAt + Vec2{300, 0}, away));
    EXPECT_FALSE(meetsFrom(kTargetAt, away)) << "where it would stand in the tool's own layer";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(Contacts, AToolInAScaledLayerIsMeasuredWhereItIsDrawn) {
    auto* layer = screen->add<Layer>();
    layer->setScale(0.5f);
    layer->setPosition({100, 100});
    Sprite* inLayer = layer->add<Sprite>("small.png");
    const game::Target ring{target, 50};
    // Puts the picture where its end's centre is drawn at a point of the screen, at half its size.
    const auto drawnAt = [&](Vec2 onScreen) {
        // Back to the layer's origin first, so that toScreen() gives where the end's centre is
        // drawn without any shift. What is missing from there is doubled, as the layer draws at
        // half size: 10 on the screen takes 20 in the layer.
        inLayer->setPosition({});
        inLayer->setPosition((onScreen - inLayer->toScreen({5, 5})) * 2);
        return game::touchesTarget(inLayer, {.drawn = game::Circle{{5, 5}, 4}}, ring);
    };
    // The end's circle of 4 is drawn as 2, while the slack stays in screen units and is not
    // halved.
    EXPECT_TRUE(drawnAt(kTargetAt + Vec2{50 + 2 + game::kFingertipSlack - 1, 0}));
    EXPECT_FALSE(drawnAt(kTargetAt + Vec2{50 + 2 + game::kFingertipSlack + 2, 0}));
}

TEST_F(Toolbox, AToolHeldWhereItIsTakenStaysUnderTheFingerAndSaysWhereItsWorkingEndIs) {
    tool->setVisible(true);
    box.stock(hint, {row(game::Reach{.targets = {target}, .reached = [](std::size_t) { return Did::done; }},
                         {.way = {.sound = nullptr}, .ridesWhereTaken = true},
                         {.thumb = tool,
                          .inHand = tool,
                          .home = kButtonAt,
                          .grip = {300, 300},
                          .end = {.drawn = game::Circle{{5, 5}, 1}}})});
    const Vec2 touched = kButtonAt + Vec2{3, -2};
    ASSERT_TRUE(box.pickAt(touched));
    box.carry(touched);
    EXPECT_EQ(tool->position(), kButtonAt) << "it does not jump to its grip";
    box.carry(kAloft);
    // Taken 3 right of and 2 below its middle, the tool at a finger on (400, 800) stands at (397,
    // 802).
    EXPECT_EQ(tool->position(), (kAloft - Vec2{3, -2}));
    ASSERT_TRUE(box.endFromFinger().has_value());
    // The end's centre is the middle of the 10 x 10 picture, so the answer is (-3, 2), the way
    // from the finger to the tool's middle.
    EXPECT_EQ(*box.endFromFinger(), tool->toScreen({5, 5}) - kAloft);
}

}  // namespace
}  // namespace engine
