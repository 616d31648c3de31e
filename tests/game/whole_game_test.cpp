// The game as a whole, by touches alone.

#include <fstream>

#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using game::MaxLevel;
using game::numbered;
using testing::IsEmpty;

constexpr const char* kLevelScenes[] = {
    "BornView",  "Shopping_View", "dieat_view", "DressupView", "ColorLevelScreenScroll",
    "Bath_View", "Eating_View",   "Care_View",  "Spa_view"};

void startLevelOne(Play& play) {
    play.launch();
    play.waitFor("MainScreen");
    play.wait(2);
    play.tap("play.png");
    play.wait(1.5);
    play.tap("Qz_NewLevel_1.png");
}

/// From the start of level 1 round to its next start.
void playACycle(Play& play) {
    for (int level = 1; level <= MaxLevel; ++level) {
        ASSERT_EQ(play.sceneName(), kLevelScenes[level - 1]);
        const std::optional<Vec2> next = play.player.play(600);
        ASSERT_TRUE(next) << play.sceneName();
        play.tap(*next);
        play.waitFor(kLevelScenes[level % MaxLevel], 7);
    }
}

void expectACleanCycle(Play& play) {
    startLevelOne(play);
    playACycle(play);
    EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
    for (int level = 1; level <= MaxLevel; ++level) {
        EXPECT_EQ(store().getInt(numbered("LevelPlay%d", level)), level == 1 ? 2 : 1) << level;
    }
}

TEST(WholeGame, GoesRoundAllNineLevels) {
    Play play;
    expectACleanCycle(play);
}

TEST(WholeGame, GoesRoundOnAPhoneWithABannerAndLocks) {
    Play play({.seed = 2, .frame = {1080, 1920}});
    play.answer("bannerHeight", "150");
    play.answer("isIconLoaded", "YES");
    play.launch();
    play.reward(game::RewardEvent::loaded);
    expectACleanCycle(play);
}

/// Opens the grid or the exit pop-up, whichever is due, and chooses the least played level there.
void hop(Play& play, bool throughGrid) {
    // A level that a tap opened hears nothing until it stands still.
    play.playUntil([&] {
        return director().runningScene()->hearsTouches() && !nodesShowing("QZ_New_game_icon.png").empty() &&
               !play.finger();
    });
    if (throughGrid) {
        play.tap("QZ_New_game_icon.png");
    } else {
        play.tap(nodesShowing("level.png").empty() ? "dieat_level.png" : "level.png");
    }
    ASSERT_EQ(director().depth(), 2);
    play.wait(0.5);  // the grid hears no tap before
    play.tap(throughGrid ? Vec2{150, 653} : Vec2{120, 120});
    ASSERT_EQ(director().depth(), 1);
}

TEST(WholeGame, NothingGrows) {
    Play play;
    const auto settled = [&] {
        play.wait(10);
        play.takeEvents();
        return play.stats();
    };
    startLevelOne(play);
    playACycle(play);
    const Stats afterTheFirst = settled();

    for (int cycle = 2; cycle <= 20; ++cycle) {
        ASSERT_NO_FATAL_FAILURE(playACycle(play));
        play.takeEvents();
    }
    for (int count = 0; count < 500 || play.sceneName() != "BornView"; ++count) {
        ASSERT_NO_FATAL_FAILURE(hop(play, count % 2 == 0));
    }
    EXPECT_EQ(settled(), afterTheFirst);
}

enum class Damage { truncated, junk };

/// Fills `folder` with links to the assets, but with damaged copies of those that end in `extension`.
void damageAssets(const fs::path& folder, std::string_view extension, Damage damage) {
    Random chance(1);
    for (const fs::path& file : fs::directory_iterator(sourceAssets())) {
        const fs::path copy = folder / file.filename();
        if (file.extension() != extension) {
            fs::create_symlink(file, copy);
        } else if (damage == Damage::truncated) {
            fs::copy_file(file, copy);
            fs::resize_file(copy, fs::file_size(file) / 3);
        } else {
            std::ofstream junk(copy);
            for (int byte = 0; byte < 2000; ++byte) junk.put(static_cast<char>(chance.next()));
        }
    }
}

TEST(WholeGame, SurvivesEveryKindOfFileDamaged) {
    for (const char* extension : {".png", ".mp3", ".ttf", ".plist", ".json", ".atlas"}) {
        for (const Damage damage : {Damage::truncated, Damage::junk}) {
            SCOPED_TRACE(std::string(extension) + (damage == Damage::junk ? " of junk" : " truncated"));
            const ScratchFolder assets;
            damageAssets(assets.path(), extension, damage);
            Play play({.assetFolder = assets.path(), .frame = {96, 128}});
            play.launch();
            play.waitFor("MainScreen");
            for (int level = 1; level <= MaxLevel; ++level) {
                play.openLevel(level);
                const bool finished = play.player.play(std::string_view(extension) == ".png" ? 10 : 600).has_value();
                EXPECT_TRUE(finished || std::string_view(extension) == ".png") << "pictures alone are hit boxes";
                play.pixels();
            }
            // What is left of a truncated sound or font may still be of use.
            if (damage == Damage::junk) {
                EXPECT_THAT(play.names(Event::Kind::missing), testing::Contains(testing::EndsWith(extension)));
            }
        }
    }
}

}  // namespace
}  // namespace drive
