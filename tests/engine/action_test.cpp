/*
 * Checks when actions and timers run and what they leave behind, by stepping a stage frame by
 * frame and comparing with values worked out by hand. Sixty frames make one second, so 0.5 s is 30
 * frames. The tests dwell on the joints: time left over when one action ends, the order within a
 * frame, and changes made from inside a callback.
 */
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Actions = Stage;

TEST_F(Actions, ReadTheirStartWhenTheirTurnComesAndEndExactly) {
    Node* node = sprite();
    // Delay, move and scaling end at frames 30, 90 and 108, and the calls of frames() below add up
    // to exactly 108.
    node->run(sequence(delay(0.5f), moveTo(1, {0.1f, 33.3f}), easeBackOut(scaleTo(0.3f, 0.7f))));
    frames(10);
    // Set during the delay, so the move must start from here and not from where the node was when
    // run() was called. At frame 60 it is half done: (100.1 + 0.1) / 2 = 50.1.
    node->setPosition({100.1f, 33.3f});
    frames(50);
    EXPECT_NEAR(node->position().x, 50.1, 1e-3);
    frames(30 + 12);
    EXPECT_LT(node->scale().x, 0.7f) << "overshoots";
    frames(6);
    EXPECT_EQ(node->position(), (Vec2{0.1f, 33.3f}));
    EXPECT_EQ(node->scale(), Scale(0.7f));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, OverlappingIncrementsSum) {
    Node* node = sprite();
    node->run(together(moveBy(1, {500, 0}), rotateBy(1, 30)));
    // The jump lasts from frame 30 to 90, so frame 60 is its top. At frame 90 both are over: 500 -
    // 200 = 300 across, 30 + 15 = 45 degrees.
    node->after(0.5f, together(jumpBy(1, {-200, 0}, 100, 1), rotateBy(1, 15)));
    frames(60);
    EXPECT_NEAR(node->position().y, 100, 0.01) << "the top of the jump";
    frames(30);
    EXPECT_NEAR(node->position().x, 300, 0.01);
    EXPECT_NEAR(node->position().y, 0, 0.01);
    EXPECT_NEAR(node->rotation(), 45, 0.01);
}

TEST_F(Actions, TogetherPassesOnWhatItsLastToFinishLeaves) {
    // Thirteen frames overrun 0.21 s by 1/150 s, which the move after it must already have used.
    const std::pair<float, float> pairs[] = {
        {0.205f, 0.21f}, {0.21f, 0.205f}, {0.1f, 0.21f}, {0.21f, 0.1f}, {0.21f, 0}};
    for (const auto& [first, second] : pairs) {
        Node* node = sprite();
        node->run(sequence(together(delay(first), delay(second)), moveBy(1, {150, 0})));
        frames(13);
        // At 150 px a second, the 1/150 s left over is 1 px, whichever of the two is the longer.
        EXPECT_NEAR(node->position().x, 1, 1e-3) << first << " and " << second;
    }
}

TEST_F(Actions, RotateToFoldsOnce) {
    struct Case {
        float from, to, halfway;
    };
    // The difference is brought nearer by one full turn at most: 0 to 720 leaves 360, half of
    // which is 180, and 0 to 270 becomes -90, so -45. From 350 to 10 it is +20, passing 360. A
    // start of 360 counts as 0, which gives 180 again.
    for (const Case& turn : {Case{0, 720, 180}, {360, 720, 180}, {0, 270, -45}, {350, 10, 360}, {0, -40, -20}}) {
        Node* node = sprite();
        node->setRotation(turn.from);
        node->run(rotateTo(1, turn.to));
        frames(30);
        EXPECT_NEAR(node->rotation(), turn.halfway, 0.01) << turn.from << " to " << turn.to;
    }
}

TEST_F(Actions, RepeatsCarryTheirRemainder) {
    int rounds = 0;
    int instants = 0;
    // A round is one and a half frames, so 100 s hold 4000 only if the half is carried over. A
    // round that takes no time runs once a frame instead of for ever.
    screen->run(forever(delay(0.025f), call([&] { ++rounds; })));
    screen->run(forever(call([&] { ++instants; })));
    frames(6000);
    EXPECT_EQ(rounds, 4000);
    EXPECT_EQ(instants, 6000);
}

TEST_F(Actions, FramesBringTheirSizeAndBlinksRestore) {
    Sprite* node = sprite();
    node->setVisible(false);
    // Each picture stays for 30 frames, so frame 20 shows the first and frame 40 the second. The
    // blink hides the node for its first half and shows it for the second, then puts back the
    // hidden state from before.
    node->run(together(animate({"small.png", "wide.png", "small.png"}, 0.5f), blink(1, 1)));
    frames(20);
    EXPECT_EQ(node->size().width, 10);
    EXPECT_FALSE(node->isVisible());
    frames(20);
    EXPECT_EQ(node->size().width, 100);
    EXPECT_TRUE(node->isVisible());
    frames(100);
    EXPECT_EQ(node->image(), "small.png");
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, ACallBackMayStopItsOwnRunAndRemoveOtherNodes) {
    std::vector<std::string> log;
    const auto note = [&](const char* what) { return call([&log, what] { log.push_back(what); }); };
    Node* first = sprite();
    Node* second = sprite();
    second->add<Node>()->run(note("child of the removed"));
    first->run(sequence(call([&] {
                            first->stopActions();
                            first->run(note("started meanwhile"));
                            second->remove();
                        }),
                        note("rest of the stopped")));
    frames(1);
    // Nothing yet: the stop drops the rest of the sequence, the new action waits for the next
    // frame, and the second node is gone before its child's turn.
    EXPECT_THAT(log, ElementsAre());
    frames(1);
    EXPECT_THAT(log, ElementsAre("started meanwhile"));
}

TEST_F(Actions, ATagStopsOnlyItsOwn) {
    Node* node = sprite();
    node->run(moveTo(1, {60, 0}), 7);
    node->run(fadeOut(1));
    frames(30);
    // Stopped halfway, the move stays at 30 of its 60 px, while the untagged fade runs to its end.
    node->stopActions(7);
    frames(30);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_EQ(node->opacity(), 0);
}

using Timers = Stage;

TEST_F(Timers, ArmingAgainPostponesAndKeepsThePlaceAndActionsComeFirst) {
    std::vector<std::string> log;
    const auto note = [&](const char* what) { return [&, what] { log.push_back(what + std::to_string(frame)); }; };
    screen->scheduleOnce("a", 0.5f, note("a"));
    screen->scheduleOnce("b", 1, note("b"));
    sprite()->after(1, note("action"));
    frames(15);
    // Due at 15 + 45 = frame 60 instead of 30. It shares that frame with "b" and still runs before
    // it, as it was armed first.
    screen->scheduleOnce("a", 0.75f, note("a"));
    frames(120);
    EXPECT_THAT(log, ElementsAre("action60", "a60", "b60"));
    EXPECT_EQ(screen->timers().count(), 0);
}

TEST_F(Timers, RepeatWithoutDriftAndAtMostOnceAFrame) {
    int slow = 0;
    int fast = 0;
    std::vector<int> counted;
    screen->timers().arm("slow", {0.025f, 0.025f, {}}, [&] { ++slow; });
    screen->timers().arm("fast", {1e-9f, 1e-9f, {}}, [&] { ++fast; });
    // A first wait of 1 s, then every 0.5 s, three times in all.
    screen->timers().arm("counted", {1, 0.5f, 3}, [&] { counted.push_back(frame); });
    frames(6000);
    EXPECT_EQ(slow, 4000);
    EXPECT_EQ(fast, 6000);
    EXPECT_THAT(counted, ElementsAre(60, 90, 120));
}

TEST_F(Timers, OneArmedInAFrameCountsFromThatFrame) {
    std::vector<int> runs;
    std::function<void()> again = [&] {
        runs.push_back(frame);
        screen->scheduleOnce("again", 1, again);
    };
    screen->after(0.5f, again);
    frames(160);
    // Each run arms the next one 60 frames on. Were the arming frame's own time counted too, the
    // second run would come at 89.
    EXPECT_THAT(runs, ElementsAre(30, 90, 150));
}

}  // namespace
}  // namespace engine
