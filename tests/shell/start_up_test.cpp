/*
 * Runs the game from its launch to the main menu with scripted host answers, and checks what
 * happens at which second. An answer is set before the launch, so that it holds from the first
 * question on. Where only the calls made on leaving a screen matter, the events gathered so far
 * are taken away just before the screen changes.
 */
#include "engine/label.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(Splash, SingsAndThenHurriesOnceAnInterstitialIsReady) {
    Play play;
    play.launch();
    play.tap({384, 512});
    play.releaseBackKey();
    play.waitFor("MainScreen");

    // The song has 3.5 s, then come 99 steps of 0.05 s: 8.45 s in all. The tap and the back key
    // above change nothing.
    EXPECT_NEAR(play.now(), 3.5 + 99 * 0.05, 0.001);
    EXPECT_THAT(play.names(Event::Kind::sound),
                ElementsAre("LaughSong.mp3", "background_music_1.mp3", "FernKitsound.mp3", "background_music_1.mp3"));
    EXPECT_NEAR(play.timeOf("stop-all"), 3.5, 0.001);
    EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
}

TEST(Splash, TakesAMinuteWithNoInterstitial) {
    Play play;
    play.answer("isLoadinterstitialAd", std::nullopt);
    play.launch();
    // The percentage climbs by one every 0.6 s after the first 2.5 s, so 37 steps end at 24.7 s
    // and a hundred at 62.5 s.
    play.wait(2.5 + 37 * 0.6);
    EXPECT_EQ(dynamic_cast<const Label&>(*nodesShowing("GROBOLD.ttf").back()).text(), "37%");
    play.waitFor("MainScreen");
    EXPECT_NEAR(play.now(), 62.5, 0.001);
}

TEST(Splash, EveryStartModeLeadsOn) {
    struct Case {
        std::optional<std::string> mode;
        const char* scene;
        Names calls;
    };
    const Case cases[] = {
        {std::nullopt, "MainScreen", {"AppOpenMethod"}},
        {"-3", "MainScreen", {"AppOpenMethod"}},
        {"1", "MainScreen", {}},
        {"2", "UnLockNewLevelScreen", {}},
        {"3", "MainScreen", {"moreApps"}},
        {"4", "MainScreen", {"ShowAlertAD"}},
        {"5", "MainScreen", {}},
    };
    for (Case expected : cases) {
        SCOPED_TRACE(expected.mode.value_or("(missing)"));
        Play play;
        play.answer("isOpenFromList", expected.mode);
        play.launch();
        // Just short of the 8.45 s at which the splash ends, so the events still to come are those
        // of leaving it.
        play.wait(8);
        play.takeEvents();
        play.waitFor(expected.scene, 1);
        expected.calls.insert(expected.calls.end(), {"hideBanner", "isIconLoaded", "showIconAd"});
        EXPECT_THAT(play.hostCalls(), ElementsAreArray(expected.calls));
    }
}

TEST(Rating, IsAskedForOncePerLoadingScreenFromTheSecondLaunchOn) {
    // Shared by both launches, so that the second reads what the first saved; the loop's number is
    // also how often the rating is due.
    const ScratchFolder saves;
    for (const int timesAsked : {0, 1}) {
        Play play({.saveFolder = saves.path()});
        play.launch();
        play.waitFor("MainScreen");
        play.openLevel(1);
        const Vec2 next = play.player.play(300).value();
        const double start = play.now();
        play.tap(next);
        play.wait(7);
        EXPECT_EQ(std::ranges::count(play.hostCalls(), "Review_Popup"), timesAsked);
        if (timesAsked > 0) {
            EXPECT_NEAR(play.timeOf("Review_Popup") - start, 3.2, 0.001);
        }
    }
}

TEST(MainMenu, TakesOneTapASecondAndPlayOnlyOnceItHasRisen) {
    Play play;
    play.answer("isIconLoaded", "YES");
    play.launch();
    play.waitFor("MainScreen");
    EXPECT_THAT(play.events().at(play.events().size() - 2).arguments, ElementsAre(620, 40, 100, 100));
    play.takeEvents();

    play.tap({241, 435});
    // The second tap of each pair comes within a second of the first and is swallowed, so MORE.png
    // asks for moreApps once though it is tapped four times.
    for (const char* button : {"MORE.png", "YoutubeButton.png", "whatsapp-logo.png"}) {
        play.tap(button);
        play.tap("MORE.png");
        play.wait(1);
    }
    EXPECT_THAT(play.hostCalls(), ElementsAre("moreApps", "showVideoSponsorAdsMethod", "firebaseEvent", "shareLink"));
    EXPECT_THAT(play.sounds(), ElementsAre("button_touch.mp3", "panel_come.mp3", "genral_click.mp3"));

    play.tap({241, 435});
    EXPECT_EQ(play.sceneName(), "LevelScreen_New");
    EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
}

}  // namespace
}  // namespace drive
