/*
 * Sets up the shop and turns its pages. The constructor places the scenery, shelves, purse, bag
 * and panel, then starts the timers that draw the list and keep the goods moving with their pages.
 * A touch first tries the arrows and then the goods, and a turn shuts out touches until the pages
 * have arrived.
 */
#include "scenes/shopping/shopping_view.h"

#include "engine/engine.h"
#include "engine/skeleton.h"

namespace game {

using namespace shopping;

namespace {

constexpr TopBarRules kTopBar{
    .nextLevel = 3,
    .buttons = {{TopButton::exit, {"level.png", {62, 960}}},
                {TopButton::moreGames, {"more-games.png", {156, 960}}},
                {TopButton::next, {.image = "next_level.png", .at = {356, 960}, .scale = {0, 1}}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {256, 960}}}},
};

// Enough for any list: the fifteen dearest goods cost 720 together.
constexpr int kBudget = 1000;

// An arrow's opacity is also what says whether it works.
constexpr int kLit = 255;
constexpr int kDimmed = 100;

void addMother(Node* scene) {
    auto* mother =
        place<Skeleton>(scene, {"shoping-view-character-2.json", {134, 84}}, "shoping-view-character-2.atlas");
    mother->setSkin("default");
    mother->addAnimation(0, "animation");
    mother->setTimeScale(0.3f);
}

}  // namespace

ScenePtr Shopping_View::createScene() {
    return Scene::of<Shopping_View>("Shopping_View");
}

Shopping_View::Shopping_View() : Activity("ShoppingView", kTopBar) {
    debounce = add<Node>();
    place(this, {"shoping-view-bg-2.png", kScreenCentre});
    addTopBar();
    nextArrow = place(this, {"self-next.png", {675, 165}});
    previousArrow = place(this, {"self-previous.png", {267, 165}});
    shelves.build(this);
    dimArrows();

    Total_amount = kBudget;
    place(this, {"purse.png", {400, 843}});
    moneyLabel = add<Label>(std::to_string(Total_amount), Font{"arial.ttf", 30});
    moneyLabel->setPosition({402, 857});

    addMother(this);
    bagBack = place(this, {"bag-back.png", {445, 237}});
    bagFront = place(this, {"bag-up.png", {446, 137}});
    panel = place(this, {"panel.png", {400, -50}});
    panel->run(easeBackOut(moveTo(1, {400, 50})));
    // Comes after shelves.build(), because each row of the toolbox takes its good's sprite from
    // the shelves.
    stockGoods();

    scheduleOnce(&Shopping_View::Random_Generate, 1);
    scheduleEvery(&Shopping_View::update_pos, 0);
    // canTake() refuses every good while this node has an action running, so nothing can be picked
    // in the first two seconds.
    debounce->run(delay(2));
}

void Shopping_View::onTouchesBegan(Vec2 point) {
    // A dimmed arrow does nothing, which keeps the page between 1 and 3; turnTo() would fail on a
    // page outside that range.
    if (nextArrow->contains(point) && nextArrow->opacity() == kLit) turnPage(+1);
    if (previousArrow->contains(point) && previousArrow->opacity() == kLit) turnPage(-1);
    goods.pickAt(point);
}

void Shopping_View::turnPage(int step) {
    audio().play("button_press.mp3");
    ignoreTouches();
    // Touches return after the same second that the slide takes, so no second turn begins while
    // the pages are moving.
    scheduleOnce(&Shopping_View::Touch_true, Shelves::kTurnSeconds);
    shelves.turnTo(shelves.page() + step);
    dimArrows();
}

void Shopping_View::dimArrows() {
    previousArrow->setOpacity(shelves.page() > 1 ? kLit : kDimmed);
    nextArrow->setOpacity(shelves.page() < kPages ? kLit : kDimmed);
}

void Shopping_View::update_pos() {
    shelves.carryGoods();
}

void Shopping_View::Touch_true() {
    listenForTouches();
}

}  // namespace game
