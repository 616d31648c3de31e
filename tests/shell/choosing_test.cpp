// The five places where a child chooses a level, and the ways back from the pop-ups.

#include <limits>

#include "engine/scroll_view.h"
#include "shell/level_list.h"
#include "shell/loading_screen.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::numbered;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

void openList(Play& play) {
    director().runScene(game::LevelScreen_New::createScene());
    play.wait(1.5);
}

// The finger carries the list up by 150, from y 100 to y 250, which brings lower rows into reach.
void openListAtThirdRow(Play& play) {
    openList(play);
    // The finger rests before it lifts, so that the list does not coast.
    play.drag({370, 100}, {370, 250});
    play.wait(0.5);
    play.up();
}

// The loading screen goes on to level 2 by itself after about 6.1 s, so only one frame passes here
// and a test still finds it waiting.
void openLoadingScreen(Play& play) {
    game::LEVEL_NO = 2;
    director().runScene(game::LoadingScreenPig::createScene());
    play.frame();
}

void openGrid(Play& play) {
    play.tap("QZ_New_game_icon.png");
    play.wait(0.5);  // until it hears taps
}

void openExitPopUp(Play& play) {
    play.tap("level.png");
    play.wait(0.5);  // until it hears taps
}

/// The level ids as their buttons stand: row by row from the top, left to right.
std::vector<int> readingOrder(const Play& play, std::string_view buttons) {
    std::vector<int> ids{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::ranges::sort(ids, {}, [&](int id) {
        const Vec2 centre = play.centreOf(numbered(buttons, id));
        // y grows upward, so its negative puts the top row first. Rounding makes buttons of one
        // row tie although their heights differ by a fraction, and x then decides: (200, 396.2)
        // and (100, 395.8) both give -396, so the one at 100 comes first.
        return std::pair(-std::lround(centre.y), centre.x);
    });
    return ids;
}

// Level 1 opens its scene at once and level 5 goes to the colouring chooser, so each site is tried
// with both, in a fresh game, against its own list of host calls, order and repeats included.
TEST(Choosing, EverySiteCountsOnePlayMakesItsCallsAndLeavesOneSceneWithMusic) {
    struct Site {
        void (*open)(Play&);
        const char* buttons;
        Names calls;
        Names callsForColouring;
    };
    const std::string ad = "interstitialAd", banner = "bannerAdTop", icon = "showIconAd", box = "rectangleBannerHide";
    const Site sites[] = {
        {openListAtThirdRow, "Qz_NewLevel_%d.png", {ad, icon, banner, icon, box}, {icon, box}},
        {openLoadingScreen, "QZ_ExitLevel_%d.png", {box, icon, ad, banner}, {box, icon}},
        {openGrid, "QZ_PlayNewLevel_%d.png", {ad, banner}, {}},
        {openExitPopUp, "QZ_ExitLevel_%d.png", {ad, banner, icon, box}, {icon, box}},
    };
    for (const Site& site : sites) {
        for (const int id : {1, 5}) {
            SCOPED_TRACE(numbered(site.buttons, id));
            Play play(1);
            for (const int other : {2, 3, 4}) store().setInt(numbered("LevelPlay%d", other), 1);  // brings 5 into view
            site.open(play);
            const Vec2 button = play.centreOf(numbered(site.buttons, id));
            // Looked at before the events are taken, so that it covers the opening too; the checks
            // after the tap then see the tap alone.
            EXPECT_THAT(play.names(Event::Kind::missing), IsEmpty());
            play.takeEvents();
            // A row cut off by the window's bottom edge can have its middle below 0; lifting the
            // tap to y 10 keeps it inside the window.
            play.tap({button.x, std::max(button.y, 10.0f)});

            Names calls = id == 5 ? site.callsForColouring : site.calls;
            if (id == 5) calls.insert(calls.end(), {"hideBanner", "showRectangleBanner"});  // the chooser's own
            EXPECT_THAT(play.hostCalls(), ElementsAreArray(calls));
            EXPECT_EQ(play.sceneName(), id == 5 ? "ColorLevelScreenScroll" : "BornView");
            EXPECT_THAT(play.names(Event::Kind::store), ElementsAre(numbered("LevelPlay%d", id)));
            EXPECT_EQ(game::LEVEL_NO, id);
            EXPECT_EQ(game::open_check, 0);
            // A pop-up stands over the level at depth 2, so a choice that left the old scene
            // beneath would show here.
            EXPECT_EQ(director().depth(), 1);
            if (id == 1) {
                EXPECT_TRUE(
                    std::ranges::any_of(audio().voices(), [](auto& voice) { return voice.loop && voice.isHeard(); }));
            }
        }
    }
}

TEST(Choosing, TheLeastPlayedComeFirstWhateverTheCountersHold) {
    Play play(1);
    store().setInt("LevelPlay1", std::numeric_limits<int>::max());
    store().setInt("LevelPlay2", -1);
    store().setInt("LevelPlay3", 1);
    store().setBool("LevelPlay4", true);

    play.tap("level.png");
    // 2 leads with -1. The boolean of 4 ranks as 0, beside the untouched 5 to 9, where ties go by
    // id; 3 with 1 and 1 with the largest int come last.
    EXPECT_THAT(readingOrder(play, "QZ_ExitLevel_%d.png"), ElementsAre(2, 4, 5, 6, 7, 8, 9, 3, 1));
    // The tag goes with a counter that is not above 0: 2 and 4 to 9, which makes seven.
    EXPECT_EQ(std::ranges::count_if(nodesShowing("NewTag_1.png"), &Node::isShown), 7);
    play.wait(0.5);
    play.tap("QZ_New_no_btn.png");

    openGrid(play);
    // The ranking is the pop-up's, 2, 4, 5, 6, 7, 8, 9, 3, 1, but the grid fills the places 1, 3,
    // 5, 7, 9 and then 8, 6, 4, 2 of the reading order.
    EXPECT_THAT(readingOrder(play, "QZ_PlayNewLevel_%d.png"), ElementsAre(2, 1, 4, 3, 5, 9, 6, 8, 7));
    play.tap("QZ_PlayNewLevel_1.png");
    // One more play would overflow the int, so the counter has to stay at its largest value.
    EXPECT_EQ(store().getInt("LevelPlay1"), std::numeric_limits<int>::max());
}

TEST(LevelList, GlidesToTheTopAndScrollingOpensNothing) {
    Play play(1);
    openList(play);
    EXPECT_NEAR(play.centreOf("New_Level-Scroll_Button.png").y, 396, 0.01);

    for (int stroke = 0; stroke < 4; ++stroke) {
        play.drag({220, 60}, {220, 400});
        play.up();
    }
    play.wait(2);
    EXPECT_EQ(play.sceneName(), "LevelScreen_New");
    // The scroll button travels against the list, from 396 with the list at its top down to 67 at
    // its end.
    EXPECT_NEAR(play.centreOf("New_Level-Scroll_Button.png").y, 67, 0.01);
    EXPECT_TRUE(play.sees("Qz_NewLevel_9.png"));
}

TEST(Choosing, AFingerFromFarAwayLeavesEveryListWhereItCanComeBackFromAndStillChoose) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        int level;  ///< whose list it is, or 0 for the level list
        const char* button;
        const char* opens;
    } kLists[] = {{0, "Qz_NewLevel_1.png", "BornView"}, {5, "New_sub_lv_1.png", "color_view"}};
    for (const auto& [level, button, opens] : kLists) {
        // Infinity less infinity is NaN, and a list position that became NaN could never be
        // dragged back; the finite values try plain huge distances.
        for (const float far : {kInfinity, -kInfinity, 1e30f, -1e9f}) {
            SCOPED_TRACE(std::string(button) + " from " + std::to_string(far));
            Play play(1);
            level == 0 ? openList(play) : play.openLevel(level);
            play.wait(1.5);
            const Vec2 start = play.centreOf(button);
            play.drag(start, start + Vec2{0, 40});
            play.move({start.x, far});
            play.up();
            play.wait(2);

            const std::vector<const Node*> nodes = sceneNodes();
            const auto* list = dynamic_cast<const ScrollView*>(*std::ranges::find_if(
                nodes, [](const Node* node) { return dynamic_cast<const ScrollView*>(node) != nullptr; }));
            // Both comparisons are false for NaN, so this fails on it as well as on a value out of
            // range.
            EXPECT_TRUE(list->scrolledPercent() >= 0 && list->scrolledPercent() <= 100) << list->scrolledPercent();

            // Pulled back, as a child would, until the button is well inside.
            const Rect window = list->screenBox();
            for (int pull = 0; pull < 8; ++pull) {
                const float off = play.centreOf(button).y - window.centre().y;
                // Written as a negation so that a NaN distance ends the loop too.
                if (!(std::abs(off) > window.height / 4)) break;
                // The pull starts on the button's side of the middle and is at most 200 long, so
                // the finger stays within 100 of the middle. With the button 300 above, it goes
                // from +100 to -100, which would leave the button 100 above.
                const Vec2 from = window.centre() + Vec2{0, off > 0 ? 100.0f : -100.0f};
                play.drag(from, from - Vec2{0, std::clamp(off, -200.0f, 200.0f)});
                play.wait(0.5);
                play.up();
            }
            play.tap(play.centreOf(button));
            play.wait(1);
            EXPECT_EQ(play.sceneName(), opens);
        }
    }
}

TEST(LoadingScreen, FillsAndThenOpensTheNextLevel) {
    Play play(1);
    openLoadingScreen(play);
    EXPECT_THAT(play.hostCalls(), ElementsAre("showIconAd", "hideBanner", "interstitialAd", "showRectangleBanner",
                                              "isIconLoaded", "showIconAd"));
    play.takeEvents();
    EXPECT_NEAR(play.waitFor("Shopping_View"), 6.1, 0.02);
    EXPECT_THAT(play.hostCalls(), ElementsAre("rectangleBannerHide", "showIconAd", "bannerAdTop"));
    EXPECT_EQ(store().getInt("LevelPlay2"), 1);
}

TEST(PopUps, PauseTheSoundAndGiveItBack) {
    const std::pair<void (*)(Play&), const char*> popUps[] = {{openGrid, "QZ_New_close_button.png"},
                                                              {openExitPopUp, "QZ_New_no_btn.png"}};
    for (const auto& [open, close] : popUps) {
        Play play(1);
        const auto musicIsHeard = [] {
            return std::ranges::find(audio().voices(), game::soundbg, &Audio::Voice::id)->isHeard();
        };
        open(play);
        // The pop-up already hears taps by now, so it is not for being too early that a tap beside
        // its buttons and the back key leave it open.
        play.tap({20, 600});
        play.releaseBackKey();
        EXPECT_EQ(director().depth(), 2);
        EXPECT_FALSE(musicIsHeard());

        play.tap(close);
        EXPECT_EQ(play.sceneName(), "BornView");
        EXPECT_TRUE(musicIsHeard());
    }
}

TEST(PopUps, YesLeavesForTheListAndReleasesTheActivity) {
    Play play(1);
    openExitPopUp(play);
    play.takeEvents();
    play.tap("QZ_yes_btn.png");
    EXPECT_EQ(play.sceneName(), "LevelScreen_New");
    EXPECT_EQ(director().depth(), 1);
    EXPECT_THAT(play.names(Event::Kind::sound), ElementsAre("Button_Click.mp3", "background_music_1.mp3"));
}

}  // namespace
}  // namespace drive
