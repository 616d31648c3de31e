// A toddler's double tap: the second tap must not act on the screen that the first one opened.

#include "shell/level_grid.h"
#include "shell/level_list.h"
#include "shell/main_menu.h"
#include "tests/support/play.h"

namespace drive {
namespace {

constexpr double kGaps[] = {0.1, 0.3, 0.5};
constexpr double kOneFrame = 1.0 / Session::kFramesPerSecond;

void openMenu(Play& play) {
    director().runScene(game::MainScreen::createScene());
    play.wait(2);  // until play has risen
}

void openExitPopUp(Play& play) {
    play.tap("level.png");
    play.wait(1);
}

void stayInLevel(Play& /*play*/) {}

/// As if a tap had opened it a moment ago.
void openStartUpGrid(Play& play) {
    director().runScene(game::UnLockNewLevelScreen::createScene());
    play.wait(2 * kOneFrame);
}

void openList(Play& play) {
    director().runScene(game::LevelScreen_New::createScene());
    play.wait(1.5);
}

void openGrid(Play& play) {
    play.tap("QZ_New_game_icon.png");
    play.wait(1);
}

TEST(Settling, WhatATapOpensIgnoresATouchInItsFirstHalfSecondAndHearsOneLater) {
    struct Case {
        void (*open)(Play&);
        const char* first;   ///< none when the screen has just been opened
        const char* second;  ///< none for the spot of the first
        const char* stays;
        const char* opens;  ///< when the second is tapped later
    };
    const Case cases[] = {
        {openMenu, "play.png", nullptr, "LevelScreen_New", "BornView"},
        {openExitPopUp, "QZ_yes_btn.png", nullptr, "LevelScreen_New", "BornView"},
        {stayInLevel, "QZ_New_game_icon.png", "QZ_PlayNewLevel_2.png", "PlayArea_NewScreen", "Shopping_View"},
        {openStartUpGrid, nullptr, "QZ_PlayNewLevel_2.png", "UnLockNewLevelScreen", "Shopping_View"},
        {openList, "Qz_NewLevel_1.png", "level.png", "BornView", "Exit_PopUp_Ad_View"},
        {openGrid, "QZ_PlayNewLevel_1.png", "level.png", "BornView", "Exit_PopUp_Ad_View"},
    };
    for (const Case& site : cases) {
        for (const double gap : kGaps) {
            SCOPED_TRACE(std::string(site.first ? site.first : site.stays) + ", then " +
                         (site.second ? site.second : "the same spot") + ' ' + std::to_string(gap) + " s later");
            Play play(1);
            site.open(play);
            const std::optional<Vec2> first = site.first ? std::optional(play.centreOf(site.first)) : std::nullopt;
            if (first) play.tap(*first);
            play.wait(gap - 2 * kOneFrame);
            const Vec2 second = site.second ? play.centreOf(site.second) : *first;
            play.tap(second);
            play.wait(1.5);
            ASSERT_EQ(play.sceneName(), site.stays);

            // Play and yes leave for the list, whose first level has by now glided to where it is seen.
            play.tap(site.second ? play.centreOf(site.second) : play.centreOf("Qz_NewLevel_1.png"));
            EXPECT_EQ(play.sceneName(), site.opens);
        }
    }
}

}  // namespace
}  // namespace drive
