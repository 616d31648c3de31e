/*
 * Checks sounds, particle effects and skeletons against a stage whose machine supplies made-up
 * pictures, effects and rigs. The tests step the game's clock and then read what would be heard or
 * drawn: voices, vertices, boxes and ink. The skeleton tests share one small rig, built afresh for
 * each test, and some of them alter it and add another skeleton to see the change.
 */
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Sounds = Stage;

TEST_F(Sounds, EndOnTheGameClockUnlessPausedOrLooping) {
    audio().play("ding.mp3");
    const AudioId loop = audio().playLoop("hum.mp3");
    audio().pauseAll();
    // Time spent paused does not count towards a sound's length; the same 100 frames end the ding
    // once it is resumed.
    frames(100);
    EXPECT_EQ(audio().voices().size(), 2);
    EXPECT_TRUE(audio().isLooping(loop));

    audio().resumeAll();
    frames(100);
    EXPECT_EQ(audio().voices().size(), 1);
    audio().stopAll();
    EXPECT_FALSE(audio().isLooping(loop));
}

TEST_F(Sounds, ResumingAllLeavesAloneWhatWasPausedOnPurpose) {
    audio().pause(audio().playLoop("hum.mp3"));
    audio().pauseAll();
    audio().resumeAll();
    // A pause of one voice and the pause of all are kept apart, so lifting the second leaves the
    // first in force.
    EXPECT_FALSE(audio().voices().at(0).isHeard());
}

TEST_F(Sounds, ATapsClickOutlastsThePauseAndStopOfItsOwnFrameOnly) {
    const AudioId loop = audio().playLoop("hum.mp3");
    audio().pauseAll();
    audio().playTap("ding.mp3");
    // In the frame of the tap, stopping all takes the loop and spares the click.
    audio().stopAll();
    ASSERT_EQ(audio().voices().size(), 1);
    EXPECT_TRUE(audio().voices().at(0).isHeard());
    EXPECT_FALSE(audio().isLooping(loop));

    audio().playTap("ding.mp3");
    // One frame is enough to end the click's exemption, so the pause that follows silences it.
    frames(1);
    audio().pauseAll();
    ASSERT_EQ(audio().voices().size(), 2);
    EXPECT_FALSE(audio().voices().at(1).isHeard()) << "a frame later it is like any other sound";
}

using Effects = Stage;

TEST_F(Effects, EmitForTheirDurationStayWhereBornAndThenGo) {
    machine.effect = std::make_shared<ParticleSettings>();
    machine.effect->texture = "small.png";
    machine.effect->burst = 10;
    machine.effect->rate = 60;
    auto* effect = screen->add<Particles>("any");
    effect->setPosition({100, 100});
    effect->setDuration(0.5f);
    effect->removeWhenFinished();
    frames(45);
    // The burst of 10 and 60 a second for half a second make 40, give or take one at the edge of a
    // frame.
    EXPECT_NEAR(effect->liveCount(), 40, 1);

    effect->setPosition({500, 500});
    const DrawList& list = director().draw();
    ASSERT_EQ(list.batches().size(), 1);
    // The effect's node now stands at 500, yet the particle is still drawn around 100, where it
    // was born.
    EXPECT_NEAR(list.vertices()[0].position.x, 100 - 16, 0.01);

    frames(50);
    int nodes = 0;
    screen->forEach([&](Node&) { ++nodes; });
    EXPECT_EQ(nodes, 1);
}

TEST_F(Effects, DrawOnlyTheParticlesInSightAllInOneBatchAndDecodeNothingForThoseOutOfIt) {
    machine.effect = std::make_shared<ParticleSettings>();
    machine.effect->texture = "small.png";
    machine.effect->burst = 10;
    const auto effectAt = [&](Vec2 at) { screen->add<Particles>("any")->setPosition(at); };
    effectAt({-500, -500});
    frames(1);
    EXPECT_TRUE(director().draw().batches().empty());
    // The picture is not even decoded as long as no particle that uses it is in sight.
    EXPECT_THAT(machine.decoded, testing::Not(testing::Contains("small.png")));

    effectAt({100, 100});
    effectAt({700, 900});
    frames(1);
    const DrawList& list = director().draw();
    ASSERT_EQ(list.batches().size(), 1);
    // Ten from each of the two effects in sight, at four vertices each; the one at -500 adds
    // nothing.
    EXPECT_EQ(list.batches()[0].quadCount, 20);
    ASSERT_EQ(list.vertices().size(), 80);
    EXPECT_NEAR(list.vertices().back().position.x, 700 - 16, 0.01);
}

/// An arm on a body, with a hand of 10 x 10 at 100 px from the shoulder.
class Puppets : public Stage {
protected:
    using Channel = SkeletonData::Channel;

    Puppets() {
        constexpr auto kLinear = SkeletonData::Easing::linear;
        machine.rigAtlas = std::make_shared<Atlas>(Atlas{"wide.png", {{"hand", {0, 0, 10, 10}}}});
        SkeletonData& rig = *(machine.rig = std::make_shared<SkeletonData>());
        // The body is the root, with -1 for its parent, and the arm hangs from it with the
        // shoulder at (0, 50).
        rig.bones = {{"body", -1, {}}, {"arm", 0, {0, 50}}};
        rig.slots = {{"hand", 1, "open", 1}};
        // The offset is that of the corner: a 10 x 10 hand at {95, -5} has its centre 100 px out
        // along the arm, at (100, 50) on the screen. The "long" skin puts it at 200.
        rig.skins["default"]["hand"]["open"] = {"hand", {95, -5}};
        rig.skins["long"]["hand"]["open"] = {"hand", {195, -5}};
        // Half a turn in one second, so 90 degrees at 0.5 s, with the arm pointing straight down.
        rig.animations["lower"] = {1, {{Channel::rotation, 1, {{0, 0, kLinear, ""}, {1, 180, kLinear, ""}}}}};
        rig.animations["still"] = {1, {{Channel::rotation, 1, {{0, 0, kLinear, ""}}}}};
        rig.animations["hide"] = {1, {{Channel::attachment, 0, {{0.5f, 0, kLinear, ""}}}}};
        puppet = screen->add<Skeleton>("rig.json", "rig.atlas");
    }

    void expectHandAt(Vec2 point) {
        EXPECT_NEAR(puppet->box().centre().x, point.x, 0.1);
        EXPECT_NEAR(puppet->box().centre().y, point.y, 0.1);
    }

    Skeleton* puppet;
};

TEST_F(Puppets, PlayAtTheirTimeScaleAndWearTheirSkin) {
    puppet->setTimeScale(0.5f);
    puppet->setAnimation(0, "lower");
    frames(60);
    // 60 frames at half speed are 0.5 s of the animation: the hand hangs 100 below the shoulder,
    // at 50 - 100 = -50.
    expectHandAt({0, -50});
    // Three seconds in all, or 1.5 s of an animation that loops each second: again 90 degrees, now
    // with the longer arm at 50 - 200 = -150.
    frames(120);
    puppet->setSkin("long");
    expectHandAt({0, -150});
}

TEST_F(Puppets, AHigherTrackTakesOverUntilItFinishes) {
    puppet->setAnimation(0, "lower");
    puppet->setAnimation(1, "still", Skeleton::Plays::once);
    frames(30);
    // By now "lower" alone would have turned the arm by 90 degrees; the track above holds it
    // level.
    expectHandAt({100, 50});
    frames(60);
    // "still" ended at frame 60, and the lower track has kept its own time meanwhile: 1.5 s, which
    // is halfway through its second round.
    expectHandAt({0, -50});
    EXPECT_THAT(puppet->playingAnimations(), ElementsAre("lower"));
}

TEST_F(Puppets, AnAddedAnimationWaitsAndSlotsReturnToTheSetupPose) {
    puppet->setAnimation(0, "still");
    puppet->addAnimation(0, "hide");
    // "still" gives way after its one second, at frame 60. At frame 80 "hide" is 0.33 s in, short
    // of its key at 0.5 s; 20 frames later it is past it.
    frames(80);
    EXPECT_THAT(puppet->playingAnimations(), ElementsAre("hide"));
    EXPECT_FALSE(puppet->box().isEmpty());
    frames(20);
    EXPECT_TRUE(puppet->box().isEmpty());

    puppet->clearTracks();
    puppet->setSlotAlpha("hand", 0);
    EXPECT_TRUE(puppet->box().isEmpty());
    // One call has to undo both the hidden attachment and the alpha of 0.
    puppet->setToSetupPose();
    expectHandAt({100, 50});
}

TEST_F(Puppets, TellWhereASlotIsDrawnAndItsInkAsPosedNow) {
    // The hand's region is the page's top-left 10 x 10, inked only in its left 4 columns: read in 8 px cells, its
    // ink is its left 8.
    // Its lower half is all ink, for a sleeve.
    Image& page = machine.images["wide.png"] = FakeMachine::filled(100, 40, {0, 0, 0, 0});
    for (int y = 0; y < 10; ++y) std::fill_n(page.row(y), 4, kWhite);
    for (int y = 20; y < 40; ++y) std::fill_n(page.row(y), 100, kWhite);
    puppet->setPosition({200, 0});
    const auto inkBounds = [](const Skeleton* rig) {
        std::optional<Rect> all;
        // No cells leave `all` empty, which is how the checks below tell a slot without visible
        // ink from one with a box.
        for (const Quad& cell : rig->slotInk("hand")) all = cell.bounds().unitedWith(all.value_or(cell.bounds()));
        return all;
    };
    // To within the animation's last moments.
    const auto expectNear = [](const std::optional<Rect>& box, Rect wanted) {
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->x, wanted.x, 0.5);
        EXPECT_NEAR(box->y, wanted.y, 0.5);
        EXPECT_NEAR(box->width, wanted.width, 0.5);
        EXPECT_NEAR(box->height, wanted.height, 0.5);
    };
    const std::optional<Skeleton::SlotDrawing> hand = puppet->slotDrawing("hand");
    ASSERT_TRUE(hand.has_value());
    EXPECT_EQ(hand->page, "wide.png");
    EXPECT_EQ(hand->region, (Rect{0, 0, 10, 10}));
    expectNear(hand->quad.bounds(), {95, 45, 10, 10});
    // The ink is given where it is on the screen, with the puppet's 200 added, while the drawing's
    // quad above is in the skeleton's own coordinates.
    expectNear(inkBounds(puppet), {295, 45, 8, 10});

    puppet->setAnimation(0, "lower", Skeleton::Plays::once);
    frames(70);
    // The shoulder is at x 200, so the ink from 295 to 303 lands on 97 to 105.
    expectNear(inkBounds(puppet), {97, 45, 8, 10});  // turned half round about the shoulder

    puppet->setAnimation(0, "hide");
    frames(40);
    EXPECT_FALSE(puppet->slotDrawing("hand").has_value());
    EXPECT_TRUE(puppet->slotInk("hand").empty());
    EXPECT_TRUE(puppet->slotInk("no such slot").empty());

    // With its page missing, all of the attachment stands for its ink.
    machine.rigAtlas->page = "gone.png";
    expectNear(inkBounds(screen->add<Skeleton>("rig.json", "rig.atlas")), {95, 45, 10, 10});

    // What a slot drawn over it hides is not seen, and one drawn under it hides nothing.
    machine.rigAtlas->page = "wide.png";
    machine.rigAtlas->regions["sleeve"] = {0, 20, 100, 20};
    SkeletonData& sleeved = *(machine.rig = std::make_shared<SkeletonData>(*machine.rig));
    // On the arm this covers x 0 to 100 and y 40 to 60, which takes in the hand's inked columns,
    // at x 95 to 99.
    sleeved.skins["default"]["sleeve"]["on"] = {"sleeve", {0, -10}};
    sleeved.slots.push_back({"sleeve", 1, "on", 1});
    EXPECT_FALSE(inkBounds(screen->add<Skeleton>("rig.json", "rig.atlas")).has_value());
    // Slots are drawn in their order, so moving the sleeve from the back of the list to the front
    // puts it under the hand.
    sleeved.slots.insert(sleeved.slots.begin(), sleeved.slots.back());
    sleeved.slots.pop_back();
    expectNear(inkBounds(screen->add<Skeleton>("rig.json", "rig.atlas")), {95, 45, 8, 10});
}

TEST_F(Puppets, TellWhichRegionsTheirSkinsNameAndTheirAtlasLacksOrThatLieOffThePage) {
    // The fixture has already added a skeleton with the untouched rig, which lacks nothing.
    EXPECT_THAT(machine.missing, IsEmpty());
    machine.rig->skins["long"]["hand"]["fist"] = {"fist", {}};
    // "whole" fills the page to its very edges and is accepted. "elbow" would reach 95 + 10 = 105
    // on a page 100 wide, and "knee" starts left of it.
    machine.rigAtlas->regions.insert(
        {{"whole", {0, 0, 100, 40}}, {"elbow", {95, 30, 10, 20}}, {"knee", {-1, 0, 5, 5}}});

    testing::internal::CaptureStderr();
    screen->add<Skeleton>("rig.json", "rig.atlas");
    const std::string log = testing::internal::GetCapturedStderr();
    // Regions off the page are told first, then the names that a skin uses and the atlas does not
    // have.
    EXPECT_THAT(machine.missing, ElementsAre("rig.atlas/elbow", "rig.atlas/knee", "rig.atlas/fist"));
    EXPECT_THAT(log, HasSubstr(R"(cannot load "rig.atlas/elbow": it lies outside its page wide.png)"));
    EXPECT_THAT(log, HasSubstr(R"(cannot load "rig.atlas/fist": rig.json names it in skin "long", slot "hand")"));
}

}  // namespace
}  // namespace engine
