// What every activity's top bar does, whichever activity it stands in.

#include "tests/support/play.h"

namespace drive {
namespace {

TEST(TopBar, TheExitButtonSoundsOnItsSideOfThePopUp) {
    struct Case {
        int level;
        const char* exitButton;
        const char* sound;
        // True when the sound is logged ahead of the pop-up's banner. Levels 1 and 2 share button
        // and sound yet differ here, so the order belongs to the level.
        bool beforePopUp;
    };
    const Case cases[] = {
        {1, "level.png", "button_touch123.mp3", true},
        {7, "level.png", "button_press.mp3", true},
        {2, "level.png", "button_touch123.mp3", false},
        {3, "dieat_level.png", "button_touch123.mp3", false},
    };
    for (const Case& level : cases) {
        SCOPED_TRACE(level.level);
        Play play(level.level);
        play.wait(1);  // until every button has come in
        play.takeEvents();
        play.tap(level.exitButton);
        ASSERT_EQ(play.sceneName(), "Exit_PopUp_Ad_View");

        const auto& events = play.events();
        // Both searches run over the same list, so comparing the two iterators compares the order
        // of the events.
        const auto sound = std::ranges::find(events, level.sound, &Event::name);
        const auto popUp = std::ranges::find(events, "showRectangleBanner", &Event::name);
        // This has to be an ASSERT, since sound->id is read below and a sound that never played
        // must stop the test first.
        ASSERT_EQ(std::ranges::count(play.sounds(), level.sound), 1);
        EXPECT_EQ(sound < popUp, level.beforePopUp);
        EXPECT_TRUE(std::ranges::find(audio().voices(), sound->id, &Audio::Voice::id)->isHeard());
    }
}

TEST(TopBar, NextCannotBeTappedWhereItWillStandBeforeTheEnd) {
    const std::pair<int, Vec2> nexts[] = {
        {1, {356, 960}}, {2, {356, 960}}, {3, {380, 960}}, {4, {356, 960}},
        {6, {356, 970}}, {7, {356, 960}}, {8, {356, 960}}, {9, {473, 977}},
    };
    for (const auto& [level, next] : nexts) {
        SCOPED_TRACE(level);
        Play play(level);
        play.wait(1);
        // Kept from before the tap, to compare with afterwards.
        const std::string scene = play.sceneName();
        play.tap(next);
        // Gives a scene change time to happen; checking at once could miss a late one.
        play.wait(1);
        EXPECT_EQ(play.sceneName(), scene);
        // A tap that got through could also show up here, even with the scene unchanged.
        EXPECT_EQ(game::LEVEL_NO, 0);
    }
}

}  // namespace
}  // namespace drive
