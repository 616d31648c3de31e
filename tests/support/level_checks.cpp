/*
 * Plays whole levels inside GoogleTest, once directly and once after seeded random meddling. Both
 * checks drive a fresh `Play` per round through its own player, then look at the scene and events
 * left behind.
 */
#include "tests/support/level_checks.h"

#include <cstdlib>

#include "tests/support/play.h"
#include "tools/drive/toddler.h"

namespace drive {
namespace {

using testing::IsEmpty;

constexpr double kLongestPlay = 600;

// Text that is not a number makes `std::stoi` throw, and 0 gives no rounds at all.
int toddlerCount() {
    const char* wanted = std::getenv("TUMBLEFERN_SEEDS");
    return wanted ? std::stoi(wanted) : 6;
}

}  // namespace

void expectPlaysThrough(int level) {
    for (const char* bannerHeight : {"0", "150"}) {
        SCOPED_TRACE(std::string("under a banner of ") + bannerHeight);
        Play play({.frame = {1080, 1920}});
        play.answer("bannerHeight", bannerHeight);
        play.launch();
        play.takeEvents();
        play.openLevel(level);

        const std::optional<Vec2> next = play.player.play(kLongestPlay);
        // A failure here leaves the function, so `*next` is never read empty and a remaining
        // banner height is not tried.
        ASSERT_TRUE(next);
        play.wait(5);
        EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());

        play.tap(*next);
        EXPECT_EQ(play.sceneName(), "LoadingScreenPig");
        // The last level wraps round: at `MaxLevel` the remainder is 0, which gives 1.
        EXPECT_EQ(game::LEVEL_NO, level % game::MaxLevel + 1);
    }
}

void expectSurvivesToddlers(int level) {
    for (int seed = 1; seed <= toddlerCount(); ++seed) {
        // Some give up early, and some outlast the level. `tumblefern-drive --seed` with `toddler` replays each.
        const int seconds = 20 + seed * 97 % 400;
        // Seed 5, for example, plays 20 + 485 % 400 = 105 seconds.
        SCOPED_TRACE("seed " + std::to_string(seed) + ", toddler " + std::to_string(seconds));
        Play play(level, {.seed = static_cast<std::uint64_t>(seed)});
        Toddler(play, seed).play(seconds);

        EXPECT_TRUE(play.player.play(kLongestPlay));
        play.wait(20);
        EXPECT_EQ(director().depth(), 1);
        EXPECT_THAT(play.loops(), IsEmpty());
        EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
    }
}

}  // namespace drive
