/*
 * Plays level 4 through simulated taps and timed waits, then checks what is worn, shown, heard,
 * asked of the host and stored. Most tests start from a DressingRoom, which waits out the opening
 * and drops its events, so their event checks cover only what the test caused. Taps land on fixed
 * scene points, so the right page or pop-up must be up before one is sent. Most waits are part of
 * what is tested: many checks fall just before or just after an animation ends. The DressupLocks
 * and DressupOffer tests also feed in reward video events, which govern the badges and the pop-up.
 */
#include "scenes/dressup/dressup_view.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

using game::RewardEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The items sit in a column between the two arrows, from y 740 for the first down to y 240 for the
// fifth.
constexpr Vec2 kDownArrow{660, 160};
constexpr Vec2 kUpArrow{660, 827};
constexpr Vec2 kDone{533, 960};
constexpr Vec2 kWatch{384, 275};
constexpr Vec2 kClose{670, 690};

/// Level 4, once its buttons answer.
class DressingRoom : public Play {
public:
    // Buttons ignore taps for about the first three seconds, so 3.1 is the shortest round wait
    // that leaves the room usable.
    explicit DressingRoom(const Options& options = {}) : Play(4, options) {
        wait(3.1);
        takeEvents();
    }

    const game::DressupView& view() const { return screen<game::DressupView>(); }

    void tapAndWait(Vec2 point, double seconds) {
        tap(point);
        wait(seconds);
    }
    // Category buttons are 125 apart: category 1 is at x 75, category 6 at x 700. The default wait
    // outlasts the thumbnails' pop-in; a shorter one leaves the last of them unready for taps.
    void choose(int category, double seconds = 1.8) { tapAndWait({125.0f * category - 50, 65}, seconds); }
    // Five items fit a page, so items 1 and 6 share y 740 and items 5 and 10 share y 240. Turn the
    // page before asking for 6 to 10, or the tap picks the item five lower.
    void tapItem(int item, double seconds = 0.6) { tapAndWait({655, 740 - 125.0f * ((item - 1) % 5)}, seconds); }

    Names outfit() const {
        Names worn;
        for (const auto& [slot, alpha] : node<Skeleton>("dressup_view.json").slotAlphas()) {
            // A worn piece is a visible slot whose name ends in its item number, such as "cap3".
            // The eyeblink slots are left out by name, since they are not clothing.
            if (alpha > 0 && std::isdigit(slot.back()) && !slot.starts_with("eyeblink")) worn.push_back(slot);
        }
        return worn;
    }
    Names thumbnails() const {
        Names shown;
        for (const auto& choice : view().props().choices) {
            // Any scale above zero counts, so a thumbnail is listed as soon as it starts to grow,
            // before it can be tapped.
            if (choice.thumbnail->scale().x > 0) shown.push_back(choice.thumbnail->image());
        }
        return shown;
    }
    // Covers both pages in item order, whichever page is showing.
    std::vector<int> badgedItems() const {
        std::vector<int> items;
        for (const auto& choice : view().props().choices) {
            if (choice.badge->isVisible()) items.push_back(choice.item);
        }
        return items;
    }
    bool seesPopup() const { return sees("QZ_Watch_AD_For_Item.png"); }
    bool seesDimmer() const { return sees("BG_Black_Rilvo.png"); }
};

TEST(Dressup, PlaysThrough) {
    expectPlaysThrough(4);
}

TEST(Dressup, SurvivesToddlers) {
    expectSurvivesToddlers(4);
}

TEST(Dressup, SoundsItsStepsInOrder) {
    Play play(4);
    ASSERT_TRUE(play.player.play(120));
    Names story;
    for (const std::string& sound : play.sounds()) {
        // Only the extension is cut off, so "amazing.mp3" becomes "amazing". The match below is
        // exact: one extra, lost or swapped sound fails it.
        if (sound != "Entry_SFX.mp3") story.push_back(sound.substr(0, sound.rfind('.')));
    }
    // clang-format off
    EXPECT_THAT(story, ElementsAreArray({
        "woosh", "woosh", "woosh", "woosh", "woosh", "woosh",
        "button_touch", "starTouch", "panel_come", "starTouch", "QH_Tool_Complete", "amazing",
        "button_touch", "starTouch", "starTouch", "QH_Tool_Complete", "awesome",
        "button_touch", "starTouch", "starTouch", "QH_Tool_Complete", "perfect",
        "button_touch", "starTouch", "arrow_tap", "starTouch", "QH_Tool_Complete", "fantastic",
        "button_touch", "starTouch", "starTouch", "QH_Tool_Complete", "great",
        "button_touch", "starTouch", "starTouch", "QH_Tool_Complete", "welldone",
        "button_touch", "panel_come", "woosh", "woosh", "woosh", "woosh", "woosh", "woosh", "QN_Full_Screen", "cheer",
    }));
    // clang-format on
}

TEST(Dressup, AnswersOnlyAfterThreeSeconds) {
    Play play(4);
    play.wait(2.8);
    play.tap("MainButtone_1_M.png");
    EXPECT_EQ(play.screen<game::DressupView>().openCategory(), nullptr);
    play.wait(0.25);
    play.tap("MainButtone_1_M.png");
    EXPECT_NE(play.screen<game::DressupView>().openCategory(), nullptr);
}

TEST(Dressup, EveryItemReplacesOnlyItsOwnKind) {
    DressingRoom room;
    Names expected{"cap3", "Goggles7", "Jewelry7", "top_5", "Bottom_6", "Shoes7"};
    const Names slots{"cap", "Goggles", "Jewelry", "top_", "Bottom_", "Shoes"};
    for (int category = 1; category <= 6; ++category) {
        room.choose(category);
        for (int item = 1; item <= 10; ++item) {
            // Item 6 lies where item 1 was, so without the page turn the loop would wear item 1
            // again.
            if (item == 6) room.tapAndWait(kDownArrow, 1.8);
            room.tapItem(item, 0.3);
            ASSERT_THAT(room.outfit(), testing::UnorderedElementsAreArray(expected)) << "it is still in the air";
            room.wait(0.3);
            // Only this category's entry changes. Earlier ones keep their last pick, so "cap10" is
            // still expected while categories 2 to 6 are tried.
            expected[category - 1] = slots[category - 1] + std::to_string(item);
            ASSERT_THAT(room.outfit(), testing::UnorderedElementsAreArray(expected));
            // Categories are taken in order, so the first pick in the sixth is the moment each has
            // been picked from once.
            EXPECT_EQ(room.sees("done.png"), category == 6);
        }
    }
    EXPECT_THAT(room.names(Event::Kind::missing), IsEmpty());
}

TEST(Dressup, AnItemHasLandedBeforeTheNextTapCounts) {
    DressingRoom room;
    room.choose(1);
    // Pressed and released by hand instead of with a fixed wait, so that the next category is
    // tapped as soon as input unlocks. If the lock lifted before the cap landed, that tap could
    // lose it.
    room.down({655, 740});
    room.up();
    room.playUntil([&] { return !room.view().isInputLocked(); }, 1);
    room.choose(2);
    EXPECT_THAT(room.outfit(), UnorderedElementsAre("cap1", "Goggles7", "Jewelry7", "top_5", "Bottom_6", "Shoes7"));
}

TEST(Dressup, IgnoresAThumbnailThatIsStillPoppingIn) {
    DressingRoom room;
    room.choose(1, 1.45);
    // Proves the fifth thumbnail is already showing; otherwise the ignored tap might simply have
    // hit an empty place.
    ASSERT_THAT(room.thumbnails(), Contains("ThumbImage_1_05_M.png"));
    room.tapItem(5);
    EXPECT_THAT(room.outfit(), Contains("cap3"));
}

TEST(Dressup, PraiseKeepsItsOrderAndNeverTalksOverItself) {
    DressingRoom room;
    room.choose(1);
    Names praise;
    for (int round = 0; round < 11; ++round) {
        room.takeEvents();
        room.tapItem(1);
        praise.push_back(room.sounds().back());
        // This second pick comes while the praise still holds, so it gets only the completion
        // sound. It must not use up a word either: if it did, round 1 would give the third word,
        // "perfect", instead of the second.
        room.tapItem(2, 1.2);
        EXPECT_EQ(room.sounds().back(), "QH_Tool_Complete.mp3");
    }
    EXPECT_EQ(praise[1], "awesome.mp3");
    EXPECT_EQ(praise[9], "excellent.mp3");
    // Ten words make a full cycle, so the eleventh praise is the first word again.
    EXPECT_EQ(praise[10], "amazing.mp3");
}

TEST(Dressup, ACategoryChosenWhileAPageTurnsShowsOnlyItsFirstPage) {
    DressingRoom room;
    room.choose(1);
    room.tapAndWait(kDownArrow, 1.05);
    // The long wait gives anything left over from the interrupted page turn time to appear and
    // break the exact match below.
    room.choose(2, 3);
    EXPECT_THAT(room.thumbnails(),
                ElementsAre("ThumbImage_2_01_M.png", "ThumbImage_2_02_M.png", "ThumbImage_2_03_M.png",
                            "ThumbImage_2_04_M.png", "ThumbImage_2_05_M.png"));
    EXPECT_FALSE(room.sees("up_M.png"));

    room.tapAndWait(kDownArrow, 1.8);
    // The file names put a 0 before the item number whatever its length, hence 05 but 010.
    EXPECT_THAT(room.thumbnails(), Contains("ThumbImage_2_010_M.png"));
    room.tapAndWait(kUpArrow, 1.8);
    EXPECT_THAT(room.thumbnails(), Contains("ThumbImage_2_01_M.png"));
    EXPECT_TRUE(room.sees("down_M.png"));
}

TEST(Dressup, DoneClearsTheStageForGood) {
    DressingRoom room;
    room.playUntil([&] { return room.sees("done.png"); });
    // Done is tapped while thumbnails are still popping in, so the checks below also catch one
    // that finishes growing after the stage is cleared.
    room.choose(1, 1.25);
    room.tapAndWait(kDone, 1.9);
    EXPECT_FALSE(room.sees("dieat_next.png"));
    room.wait(0.2);
    EXPECT_EQ(room.centreOf("dieat_next.png"), Vec2(356, 960));
    for (const char* file : {"down_M.png", "done.png", "penal_M.png", "ThumbImage_1_05_M.png", "MainButtone_6_M.png"}) {
        EXPECT_FALSE(room.sees(file)) << file;
    }
}

TEST(DressupLocks, AVideoUnlocksOneCategoryForGood) {
    // Outlives both rooms. The first is destroyed before the second starts, so an unlock can reach
    // the second only through the saved files.
    const ScratchFolder saves;
    {
        DressingRoom room({.saveFolder = saves.path()});
        room.choose(4);
        room.reward(RewardEvent::loaded);
        EXPECT_THAT(room.badgedItems(), IsEmpty()) << "not until the next pick";
        room.choose(4);
        EXPECT_THAT(room.badgedItems(), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));

        // Items 1 and 2 carry no badge and can be worn at once; from 3 on, a tap opens the offer
        // and leaves the outfit alone.
        room.tapItem(3);
        EXPECT_TRUE(room.seesPopup() && room.seesDimmer());
        EXPECT_THAT(room.outfit(), Contains("top_5"));
        room.takeEvents();
        room.tapAndWait(kWatch, 0.4);
        EXPECT_THAT(room.sounds(), ElementsAre("button_touch123k.mp3"));
        EXPECT_THAT(room.hostCalls(), ElementsAre("RewardVideoAD"));
        EXPECT_FALSE(room.seesPopup() || room.seesDimmer());

        room.reward(RewardEvent::earned);
        EXPECT_THAT(room.names(Event::Kind::store), ElementsAre("Shirt"));
        // Unlike a loaded video, an earned reward updates the open category at once, and one video
        // clears all eight badges.
        EXPECT_THAT(room.badgedItems(), IsEmpty());
        room.tapItem(3);
        EXPECT_THAT(room.outfit(), Contains("top_3"));
    }
    DressingRoom restarted({.saveFolder = saves.path()});
    // Badges appear only once a video has loaded. Without this event the empty list below would
    // prove nothing about the save.
    restarted.reward(RewardEvent::loaded);
    restarted.choose(4);
    EXPECT_THAT(restarted.badgedItems(), IsEmpty());
    restarted.choose(5);
    EXPECT_THAT(restarted.badgedItems(), Contains(3));
}

/// With the pop-up open over the hats.
class DressupOffer : public testing::Test {
protected:
    DressupOffer() {
        // The video must load before the category is chosen, because badges are set on the pick;
        // only then does item 4 open the pop-up.
        room.reward(RewardEvent::loaded);
        room.choose(1);
        room.tapItem(4);
        room.takeEvents();
    }

    DressingRoom room;
};

TEST_F(DressupOffer, AVideoThatIsDeclinedOrFailsChangesNothing) {
    room.tapAndWait(kClose, 1.1);
    EXPECT_THAT(room.sounds(), ElementsAre("button_sound.mp3"));
    EXPECT_THAT(room.hostCalls(), IsEmpty());
    // No video was asked for, so this reward must store nothing. The store check further down
    // covers it too, as no events are dropped in between.
    room.reward(RewardEvent::earned);

    room.tapItem(4);
    room.tapAndWait(kWatch, 1.1);
    ASSERT_THAT(room.hostCalls(), ElementsAre("RewardVideoAD"));
    room.reward(RewardEvent::failedToLoad);
    room.reward(RewardEvent::loaded);
    EXPECT_THAT(room.names(Event::Kind::store), IsEmpty());
    EXPECT_THAT(room.badgedItems(), Contains(4));
}

TEST_F(DressupOffer, TheRewardGoesToTheCategoryThatIsOpenWhenItComes) {
    room.tapAndWait(kWatch, 0.4);
    // The offer was opened from category 1, but the reward is stored for category 3, the one open
    // when it arrives.
    room.choose(3);
    room.reward(RewardEvent::earned);
    EXPECT_THAT(room.names(Event::Kind::store), ElementsAre("NeackLess"));
}

TEST_F(DressupOffer, TheScenePlaysOnBehindItAndPraiseHoldsItsButtons) {
    room.tapItem(2);
    EXPECT_THAT(room.outfit(), Contains("cap2"));
    // Comes 0.6 seconds after the pick, while praise still blocks the pop-up's buttons, so it is
    // ignored. The next tap, about 2.2 seconds after the pick, works.
    room.tapAndWait(kClose, 1.6);
    EXPECT_TRUE(room.seesPopup());
    room.tapAndWait(kClose, 0.4);
    EXPECT_FALSE(room.seesPopup());
}

TEST_F(DressupOffer, ThePopupAndItsDimmerComeAndGoTogether) {
    // Asks for the offer again while it is already up. A single close must still remove both
    // pop-up and dimmer, with no second copy left behind.
    room.tapItem(5, 0);
    room.tapAndWait(kClose, 1.1);
    EXPECT_FALSE(room.seesPopup() || room.seesDimmer());

    room.tapItem(5);
    room.tap(kClose);
    // Reopens the offer while it is still closing. The position check below makes sure it came
    // back to its resting place and did not stop partway.
    room.tapItem(5, 1);
    EXPECT_TRUE(room.seesPopup() && room.seesDimmer());
    EXPECT_NEAR(room.centreOf("QZ_Watch_pop_close.png").y, kClose.y, 0.01);
}

}  // namespace
}  // namespace drive
