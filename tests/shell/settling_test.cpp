// A toddler's double tap: the second tap must not act on the screen that the first one opened.

#include "shell/level_grid.h"
#include "shell/level_list.h"
#include "shell/main_menu.h"
#include "tests/support/play.h"

namespace drive {
namespace {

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

/// The colouring chooser, once it has glided to its top.
void openChooser(Play& play) {
    play.openLevel(5);
    play.wait(1.5);
}

constexpr double kQuick[] = {2 * kOneFrame, 0.1, 0.3, 0.5};
/// Until the list and the chooser have glided to their tops.
constexpr double kGliding[] = {0.1, 0.3, 0.5, 0.6, 0.8, 1.0};
/// Until the last of the crayons has popped in.
constexpr double kPoppingIn[] = {2 * kOneFrame, 0.3, 0.5, 0.8, 1.2};

TEST(Settling, WhatATapOpensHearsNoTouchUntilItStandsStillAndOneLater) {
    struct Case {
        void (*open)(Play&);
        const char* first;   ///< none when the screen has just been opened
        const char* second;  ///< none for the spot of the first
        std::span<const double> gaps;
        const char* stays;
        const char* later;  ///< tapped once it stands still; none for the second
        const char* opens;
    };
    const Case cases[] = {
        {openMenu, "play.png", nullptr, kGliding, "LevelScreen_New", "Qz_NewLevel_1.png", "BornView"},
        {openExitPopUp, "QZ_yes_btn.png", nullptr, kGliding, "LevelScreen_New", "Qz_NewLevel_1.png", "BornView"},
        {stayInLevel, "level.png", "QZ_yes_btn.png", kQuick, "Exit_PopUp_Ad_View", nullptr, "LevelScreen_New"},
        {stayInLevel, "level.png", "QZ_New_no_btn.png", kQuick, "Exit_PopUp_Ad_View", nullptr, "BornView"},
        {stayInLevel, "QZ_New_game_icon.png", "QZ_PlayNewLevel_2.png", kQuick, "PlayArea_NewScreen", nullptr,
         "Shopping_View"},
        {openGrid, "QZ_PlayNewLevel_5.png", nullptr, kGliding, "ColorLevelScreenScroll", "New_sub_lv_1.png",
         "color_view"},
        {openStartUpGrid, nullptr, "QZ_PlayNewLevel_2.png", kQuick, "UnLockNewLevelScreen", nullptr, "Shopping_View"},
        {openList, "Qz_NewLevel_1.png", "level.png", kQuick, "BornView", nullptr, "Exit_PopUp_Ad_View"},
        {openGrid, "QZ_PlayNewLevel_1.png", "level.png", kQuick, "BornView", nullptr, "Exit_PopUp_Ad_View"},
        {openChooser, "New_sub_lv_1.png", "level.png", kPoppingIn, "color_view", nullptr, "Exit_PopUp_Ad_View"},
    };
    for (const Case& site : cases) {
        for (const double gap : site.gaps) {
            SCOPED_TRACE(std::string(site.first ? site.first : site.stays) + ", then " +
                         (site.second ? site.second : "the same spot") + ' ' + std::to_string(gap) + " s later");
            // Each case on its own, so that one that fails does not hide the others.
            [&] {
                Play play(1);
                site.open(play);
                const std::optional<Vec2> first = site.first ? std::optional(play.centreOf(site.first)) : std::nullopt;
                if (first) play.tap(*first);
                play.wait(gap - 2 * kOneFrame);
                const Vec2 second = site.second ? play.centreOf(site.second) : *first;
                play.tap(second);
                play.wait(1.5);
                ASSERT_EQ(play.sceneName(), site.stays);

                // What leaves for the list or the chooser is tapped again where their first choice has glided to.
                play.tap(site.later ? site.later : site.second);
                EXPECT_EQ(play.sceneName(), site.opens);
            }();
        }
    }
}

TEST(Settling, ADoubleTapOnMoreGamesAsksTheHostOnce) {
    struct Case {
        void (*open)(Play&);
        const char* button;
    };
    const Case cases[] = {
        {stayInLevel, "more-games.png"},
        {openExitPopUp, "QZ_New_more_games_btn.png"},
        {openGrid, "QZ_New_more_games_btn.png"},
    };
    for (const Case& site : cases) {
        SCOPED_TRACE(site.button);
        Play play(1);
        site.open(play);
        play.wait(0.5);
        play.takeEvents();
        play.tap(site.button);
        play.wait(0.3);
        play.tap(site.button);
        EXPECT_EQ(std::ranges::count(play.hostCalls(), "moreApps"), 1);
        play.wait(1);
        play.tap(site.button);
        EXPECT_EQ(std::ranges::count(play.hostCalls(), "moreApps"), 2) << "a tap a second later asks again";
    }
}

}  // namespace
}  // namespace drive
