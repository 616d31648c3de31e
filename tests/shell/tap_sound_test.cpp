// A button's own click is heard when it is tapped, though the tap pauses or stops everything else.

#include "tests/support/play.h"

namespace drive {
namespace {

bool isHeard(std::string_view file) {
    return std::ranges::any_of(audio().voices(),
                               [&](const Audio::Voice& voice) { return voice.file == file && voice.isHeard(); });
}

TEST(TapSound, IsHeardAtTheTapWhateverTheTapPausesOrStops) {
    struct Case {
        const char* open;  ///< tapped first, in the level, when set
        const char* button;
        const char* sound;
        const char* then;
        bool pausesTheRest;
    };
    const Case cases[] = {
        {nullptr, "QZ_New_game_icon.png", "button_touch123.mp3", "PlayArea_NewScreen", true},
        {nullptr, "level.png", "button_touch123.mp3", "Exit_PopUp_Ad_View", true},
        {"level.png", "QZ_yes_btn.png", "Button_Click.mp3", "LevelScreen_New", false},
        {"level.png", "QZ_New_no_btn.png", "Button_Click.mp3", "BornView", false},
    };
    for (const Case& site : cases) {
        SCOPED_TRACE(site.button);
        Play play(1);
        play.wait(2);
        if (site.open) {
            play.tap(site.open);
            play.wait(1);
        }
        play.tap(site.button);
        ASSERT_EQ(play.sceneName(), site.then);
        EXPECT_TRUE(isHeard(site.sound));
        EXPECT_NE(isHeard("background_music_1.mp3"), site.pausesTheRest);
    }
}

}  // namespace
}  // namespace drive
