// Taking an item from its shelf, and either dropping it into the bag or letting it fly back.

#include <algorithm>

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"
#include "scenes/shopping/shopping_view.h"

namespace game {

using namespace shopping;

namespace {

constexpr float kPickPause = 0.5f;
// The bag's opening, in its back's picture: as wide as its front's rim, from the rim up to the back's top edge.
constexpr Rect kBagOpening = Rect::between({15, 50}, {195, 76});
constexpr Vec2 kAboveTheBag{445, 265};
constexpr WayHome kBackToTheShelf{.sound = "button_press.mp3", .seconds = 0.5f, .ease = easeBackOut};

constexpr Burst kStars{.effect = "startBlink.plist", .z = 1000};

Action bagWobble() {
    const auto lean = [](float height, float degrees) {
        return together(scaleTo(0.1f, {1, height}), rotateTo(0.1f, degrees));
    };
    return sequence(lean(1.1f, -2), lean(1.2f, 0), lean(1.1f, 2), lean(1, 0));
}

}  // namespace

void Shopping_View::stockGoods() {
    std::vector<ToolRow<int>> rows;
    for (int number = 1; number <= kGoodsCount; ++number) rows.push_back(goodsRow(number));
    goods.stock(nullptr, std::move(rows));
}

/// Any good may be taken from its shelf, but only what the list wants goes into the bag. So the scene tests each good
/// itself: one that the list does not want, or the money does not pay for, stays in the hand over the bag.
ToolRow<int> Shopping_View::goodsRow(int number) {
    Sprite* item = shelves.item(number);
    return {.waiting = 0,
            .held = number,
            .done = 0,
            .tool = {.thumb = item, .inHand = item, .home = {}},
            .work = Contact{.check = [this, number](Vec2) { return fitsInTheBag(number); },
                            .reached = [this, number] { return buy(number); }},
            .use = {.way = kBackToTheShelf,
                    .picked = [this, item](Vec2) { takeOff(item); },
                    .letGo = [this, item] { putBack(item); },
                    .takenAt = [this, item](Vec2 point) { return canTake(item, point); },
                    // The shelf it was taken from, which a page still settling may have carried a little.
                    .homeFromPick = [item] { return item->position(); },
                    .ridesWhereTaken = true}};
}

bool Shopping_View::canTake(const Sprite* item, Vec2 point) const {
    // Boxes are in their page's space, where the goods of the other pages lie beyond the screen's edges.
    return item->contains(point) && item->isVisible() && item->actionCount() == 0 && debounce->actionCount() == 0;
}

/// Half a second passes after each pick and each release before the next pick.
void Shopping_View::takeOff(Sprite* item) {
    debounce->run(delay(kPickPause));
    setCarrying(item, true);
}

void Shopping_View::putBack(Sprite* item) {
    setCarrying(item, false);
    debounce->stopActions();
    debounce->run(delay(kPickPause));
}

void Shopping_View::onTouchesMoved(Vec2 point) {
    goods.carry(point);
}

void Shopping_View::onTouchesEnded(Vec2 /*point*/) {
    goods.letGo();
}

void Shopping_View::setCarrying(Sprite* item, bool carrying) {
    item->setGlobalZ(carrying ? kCarriedOrder : 0);
    bagFront->setGlobalZ(carrying ? kBagFrontOrder : 0);
    panel->setGlobalZ(carrying ? kPanelOrder : 0);
    for (const Entry& entry : list) entry.icon->setGlobalZ(carrying ? kIconsOrder : 0);
}

bool Shopping_View::fitsInTheBag(int number) {
    // The good goes in wherever any of its drawing is over the opening, across the whole of its width.
    if (!touchesTarget(shelves.item(number), {.allInk = true}, Target::spaceOf(bagBack, kBagOpening))) return false;
    if (Total_amount < good(number).price) return false;
    const auto entry = std::ranges::find(list, number, &Entry::item);
    return entry != list.end() && entry->wanted;
}

Did Shopping_View::buy(int number) {
    Entry& entry = *std::ranges::find(list, number, &Entry::item);
    audio().play("magic_jump_pum.mp3");
    Total_amount -= good(entry.item).price;
    moneyLabel->setText(std::to_string(Total_amount));
    entry.wanted = false;
    ++bought;

    Sprite* item = shelves.item(entry.item);
    item->setPosition(kAboveTheBag);
    item->run(sequence(jumpBy(0.3f, {0, 0}, 50, 1), easeBackOut(moveTo(0.2f, bagFront->position())), hide()));
    burst(this, kStars, {427, 236});
    bagFront->run(bagWobble());
    bagBack->run(bagWobble());
    entry.icon->after(0.5f, hide());

    // A quick child buys again within the half second, so each purchase has a timer of its own.
    scheduleOnce(numbered("refill %d", bought), 0.5f,
                 [this, purchase = bought, slot = entry.slot] { New_Panel_Object(purchase, slot); });
    scheduleOnce(&Shopping_View::Sound, 0.5f);
    return Did::done;
}

void Shopping_View::Sound() {
    praiseSound(Praise::shopping);
}

}  // namespace game
