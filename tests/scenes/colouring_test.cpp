/*
 * Drives the colouring level as a player would, with taps, drags and waits, and checks the sounds,
 * host calls, nodes and pixels that result. Studio launches the game on construction, and its
 * helpers lead from the page chooser to the canvas, dropping the events gathered on the way so
 * that a test hears what it causes itself. The chooser tests cover scrolling, opening pages and
 * the locks that a rewarded video lifts; the canvas tests paint at fixed points and read the
 * colours back. Points are in scene coordinates with y upward, and pixelAt turns them into image
 * rows.
 */
#include <cmath>
#include <limits>

#include "scenes/colouring/color_view.h"
#include "scenes/colouring/page_chooser.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

using game::RewardEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kColouring = 5;
constexpr const char* kChooser = "ColorLevelScreenScroll";
constexpr const char* kWatch = "QZ_Watch_AD_Button.png";
constexpr const char* kClose = "QZ_Watch_pop_close.png";
constexpr const char* kKnob = "New_Level-Scroll_Button.png";

// What the second and third crayons are expected to paint.
constexpr Colour kPink{239, 54, 137};
constexpr Colour kBlue{40, 73, 219};
// On the first page: the middle of the baby's forehead, its left eye, and bare paper within the page's box.
constexpr Vec2 kForehead{284, 685};
// Neither of these two points is white on a blank canvas, and paint must not show at either: the
// eye is drawn over it, and the paper lies outside what can be coloured.
constexpr Vec2 kEye{221, 616};
constexpr Vec2 kPaper{90, 620};

std::string pageButton(int page) {
    return game::numbered("New_sub_lv_%d.png", page);
}

std::string swatch(int number) {
    return game::numbered("Normal_Color_Thumb%d.png", number);
}

// Image rows run from the top while y runs upward, hence the flip: in an image 960 high, y = 685
// reads row 960 - 1 - 685 = 274. Fractions are cut off, and the point must lie within the image.
Colour pixelAt(const Image& image, Vec2 point) {
    return image.row(image.height - 1 - static_cast<int>(point.y))[static_cast<int>(point.x)];
}

class Studio : public Play {
public:
    // The game starts here, so a save folder has to be in the options already.
    explicit Studio(const Options& options = {}) : Play(options) { launch(); }

    void openChooser() {
        openLevel(kColouring);
        wait(1.5);
        // Drops the sounds and host calls of the opening, which the exact lists in the tests would
        // otherwise include.
        takeEvents();
    }
    void openCanvas(double waitFor = 1.5) {
        openChooser();
        tap(pageButton(1));
        wait(waitFor);
        takeEvents();
    }
    void tapAndWait(std::string_view file, double seconds) {
        tap(file);
        wait(seconds);
    }
    /// In a single move, as the fastest finger would.
    void swipe(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up();
    }
    // Starts half a pixel to the right so that the move has a length, and ends on the point
    // itself.
    void dab(Vec2 point) { swipe(point + Vec2{0.5f, 0}, point); }
    // Takes a fresh picture at each call; a test that reads many points keeps one image and uses
    // pixelAt.
    Colour colourAt(Vec2 point) { return pixelAt(pixels(), point); }

    // Reads the chooser, so that must be the screen in view. The pages come in ascending order, as
    // the tests list them.
    std::vector<int> freePages() const {
        std::vector<int> pages;
        for (int page = 1; page <= game::ColorLevelScreenScroll::kPageCount; ++page) {
            if (!screen<game::ColorLevelScreenScroll>().isBadged(page)) pages.push_back(page);
        }
        return pages;
    }
};

TEST(Colouring, PlaysThrough) {
    expectPlaysThrough(kColouring);
}

TEST(Colouring, SurvivesToddlers) {
    expectSurvivesToddlers(kColouring);
}

TEST(ColouringChooser, EveryPageCanBeReachedAndOpensItsOwnPictures) {
    Studio studio;
    for (int page = 1; page <= game::ColorLevelScreenScroll::kPageCount; ++page) {
        SCOPED_TRACE(page);
        studio.openChooser();
        // A page further down starts too low to tap. Each pull lifts the list, and the finger
        // stays down through the wait before it is released; pages already at 100 or higher skip
        // this.
        while (studio.centreOf(pageButton(page)).y < 100) {
            studio.drag({260, 100}, {260, 250});
            studio.wait(0.3);
            studio.up();
        }
        studio.tapAndWait(pageButton(page), 0.1);

        EXPECT_THAT(studio.sounds(), ElementsAre("bring2.mp3", "popup_open.mp3"));
        EXPECT_THAT(studio.hostCalls(),
                    ElementsAre("interstitialAd", "bannerAdTop", "rectangleBannerHide", "showIconAd"));
        EXPECT_THAT(studio.names(Event::Kind::missing), IsEmpty());
        for (const char* part : {"page_%d_backpart.png", "page_%d_stroke_part.png"}) {
            // Both layers must fill the same box, x from 64 to 704 and y from 288 to 928, or
            // outline and backing would not line up.
            EXPECT_EQ(studio.node(game::numbered(part, page)).box(), (Rect{64, 288, 640, 640}));
        }
    }
}

TEST(ColouringChooser, ScrollingMovesTheKnobAndNeverOpensAPage) {
    Studio studio;
    studio.openChooser();
    EXPECT_EQ(studio.node(kKnob).position().y, 404);

    // The page travels with the finger, and is still under it at the release.
    const Vec2 start = studio.centreOf(pageButton(5));
    studio.drag(start, start + Vec2{0, 60});
    studio.up();
    // Three pulls of 480 px take the list to its end, where the knob has come down from 404 to 75.
    for (int pulls = 0; pulls < 3; ++pulls) {
        studio.drag({370, 40}, {370, 520});
        studio.up();
    }
    studio.wait(2);
    EXPECT_EQ(studio.sceneName(), kChooser);
    EXPECT_FLOAT_EQ(studio.node(kKnob).position().y, 75);
}

TEST(ColouringLocks, AVideoUnlocksOnePageForGood) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // can read what it saved.
    const ScratchFolder saves;
    {
        Studio studio({.saveFolder = saves.path()});
        studio.openChooser();
        studio.reward(RewardEvent::loaded);
        EXPECT_EQ(studio.freePages().size(), 15) << "not until the next visit";
        studio.openChooser();
        EXPECT_THAT(studio.freePages(), ElementsAre(1, 2));

        studio.tapAndWait(pageButton(4), 0.4);
        studio.tapAndWait(kWatch, 0.4);
        EXPECT_THAT(studio.sounds(), ElementsAre("button_touch123k.mp3"));
        EXPECT_THAT(studio.hostCalls(), ElementsAre("RewardVideoAD"));
        // A failed load neither unlocks the page nor forgets which one was asked for: the reward
        // that follows still goes to page 4.
        studio.reward(RewardEvent::failedToLoad);
        EXPECT_THAT(studio.freePages(), ElementsAre(1, 2));

        studio.reward(RewardEvent::earned);
        EXPECT_THAT(studio.names(Event::Kind::store), ElementsAre("SUBLEVEL4"));
        EXPECT_THAT(studio.freePages(), ElementsAre(1, 2, 4));
        studio.tapAndWait(pageButton(4), 0.1);
        EXPECT_TRUE(studio.sees("page_4_stroke_part.png"));
    }
    Studio restarted({.saveFolder = saves.path()});
    restarted.reward(RewardEvent::loaded);
    restarted.openChooser();
    EXPECT_THAT(restarted.freePages(), ElementsAre(1, 2, 4));
}

TEST(ColouringLocks, TheOfferCoversThePagesUntilItIsClosedAndEarnsNothing) {
    Studio studio;
    studio.reward(RewardEvent::loaded);
    studio.openChooser();
    // The second round shows that a closed offer can be opened again and covers the pages as
    // before.
    for (int visit = 0; visit < 2; ++visit) {
        studio.tap(pageButton(3));
        // Page 1 is free, so a tap that got through the offer would leave the chooser. It is tried
        // as the offer appears and again 1.1 s later.
        studio.tapAndWait(pageButton(1), 1.1);
        studio.tap(pageButton(1));
        ASSERT_EQ(studio.sceneName(), kChooser);
        EXPECT_TRUE(studio.sees(kWatch) && studio.sees("BG_Black_Rilvo.png"));

        studio.tapAndWait(kClose, 0.4);
        EXPECT_FALSE(studio.sees(kWatch) || studio.sees("BG_Black_Rilvo.png"));
    }
    // Closing the offer dropped the request for page 3, so a late reward has no page to unlock.
    studio.reward(RewardEvent::earned);
    EXPECT_THAT(studio.freePages(), ElementsAre(1, 2));
}

TEST(ColouringCanvas, PaintShowsInsideThePageAndUnderItsOutlineWithoutGaps) {
    Studio studio;
    studio.openCanvas();
    const Image blank = studio.pixels();
    studio.tap(swatch(2));
    studio.swipe(kPaper, kEye + Vec2{80, 0});
    studio.swipe(kForehead - Vec2{60, 0}, kForehead + Vec2{60, 0});

    const Image painted = studio.pixels();
    // The swipe is a single move of 120 px, so a stroke stamped at its ends alone would leave gaps
    // among these 121 points.
    for (float x = -60; x <= 60; ++x) ASSERT_EQ(pixelAt(painted, kForehead + Vec2{x, 0}), kPink) << x;
    // This point lies between the paper and the eye. Its paint proves that the stroke passed
    // there, so the two unchanged points below were covered, not missed.
    EXPECT_EQ(pixelAt(painted, kEye - Vec2{40, 0}), kPink);
    for (const Vec2 untouched : {kPaper, kEye}) {
        EXPECT_NE(pixelAt(blank, untouched), kWhite);
        EXPECT_EQ(pixelAt(painted, untouched), pixelAt(blank, untouched));
    }
}

TEST(ColouringCanvas, EachCrayonPaintsItsOwnColourAndAloneStandsRaised) {
    Studio studio;
    studio.openCanvas();
    for (int number = 1; number <= game::color_view::kSwatchCount; ++number) {
        SCOPED_TRACE(number);
        studio.tap(swatch(number));
        studio.dab(kForehead);
        const Image image = studio.pixels();
        // The expected colour is read from the crayon's own picture, 3 px right of its centre and
        // 64 px above, in the same image, so no table of colours is needed.
        EXPECT_EQ(pixelAt(image, kForehead), pixelAt(image, studio.centreOf(swatch(number)) + Vec2{3, 64}));
        for (int other = 1; other <= game::color_view::kSwatchCount; ++other) {
            EXPECT_EQ(studio.node(swatch(other)).position().y, other == number ? 110 : 92);
        }
    }
}

TEST(ColouringCanvas, BrushesSetTheRadiusAndLeaveTheColourAlone) {
    const std::pair<const char*, float> kRadii[] = {
        {"Replay.png", 20}, {"B1_size.png", 30}, {"B3_size.png", 10}, {"B2_size.png", 20}};
    Studio studio;
    studio.openCanvas();
    studio.tap(swatch(3));
    for (const auto& [tool, radius] : kRadii) {
        SCOPED_TRACE(tool);
        // Clears the paper as well as resetting the brush: without it, the 30 px dab would still
        // cover the point 12 px out that must be white for the 10 px brush.
        studio.tap("Replay.png");
        studio.tap(tool);
        studio.dab(kForehead);
        // Two pixels either side of the rim: for radius 30, 28 px out is painted and 32 px out is
        // not.
        EXPECT_EQ(studio.colourAt(kForehead + Vec2{radius - 2, 0}), kBlue);
        EXPECT_EQ(studio.colourAt(kForehead + Vec2{radius + 2, 0}), kWhite);
    }
}

TEST(ColouringCanvas, TheEraserPaintsWhiteUntilAColourIsChosenAgain) {
    Studio studio;
    studio.openCanvas();
    studio.tap(swatch(2));
    studio.swipe(kForehead, kForehead + Vec2{50, 0});
    studio.tap("Eraser.png");
    studio.dab(kForehead);
    EXPECT_EQ(studio.colourAt(kForehead), kWhite);
    EXPECT_EQ(studio.colourAt(kForehead + Vec2{50, 0}), kPink);

    studio.tap(swatch(2));
    studio.dab(kForehead);
    EXPECT_EQ(studio.colourAt(kForehead), kPink);
}

TEST(ColouringCanvas, NothingIsPaintedWithoutAColourOrByAMoveThatEndsOffThePage) {
    Studio studio;
    studio.openCanvas(0);
    studio.tap("B1_size.png");  // within the first half second
    studio.wait(0.6);
    studio.tap(swatch(12));  // before it has popped in
    studio.dab(kForehead);
    // Each also holds for an empty list; what it rules out is any sound from the early taps or the
    // dab.
    EXPECT_THAT(studio.sounds(), testing::Each("popup_open.mp3"));

    studio.tap(swatch(2));
    // The page's box begins at x = 64, so this move ends outside it, and even its start on the
    // forehead must stay white.
    studio.swipe(kForehead, {20, kForehead.y});
    EXPECT_EQ(studio.colourAt(kForehead), kWhite);
}

TEST(ColouringCanvas, AFingerFromFarAwayPaintsNoFurtherThanThePageAndTheCanvasGoesOn) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        Vec2 from;
        // Finite distances are cut to the page, while infinity and NaN paint nothing. The square
        // of 1e30 overflows a float and that of 1e9 does not, so the two finite rows try different
        // arithmetic.
        bool paints;  ///< the stroke back toward it, from the forehead to the page's edge
    } kFingers[] = {{{-1e30f, kForehead.y}, true},
                    {{-1e9f, kForehead.y}, true},
                    {{-kInfinity, kForehead.y}, false},
                    {{kForehead.x, std::nanf("")}, false}};
    for (const auto& [from, paints] : kFingers) {
        SCOPED_TRACE(testing::PrintToString(from));
        Studio studio;
        studio.openCanvas();
        studio.tap(swatch(2));
        studio.down(from);
        studio.move(kForehead);
        studio.up();
        const Image image = studio.pixels();
        for (float x = -60; x <= 0; x += 10) EXPECT_EQ(pixelAt(image, kForehead + Vec2{x, 0}) == kPink, paints) << x;
        EXPECT_EQ(pixelAt(image, kForehead + Vec2{20, 0}), kWhite);

        // A stroke that was refused or cut short must not stop the next one from painting.
        studio.dab(kForehead + Vec2{40, 0});
        EXPECT_EQ(studio.colourAt(kForehead + Vec2{40, 0}), kPink);
    }
}

TEST(ColouringCanvas, ThePaintingSurvivesPopUpsAndScribblingCostsNoMemory) {
    Studio studio;
    studio.openCanvas();
    studio.tap(swatch(2));
    studio.dab(kForehead);
    studio.wait(1);
    studio.pixels();
    // Measured after a dab and a drawn picture, so that whatever the first stroke allocates is
    // already counted.
    const Stats before = studio.stats();
    studio.takeEvents();

    studio.down(kForehead);
    studio.rubAt(kForehead, 2 * Session::kFramesPerSecond);
    studio.up();
    studio.pixels();
    // Two seconds of rubbing give three sounds, not one for each move.
    EXPECT_THAT(studio.sounds(), ElementsAre("paint_sound.mp3", "paint_sound.mp3", "paint_sound.mp3"));
    EXPECT_EQ(studio.stats().textureBytes, before.textureBytes);
    EXPECT_EQ(studio.stats().nodes, before.nodes);

    for (const char* button : {"level.png", "QZ_New_game_icon.png"}) {
        studio.tapAndWait(button, 1);
        // The pop-up stands on top of the canvas scene, which must still hold its paint once the
        // depth is back to 1.
        ASSERT_EQ(director().depth(), 2);
        studio.playUntil([] { return director().depth() == 1; });
        studio.up();
        EXPECT_EQ(studio.colourAt(kForehead), kPink);
    }
}

}  // namespace
}  // namespace drive
