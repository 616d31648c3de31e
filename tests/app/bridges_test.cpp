/*
 * Checks the calls between the game and its host in both directions, with Play standing in for the
 * host. A test sets the host's textual answers or sends it a reward, lets game time pass, and then
 * reads the recorded events, the sounds or the scene's box.
 */
#include "app/game_application.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::Quillmarsh;
using game::RewardEvent;
using testing::ElementsAre;

TEST(Bridges, OnlyAnExactYesIsTrue) {
    Play play;
    for (const auto& no : {std::optional<std::string>(), {"yes"}, {"YES "}, {""}}) {
        play.answer("isIconLoaded", no);
        EXPECT_FALSE(Quillmarsh::isIconADLoaded()) << no.value_or("(missing)");
    }
    play.answer("isIconLoaded", "YES");
    EXPECT_TRUE(Quillmarsh::isIconADLoaded());
}

TEST(Bridges, TheIconAdIsPlacedInPixelsFromTheTop) {
    Play play(1, {.frame = {1080, 1920}});
    Quillmarsh::showIconAd(670, 934, 100, 100);
    Quillmarsh::hideIconAd();
    EXPECT_THAT(play.events().at(0).arguments, ElementsAre(871, 75, 140, 187));
    EXPECT_THAT(play.events().at(1).arguments, ElementsAre(0, 1920, 0, 0));
}

TEST(Banner, SqueezesByItsShareAndNeverFlipsOrCollapsesTheScene) {
    const std::pair<std::optional<std::string>, float> cases[] = {
        {"150", 0.921875f}, {" 150px", 0.921875f}, {"1900", 0.5f},        {"px150", 1},      {"", 1},
        {"-150", 1},        {"1920", 1},           {"99999999999999", 1}, {std::nullopt, 1},
    };
    for (const auto& [height, scale] : cases) {
        Play play({.frame = {1080, 1920}});
        play.answer("bannerHeight", height);
        play.openLevel(1);
        EXPECT_EQ(play.screen<Layer>().screenBox(), (Rect{0, 0, 768, 1024 * scale})) << height.value_or("(missing)");
    }
}

// 0 counts as not known yet, 128 of 1024 gives 0.875, and the later 256 would give 0.75 but
// changes nothing.
TEST(Banner, SqueezesOnceWhenItsHeightIsFirstKnown) {
    Play play(1);
    for (const char* height : {"0", "128", "256"}) {
        play.answer("bannerHeight", height);
        play.wait(2);
    }
    EXPECT_EQ(play.screen<Layer>().scale().y, 0.875f);
}

// The paused case comes first, since stopAll is what makes the music start anew.
TEST(Music, ComesBackWithinASecondUnlessItWasOnlyPaused) {
    Play play(1);
    audio().pauseAll();
    play.wait(2);
    EXPECT_LT(play.timeOf("background_music_1.mp3"), 0);
    audio().stopAll();
    play.wait(1);
    ASSERT_TRUE(audio().isLooping(game::soundbg));
}

TEST(Background, StopsTheFramesAndLeavesTheSoundAlone) {
    Play play(1);
    play.application().enterBackground();
    play.wait(5);
    EXPECT_TRUE(play.events().empty());
    play.application().enterForeground();
    play.wait(0.5);
    EXPECT_THAT(play.sounds(), ElementsAre("whoosh.mp3"));
}

struct Listener final : game::QuillMarshRewardListener {
    void onRewardAdLoaded() override { heard += "loaded "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override { heard += "earned "; }

    std::string heard;
};

TEST(Rewards, ReachOnlyTheLatestListenerAndNoneThatHasGone) {
    Play play(1);
    Listener first;
    auto second = std::make_unique<Listener>();
    Quillmarsh::setQuillMarshRewardListener(&first);
    Quillmarsh::setQuillMarshRewardListener(second.get());
    play.reward(RewardEvent::failedToLoad);
    play.reward(RewardEvent::earned);
    EXPECT_FALSE(game::LockManage);
    EXPECT_EQ(first.heard, "");
    EXPECT_EQ(second->heard, "failed earned ");

    second.reset();
    // Asserted before the next reward, which would otherwise go to a destroyed listener.
    ASSERT_EQ(game::quillMarshRewardListener, nullptr);
    play.reward(RewardEvent::loaded);
    EXPECT_TRUE(game::LockManage);
}

}  // namespace
}  // namespace drive
