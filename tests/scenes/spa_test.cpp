#include "scenes/common/tools.h"
#include "scenes/spa/spa_view.h"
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

constexpr Vec2 kEmbers{398, 80};
constexpr Vec2 kNowhere{700, 250};

class Spa : public testing::Test {
protected:
    Spa() = default;
    explicit Spa(Size frame) : play(9, {.frame = frame}) {}

    const game::Spa_view& scene() const { return play.screen<game::Spa_view>(); }
    const Props& props() const { return scene().props(); }

    void begin(Stage wanted) {
        play.playUntil([&] { return scene().stage() == wanted; });
        play.up();
    }

    /// Plays until a stage, and lets its tool arrive.
    void reach(Stage wanted) {
        begin(wanted);
        play.wait(9);
        play.takeEvents();
    }

    void pick(const Slider& tool) { play.down(tool->screenBox().centre()); }

    Play play{9};
};

/// With every praise clip as "praise".
Names story(Names sounds) {
    const Names praise{"amazing", "fantastic", "great", "perfect", "welldone_new", "wonderful"};
    for (std::string& sound : sounds) {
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
    SpaHints() : Spa(GetParam()) {}
};

TEST_P(SpaHints, EveryHintFollowedWithTheFingertipDoesItsStep) {
    // A rub may take its count and 5 % more, given in rounds of the finger.
    const auto rubsIntoTheNextStage = [&](Stage stage, Vec2 point, int count) {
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
    play.tap(light.end() + Vec2{8, 8});
    EXPECT_EQ(scene().stage(), Stage::stones);

    const SeenHint stone = seeHint();
    EXPECT_TRUE(endsOn(stone, props().steamFire));
    play.takeEvents();
    followHint(play, stone);
    play.up();
    // The stone jumps onto the box with its knock.
    EXPECT_THAT(play.sounds(), Contains("stone.mp3").Times(1));
    EXPECT_TRUE(play.player.play(300));
}

INSTANTIATE_TEST_SUITE_P(BothFrames, SpaHints, testing::ValuesIn(kHintFrames), frameName);

TEST_F(Spa, MasksAreCountedExactlyAndKeptOverARelease) {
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
        play.rubAt(kNowhere, 30);
        play.rubAt(rub.finger, 100);
        play.up();
        EXPECT_THAT(play.loops(), IsEmpty());

        pick(props().*rub.tool);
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
    play.rubAt({304, 928}, 219);
    EXPECT_EQ(scene().stage(), Stage::lather);
    play.move({304, 928});
    ASSERT_EQ(scene().stage(), Stage::hairRinse);

    reach(Stage::hairRinse);
    pick(props().shower);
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
        for (const Vec2 finger : {Vec2{260, 910}, Vec2{310, 930}, Vec2{370, 910}}) play.rubAt(finger, 60);
    }
    EXPECT_EQ(scene().stage(), Stage::steamBox);
}

TEST_F(Spa, TheTowelEndsWithTheMoveThatMakesIts1215thContact) {
    const auto contacts = [&] {
        int wiped = 0;
        for (const Sprite* drop : props().bodyDrops) wiped += 255 - drop->opacity();
        return wiped / 9;
    };
    reach(Stage::towel);
    int beforeLastMove = 0;
    while (scene().stage() == Stage::towel && play.now() < 600) {
        beforeLastMove = contacts();
        play.player.step();
    }
    EXPECT_LT(beforeLastMove, 1215);
    EXPECT_GE(contacts(), 1215);
}

TEST_F(Spa, TheTowelsPickEndsTheFiresCrackleButNotItsOwnSounds) {
    reach(Stage::towel);
    ASSERT_THAT(play.loops(), Contains("p1_fireplace.mp3"));
    pick(props().towel);
    EXPECT_THAT(play.loops(), ElementsAre("towel_wipe.mp3"));
    EXPECT_THAT(audio().voices(), Contains(testing::Field(&Audio::Voice::file, "category_selection_1.mp3")));
}

TEST_F(Spa, TheSeventeenthDropEndsTheDryer) {
    reach(Stage::dryer);
    begin(Stage::dress);
    const auto isCaught = [](const Sprite* drop) { return game::opacityMarker(drop) == game::Marker::held; };
    EXPECT_EQ(std::ranges::count_if(props().hairDrops, isCaught), 17);
}

TEST_F(Spa, AToolCaughtOnItsWayInStaysUnderTheFingerAndKeepsItsHome) {
    const Slider& brush = props().maskBrush;
    while (brush->box().x > 750) play.frame();
    play.down({766, 570});
    play.move(kNowhere);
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
    const Vec2 lay = shower->position();
    play.down(taken);
    play.move(taken + Vec2{-300, 0});
    play.wait(1);
    EXPECT_EQ(shower->position(), (lay + Vec2{-300, 0})) << "nothing jumps from under the finger";
    play.up();
    EXPECT_EQ(shower->position(), shower.home);
}

TEST_F(Spa, AHintThatComesTooLateStaysAway) {
    begin(Stage::steamBox);
    play.tap(kEmbers);
    play.wait(2.5);
    EXPECT_GT(props().hintHand->position().y, 130) << "it shows the stones' way, and no longer the tap";
}

TEST_F(Spa, StonesGoOneASecondAndThoseInQuickSuccessionShareAPraise) {
    reach(Stage::stones);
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
        const Node* rider;  ///< seen with the tool while it is held
    };
    const Props& p = props();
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
        play.takeEvents();
        play.up();

        Names heard;
        for (const Event& event : play.events()) {
            if (event.kind == Event::Kind::sound || event.kind == Event::Kind::audio) heard.push_back(event.name);
        }
        Names expected;
        if (each.loop) expected.emplace_back("stop");
        if (each.stage != Stage::dress) expected.emplace_back("tool_fly_back.mp3");
        EXPECT_EQ(heard, expected) << "its way home is heard once its loop has stopped";
        EXPECT_EQ(scene().stage(), each.stage);
        EXPECT_EQ(each.tool->position(), each.tool.home);
        EXPECT_EQ(each.tool->rotation(), 0);
        EXPECT_TRUE(each.tool->isVisible());
        EXPECT_TRUE(p.towel->isVisible());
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
        for (int move = 0; move < 60; ++move) play.move(kNowhere + Vec2{float(move % 2), 0});
        EXPECT_FALSE(play.sees("spa_pointer-hand.png"));
        EXPECT_EQ(props().hintHand->position(), stays);
        play.up();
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
    EXPECT_TRUE((Rect{box.x + 4, box.y + 116, 40, 68}.contains(air))) << air.x - box.x << ", " << air.y - box.y;

    Sprite* drop = props().hairDrops[0];
    play.move(drop->position() - (air - kNowhere));
    EXPECT_EQ(game::opacityMarker(drop), game::Marker::held);
}

TEST_F(Spa, SheTurnsHerBackAndFacesUsAgainEdgeOnOverAFewFrames) {
    const Skeleton& her = *props().mother;
    // Until `turned` holds, she may trade her front for her back only when edge on, and she is seen turning.
    const auto watchTurn = [&](const std::function<bool()>& turned) {
        int framesTurning = 0;
        float back = her.slotAlphas().at("back");
        for (int frame = 0; frame < 600 && !turned(); ++frame, play.frame()) {
            const std::map<std::string, float> alphas = her.slotAlphas();
            if (alphas.at("back") != back) {
                EXPECT_LT(her.scale().x, 0.1f) << "front and back trade places edge on";
            }
            back = alphas.at("back");
            for (const char* part : {"back_of_head", "ear_back_l", "ear_back_r"}) EXPECT_EQ(alphas.at(part), back);
            EXPECT_EQ(alphas.at("tail"), 1 - back) << "her tail curls from the back of the robe";
            framesTurning += her.scale().x < 1;
        }
        EXPECT_GE(framesTurning, 20);
    };
    begin(Stage::towel);  // water is poured on the stones
    watchTurn([&] { return her.slotAlphas().at("back") == 1 && her.scale().x == 1; });

    begin(Stage::dress);
    watchTurn([&] { return props().motherDressed->isVisible(); });
    EXPECT_EQ(her.slotAlphas().at("back"), 0) << "she faces us when the dressed one takes her place";
    EXPECT_EQ(her.scale().x, 1);
}

}  // namespace
}  // namespace drive
