/*
 * Plays the shopping level with simulated touches and waits, then compares the sounds, the places
 * of the goods and the money left with what is expected. A fixture test first opens a game from a
 * seed; where it depends on the shopping list, it fixes the seed or tries seeds until the list
 * suits it. Sprites and list entries are read from the running game through view(), so a pointer
 * or reference taken before another open() belongs to a game that is gone. The money is the global
 * game::Total_amount, which a purchase lowers from 1000.
 */
#include <set>

#include "scenes/shopping/shopping_view.h"
#include "tests/support/hints.h"
#include "tests/support/level_checks.h"
#include "tests/support/play.h"

namespace drive {
namespace {

using game::shopping::Entry;
using game::shopping::good;
using game::shopping::kGoodsCount;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// With its middle here a good reaches into the bag's opening: y grows upwards, and 245 is 14 px
// below the opening's top edge at 259.
constexpr Vec2 kBag{445, 245};
constexpr Vec2 kNextArrow{675, 165};
constexpr Vec2 kPreviousArrow{267, 165};

class Shopping : public testing::Test {
protected:
    const game::Shopping_View& view() const { return play->screen<game::Shopping_View>(); }
    const Entry& entry(std::size_t index) const { return view().shoppingList().at(index); }
    Vec2 placeOf(int item) const { return view().shop().item(item)->screenBox().centre(); }

    void open(unsigned seed, double seconds) {
        // The old game is destroyed before the next is built, so two games do not share
        // Total_amount.
        play.reset();
        Options options;
        options.seed = seed;
        play.emplace(2, options);
        play->wait(seconds);
        play->takeEvents();
    }

    /// Opens the shop afresh until these entries of its list are all on the first page.
    void openWithFirstPageHolding(const std::vector<std::size_t>& entries) {
        // Each try runs the level for 1.1 s, so a test gets a game of that age and adds its own
        // waits: 3 more make 4.1 s. FAIL() ends this helper but not the test that called it.
        for (unsigned seed = 1; seed < 200; ++seed) {
            open(seed, 1.1);
            if (std::ranges::all_of(entries, [&](std::size_t i) { return good(entry(i).item).page == 1; })) return;
        }
        FAIL() << "no such list";
    }

    void carryToBag(int item) {
        play->down(placeOf(item));
        play->move(kBag);
        play->up();
    }

    std::vector<Vec2> iconsOnPanel() const {
        std::vector<Vec2> places;
        for (const Entry& line : view().shoppingList()) {
            if (line.wanted) places.push_back(line.icon->position());
        }
        return places;
    }

    // A missing icon, one still flying or two in the same slot fails this. The order is left open,
    // as a refill may land in any slot that was freed.
    void expectFullPanel() const {
        EXPECT_THAT(iconsOnPanel(),
                    UnorderedElementsAre(Vec2{196, 50}, Vec2{292, 50}, Vec2{392, 50}, Vec2{494, 50}, Vec2{593, 50}));
    }

    std::optional<Play> play;
};

/// With every praise clip as "praise", and without the clicks, whose number depends on the list.
Names story(const Names& sounds) {
    const std::set<std::string> praise{"excellent.mp3", "you_have_got_skills.mp3", "you_are_very_telented.mp3",
                                       "great.mp3", "perfect.mp3"};
    Names told;
    for (const std::string& sound : sounds) {
        // For example, a click, great.mp3 and win.mp3 become "praise" and win.mp3. The other names
        // keep their extension.
        if (sound != "button_press.mp3") told.push_back(praise.contains(sound) ? "praise" : sound);
    }
    return told;
}

TEST(ShoppingLevel, PlaysThrough) {
    expectPlaysThrough(2);
}

TEST(ShoppingLevel, SurvivesToddlers) {
    expectSurvivesToddlers(2);
}

TEST_F(Shopping, SoundsAndChargesForFifteenDifferentThings) {
    open(1, 0);
    // Five icons fly onto the panel at the start, and each of the first ten purchases brings in
    // another, which uses up the fifteen entries: the last five purchases have no whoosh.
    Names expected(5, "whoosh.mp3");
    for (int purchase = 1; purchase <= 15; ++purchase) {
        play->playUntil([before = game::Total_amount] { return game::Total_amount < before; });
        play->wait(0.6);  // purchases in quick succession would share their praise
        expected.emplace_back("magic_jump_pum.mp3");
        if (purchase <= 10) expected.emplace_back("whoosh.mp3");
        if (purchase == 15) expected.emplace_back("win.mp3");
        expected.emplace_back("praise");
    }
    EXPECT_EQ(story(play->sounds()), expected);

    int spent = 0;
    int gone = 0;
    for (int item = 1; item <= kGoodsCount; ++item) {
        if (view().shop().item(item)->isVisible()) continue;
        spent += good(item).price;
        ++gone;
    }
    EXPECT_EQ(gone, 15);
    EXPECT_EQ(game::Total_amount, 1000 - spent);
}

TEST_F(Shopping, TurnsOnePageAtATimeAndStopsAtTheEnds) {
    open(1, 4);
    play->tap(kPreviousArrow);
    EXPECT_THAT(play->sounds(), IsEmpty());

    play->tap(kNextArrow);
    play->wait(0.5);
    // The first turn is still under way after 0.5 s, so this tap and the next must be ignored: one
    // click is heard, and 0.6 s later the page has turned once.
    play->tap(kNextArrow);
    play->tap("level.png");
    play->wait(0.6);
    EXPECT_THAT(play->sounds(), ElementsAre("button_press.mp3"));
    EXPECT_EQ(placeOf(13), good(13).at);

    // From page 2 the first tap leads to page 3, the last, and the second must leave it there.
    for (int tap = 0; tap < 2; ++tap) {
        play->tap(kNextArrow);
        play->wait(1.1);
    }
    EXPECT_EQ(view().shop().page(), 3);
    EXPECT_EQ(placeOf(34), good(34).at);
}

TEST_F(Shopping, OnlyThePageInViewCanBeHitAndItsBoxesDoNotOverlap) {
    open(1, 4);
    // The arrows lead through pages 2, 3, 2 and 1, so the turns are checked in both directions.
    for (const Vec2 arrow : {kNextArrow, kNextArrow, kPreviousArrow, kPreviousArrow}) {
        play->tap(arrow);
        play->wait(1.1);
        for (int item = 1; item <= kGoodsCount; ++item) {
            const Rect box = view().shop().item(item)->box();
            EXPECT_EQ(box.intersects({0, 0, 768, 1024}), good(item).page == view().shop().page()) << item;
            for (int other = 1; other < item; ++other) {
                if (good(other).page != good(item).page) continue;
                EXPECT_FALSE(view().shop().item(other)->overlaps(box)) << item << " and " << other;
            }
        }
    }
}

TEST_F(Shopping, WhatIsNotOnThePanelYetFliesBackFromTheBag) {
    openWithFirstPageHolding({5});
    const int item = entry(5).item;
    play->tap(placeOf(item));
    EXPECT_THAT(play->sounds(), IsEmpty()) << "nothing is picked in the first two seconds";

    play->wait(3);
    play->takeEvents();
    const Sprite* held = view().shop().item(item);
    play->down(placeOf(item));
    play->move(kBag);
    EXPECT_EQ(held->globalZ(), game::shopping::kCarriedOrder) << "carried behind the bag's front";
    play->up();
    // Another good is pressed straight after the release, while the first is on its way home. Both
    // picks click, and the first must still land in its place.
    play->tap(placeOf(item == 1 ? 2 : 1));
    play->wait(0.6);
    EXPECT_THAT(play->sounds(), ElementsAre("button_press.mp3", "button_press.mp3"));
    EXPECT_EQ(placeOf(item), good(item).at);
    EXPECT_EQ(held->globalZ(), 0);
    EXPECT_EQ(game::Total_amount, 1000);
}

TEST_F(Shopping, AGoodRidesFromWhereTheFingerTookItAndGoesInOnlyWhereItIsDrawnAtTheBagsMouth) {
    // The third entry of this list is the strawberry, drawn 30 px above the bottom edge of its picture, on the first
    // page. The finger takes it 20 px left of its middle.
    open(8, 3);
    const int strawberry = entry(2).item;
    ASSERT_EQ(strawberry, 5);
    const Vec2 grip{20, 0};
    play->down(placeOf(strawberry) - grip);
    // Its picture's box reaches into the bag's opening, whose top edge is at 259, but what is drawn of it is 20 px
    // above.
    play->move(Vec2{445, 259 + 20 + 30} - grip);
    EXPECT_EQ(placeOf(strawberry), (Vec2{445, 309})) << "it rides from where it was taken";
    EXPECT_EQ(game::Total_amount, 1000);
    // The finger's 20 px offset keeps the picture's middle at x 445. At y 309 the drawing ends at
    // 279, 20 px above the edge, and nothing is sold; at 294 it ends at 264, 5 px above, and it is
    // bought before the finger lifts.
    play->move(Vec2{445, 259 + 5 + 30} - grip);
    EXPECT_EQ(game::Total_amount, 1000 - good(strawberry).price) << "a fingertip from the opening";
}

TEST_F(Shopping, AGoodHeldOverTheBagsOpeningGoesInAtEitherEndOfIt) {
    // The grapes and the ice cream are narrow at the bottom. Each is held with its drawing just above the opening, at
    // its left and right eighths, either side of the handle, as the bag's front draws its rim.
    for (const int item : {8, 11}) {
        for (const float across : {0.125f, 0.875f}) {
            SCOPED_TRACE(testing::Message() << "item " << item << ", " << across << " across");
            for (unsigned seed = 1; seed < 200; ++seed) {
                open(seed, 4);
                if (std::ranges::any_of(view().shoppingList(),
                                        [&](const Entry& line) { return line.item == item && line.wanted; }))
                    break;
            }
            const Rect rim = drawnBox(play->node<Sprite>("bag-up.png"));
            const Sprite* held = view().shop().item(item);
            const Vec2 finger = placeOf(item);
            play->down(finger);
            const Rect drawn = drawnBox(*held);
            const Vec2 from{drawn.centre().x, drawn.y};
            const Vec2 over{rim.x + across * rim.width, rim.y + rim.height + 4};
            // Adding over - from to the finger's place brings the bottom middle of the drawing 4
            // px above the rim. It comes down in three moves, from 150 px higher.
            for (const float above : {150.0f, 75.0f, 0.0f}) play->move(finger + over - from + Vec2{0, above});
            EXPECT_EQ(game::Total_amount, 1000 - good(item).price);
            play->up();
        }
    }
}

TEST_F(Shopping, TwoQuickPurchasesEachGetARefill) {
    openWithFirstPageHolding({0, 1});
    play->wait(3);
    play->down(placeOf(entry(0).item));
    play->wait(0.6);
    play->move(kBag);
    play->up();
    carryToBag(entry(1).item);
    ASSERT_FALSE(entry(0).wanted || entry(1).wanted);
    play->wait(1.5);
    expectFullPanel();
}

TEST_F(Shopping, BuyingWhileTheIconFliesFreesItsSlot) {
    openWithFirstPageHolding({2});
    // About 2.1 s into the level goods can be picked, but this entry's icon has not yet settled on
    // the panel.
    play->wait(1);
    carryToBag(entry(2).item);
    ASSERT_LT(game::Total_amount, 1000);
    play->wait(2);
    expectFullPanel();
}

}  // namespace
}  // namespace drive
