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
constexpr Rect kBagMouth{410, 237, 70, 15};
constexpr Vec2 kAboveTheBag{445, 265};

constexpr Burst kStars{.effect = "startBlink.plist", .z = 1000};

constexpr const char* kPraise[] = {
    "excellent.mp3", "you_have_got_skills.mp3", "you_are_very_telented.mp3", "great.mp3", "perfect.mp3",
};

Action bagWobble() {
    const auto lean = [](float height, float degrees) {
        return together(scaleTo(0.1f, {1, height}), rotateTo(0.1f, degrees));
    };
    return sequence(lean(1.1f, -2), lean(1.2f, 0), lean(1.1f, 2), lean(1, 0));
}

}  // namespace

void Shopping_View::pick(Vec2 point) {
    for (int number = 1; number <= kGoodsCount; ++number) {
        // Boxes are in their page's space, where the goods of the other pages lie beyond the screen's edges.
        Sprite* item = shelves.item(number);
        if (!item->contains(point) || !item->isVisible() || item->actionCount() > 0) continue;
        if (!tapLock(debounce, kPickPause)) return;

        selected = number;
        home = item->position();
        setCarrying(item, true);
        audio().play("button_press.mp3");
        return;
    }
}

void Shopping_View::onTouchesMoved(Vec2 point) {
    if (selected == 0) return;
    Sprite* item = shelves.item(selected);
    item->setPosition(point);
    if (!item->meets(kBagMouth) || Total_amount < good(selected).price) return;

    const auto entry = std::ranges::find(list, selected, &Entry::item);
    if (entry != list.end() && entry->wanted) buy(*entry);
}

void Shopping_View::onTouchesEnded(Vec2 /*point*/) {
    if (selected == 0) return;
    audio().play("button_press.mp3");
    Sprite* item = shelves.item(std::exchange(selected, 0));
    item->run(easeBackOut(moveTo(0.5f, home)));
    setCarrying(item, false);
    debounce->stopActions();
    debounce->run(delay(kPickPause));
}

void Shopping_View::setCarrying(Sprite* item, bool carrying) {
    item->setGlobalZ(carrying ? kCarriedOrder : 0);
    bagFront->setGlobalZ(carrying ? kBagFrontOrder : 0);
    panel->setGlobalZ(carrying ? kPanelOrder : 0);
    for (const Entry& entry : list) entry.icon->setGlobalZ(carrying ? kIconsOrder : 0);
}

void Shopping_View::buy(Entry& entry) {
    audio().play("magic_jump_pum.mp3");
    Total_amount -= good(entry.item).price;
    moneyLabel->setText(std::to_string(Total_amount));
    entry.wanted = false;
    ++bought;
    selected = 0;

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
}

void Shopping_View::Sound() {
    praiseSound(kPraise);
}

}  // namespace game
