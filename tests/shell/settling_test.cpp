// A toddler's double tap: the second tap must not act on the screen that the first one opened.

#include "shell/level_grid.h"
#include "shell/level_list.h"
#include "shell/main_menu.h"
#include "tests/support/play.h"

namespace drive {
namespace {

constexpr double kGaps[] = {0.1, 0.3, 0.5};
constexpr double kSettled = 0.6;

/// Two taps on one spot, whose touches begin `gap` apart.
void doubleTap(Play& play, std::string_view file, double gap) {
    const Vec2 point = play.centreOf(file);
    play.tap(point);
    play.wait(gap - 2.0 / Session::kFramesPerSecond);
    play.tap(point);
}

TEST(Settling, TheListIgnoresTheSecondTapOfPlayOrYes) {
    const std::pair<const char*, void (*)(Play&)> ways[] = {
        {"play.png",
         [](Play& play) {
             director().runScene(game::MainScreen::createScene());
             play.wait(2);
         }},
        {"QZ_yes_btn.png",
         [](Play& play) {
             play.tap("level.png");
             play.wait(kSettled);
         }},
    };
    for (const auto& [button, open] : ways) {
        for (const double gap : kGaps) {
            SCOPED_TRACE(std::string(button) + " twice, " + std::to_string(gap) + " s apart");
            Play play(1);
            open(play);
            doubleTap(play, button, gap);
            play.wait(1.5);
            ASSERT_EQ(play.sceneName(), "LevelScreen_New");

            play.tap("Qz_NewLevel_1.png");
            EXPECT_EQ(play.sceneName(), "BornView");
        }
    }
}

TEST(Settling, AGridIgnoresATapThatBeginsWithinHalfASecond) {
    const std::pair<const char*, void (*)(Play&)> grids[] = {
        {"PlayArea_NewScreen", [](Play& play) { play.tap("QZ_New_game_icon.png"); }},
        {"UnLockNewLevelScreen",
         [](Play& play) {
             director().runScene(game::UnLockNewLevelScreen::createScene());
             play.wait(2.0 / Session::kFramesPerSecond);
         }},
    };
    for (const auto& [grid, open] : grids) {
        for (const double gap : kGaps) {
            SCOPED_TRACE(std::string(grid) + ", " + std::to_string(gap) + " s");
            Play play(1);
            open(play);
            play.wait(gap - 2.0 / Session::kFramesPerSecond);
            play.tap("QZ_PlayNewLevel_2.png");
            play.frame();
            ASSERT_EQ(play.sceneName(), grid);
            EXPECT_EQ(store().getInt("LevelPlay2"), 0);

            play.wait(kSettled);
            play.tap("QZ_PlayNewLevel_2.png");
            EXPECT_EQ(play.sceneName(), "Shopping_View");
        }
    }
}

TEST(Settling, ALevelOpenedFromTheListOrAGridIgnoresItsTopBarAtFirst) {
    const std::pair<const char*, void (*)(Play&)> sites[] = {
        {"Qz_NewLevel_1.png",
         [](Play& play) {
             director().runScene(game::LevelScreen_New::createScene());
             play.wait(1.5);
         }},
        {"QZ_PlayNewLevel_1.png",
         [](Play& play) {
             play.tap("QZ_New_game_icon.png");
             play.wait(kSettled);
         }},
    };
    for (const auto& [button, open] : sites) {
        for (const double gap : kGaps) {
            SCOPED_TRACE(std::string(button) + ", then the exit button " + std::to_string(gap) + " s later");
            Play play(1);
            open(play);
            play.tap(button);
            play.wait(gap - 2.0 / Session::kFramesPerSecond);
            play.tap("level.png");
            ASSERT_EQ(play.sceneName(), "BornView");
            EXPECT_EQ(director().depth(), 1);

            play.wait(kSettled);
            play.tap("level.png");
            EXPECT_EQ(play.sceneName(), "Exit_PopUp_Ad_View");
        }
    }
}

}  // namespace
}  // namespace drive
