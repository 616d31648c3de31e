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

/// Fills `folder` with links to the assets, but for those that `spoil` writes there itself, or leaves out.
void linkAssets(const fs::path& folder, const std::function<bool(const fs::path& file, const fs::path& copy)>& spoil) {
    for (const fs::path& file : fs::directory_iterator(sourceAssets())) {
        const fs::path copy = folder / file.filename();
        if (!spoil(file, copy)) fs::create_symlink(file, copy);
    }
}

/// Fills `folder` with links to the assets, but with damaged copies of those that end in `extension`.
void damageAssets(const fs::path& folder, std::string_view extension, Damage damage) {
    Random chance(1);
    linkAssets(folder, [&](const fs::path& file, const fs::path& copy) {
        if (file.extension() != extension) return false;
        if (damage == Damage::truncated) {
            fs::copy_file(file, copy);
            fs::resize_file(copy, fs::file_size(file) / 3);
        } else {
            std::ofstream junk(copy);
            for (int byte = 0; byte < 2000; ++byte) junk.put(static_cast<char>(chance.next()));
        }
        return true;
    });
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

/// A picture left out of the assets, or cut short, and a level that must still be finished without it.
struct Missing {
    const char* file;
    int level;
    bool cutShort = false;  ///< its first third is there, and its end
};

// clang-format off
const Missing kMissingPictures[] = {
    {"next.png", 1},              // the Next button, tapped where it stands
    {"dieat_next.png", 4},        // the same, when it comes from off the screen
    {"next.png", 8},              // the same, pulsing
    {"CloseNormal.png", 1},       // the unseen box by which the pill bottle is tapped
    {"Gen_efault.png", 8},        // the unseen boxes that the oil and the massage rub
    {"Juicer_Top.png", 7},        // the juicer's lid, tapped by its box
    {"shower_button.png", 6},     // the shower, pulled where it stands
    {"tub_shadow5.png", 6},       // the tub's front, on which the stickers stay where it would be drawn
    {"cream_ani_4_princess.png", 1, true},  // the cream's last frame cut short: missing, as if left out
};
// clang-format on

TEST(WholeGame, FinishesALevelWhosePictureIsMissingAndGoesOn) {
    for (const Missing& missing : kMissingPictures) {
        SCOPED_TRACE(missing.file);
        const ScratchFolder assets;
        linkAssets(assets.path(), [&](const fs::path& file, const fs::path& copy) {
            if (file.filename() != missing.file) return false;
            if (missing.cutShort) {
                std::ifstream in(file, std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                std::ofstream(copy, std::ios::binary)
                    << bytes.substr(0, bytes.size() / 3) << bytes.substr(bytes.size() - 12);
            }
            return true;
        });
        Play play({.assetFolder = assets.path(), .frame = {96, 128}});
        play.launch();
        play.waitFor("MainScreen");
        play.openLevel(missing.level);
        const std::optional<Vec2> next = play.player.play(600);
        EXPECT_TRUE(next.has_value());
        if (!next) continue;
        play.tap(*next);
        play.waitFor(kLevelScenes[missing.level % MaxLevel], 7);
        EXPECT_EQ(play.sceneName(), kLevelScenes[missing.level % MaxLevel]);
        EXPECT_THAT(play.names(Event::Kind::missing), testing::Contains(missing.file));
    }
}

/// A rig's file that still reads but is wrong within, and the part that the game must name for it.
struct Spoilt {
    const char* file;
    std::string_view from;  ///< replaced once by `to`; when empty, the file is gone
    std::string_view to;
    int level;
    const char* rig;
    const char* named;
    enum Draws { allButIt, atRest, nothing } draws = allButIt;
};

// clang-format off
const Spoilt kSpoiltRigs[] = {
    {"mommy_born_view.json", R"("attachment": "hair")", R"("attachment": "hare")", 1, "mommy_born_view.json",
     "mommy_born_view.json/hair/hare"},
    {"mommy_born_view.json", R"([0.55, "happy"])", R"([0.55, "glad"])", 1, "mommy_born_view.json",
     "mommy_born_view.json/eyes/glad"},
    {"dressup_view.json", R"("attachment": "body")", R"("attachment": "bodice")", 4, "dressup_view.json",
     "dressup_view.json/body/bodice"},
    {"dressup_view.json", R"("skins": {"default")", R"("skins": {"everyday")", 4, "dressup_view.json",
     "dressup_view.json/default", Spoilt::nothing},
    {"diet-view-character.atlas", R"("belly/belly": [242, 889, 305, 147])", R"("belly/belly": [242, 889, 0, 147])", 3,
     "diet-view-character.json", "diet-view-character.atlas/belly/belly"},
    {"shoping-view-character-2_page.png", "", "", 2, "shoping-view-character-2.json",
     "shoping-view-character-2.atlas/shoping-view-character-2_page.png"},
    {"Big_Main_Character.json", R"("animations": {)", R"("animations": {}, "before": {)", 7, "Big_Main_Character.json",
     "Big_Main_Character.json/Active", Spoilt::atRest},
};
// clang-format on

void spoilAsset(const fs::path& folder, const Spoilt& spoilt) {
    linkAssets(folder, [&](const fs::path& file, const fs::path& copy) {
        if (file.filename() != spoilt.file) return false;
        if (spoilt.from.empty()) return true;
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(spoilt.from);
        EXPECT_NE(at, std::string::npos) << spoilt.from;
        std::ofstream(copy) << text.replace(at, spoilt.from.size(), spoilt.to);
        return true;
    });
}

/// Where the rig is drawn as its level opens.
Rect rigOnOpening(Play& play, const Spoilt& spoilt) {
    play.launch();
    play.waitFor("MainScreen");
    play.openLevel(spoilt.level);
    return play.node(spoilt.rig).screenBox();
}

TEST(WholeGame, NamesWhatIsWrongWithinARigAndDrawsTheRest) {
    for (const Spoilt& spoilt : kSpoiltRigs) {
        SCOPED_TRACE(spoilt.named);
        const Rect whole = [&] {
            Play play({.frame = {96, 128}});
            return rigOnOpening(play, spoilt);
        }();
        const ScratchFolder assets;
        spoilAsset(assets.path(), spoilt);
        Play play({.assetFolder = assets.path(), .frame = {96, 128}});
        testing::internal::CaptureStderr();
        const Rect drawn = rigOnOpening(play, spoilt);
        EXPECT_TRUE(play.player.play(600).has_value());
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_THAT(play.names(Event::Kind::missing), testing::Contains(spoilt.named));
        EXPECT_THAT(log, testing::HasSubstr("cannot load \"" + std::string(spoilt.named) + "\": "));
        if (spoilt.draws == Spoilt::allButIt) {
            EXPECT_EQ(drawn, whole);
        }
        EXPECT_EQ(drawn.isEmpty(), spoilt.draws == Spoilt::nothing);
    }
}

}  // namespace
}  // namespace drive
