// The list: drawn by chance, shown five entries at a time, and put away when all is bought.

#include <algorithm>

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/common/feedback.h"
#include "scenes/shopping/shopping_view.h"

namespace game {

using namespace shopping;

namespace {

constexpr Vec2 kSlots[] = {{196, 50}, {292, 50}, {392, 50}, {494, 50}, {593, 50}};
constexpr Vec2 kBelowTheScreen{392, -235};

constexpr Burst kPaper{.effect = "paperparticle.plist"};

}  // namespace

// Draws fifteen different goods and parks their icons below the screen. Entries not yet drawn hold
// item 0, which no draw can equal, so the whole list can be searched each time. The redrawing ends
// only because the list is shorter than the 34 goods.
void Shopping_View::Random_Generate() {
    for (Entry& entry : list) {
        const auto isListed = [this](int item) { return std::ranges::count(list, item, &Entry::item) > 0; };
        int item = 0;
        do {
            item = chance().between(1, kGoodsCount);
        } while (isListed(item));

        entry.item = item;
        entry.icon = place(this, {.image = numbered("panel-Item-%d.png", item), .at = kBelowTheScreen, .z = 10});
        entry.icon->setGlobalZ(kIconsOrder);
    }
    schedule(&Shopping_View::Panel_Object_come, {.delay = 0.5f, .interval = 0.2f, .runs = std::ssize(kSlots)});
}

void Shopping_View::Panel_Object_come() {
    // Read before callNextEntry() moves the cursor on: the five runs use cursors 0 to 4, one for
    // each slot.
    const Vec2 slot = kSlots[cursor];
    callNextEntry(slot)->after(0.2f, easeBackOut(moveTo(1, slot)));
}

// Five entries are out before the first purchase, so purchases 1 to 10 each call one more into the
// freed slot. From the eleventh on the cursor stands at 15 and the slot stays empty.
void Shopping_View::New_Panel_Object(int purchase, Vec2 freedSlot) {
    if (purchase == kListLength) activityEnd();
    if (cursor < kListLength) callNextEntry(freedSlot)->run(easeBackOut(moveTo(0.5f, freedSlot)));
}

/// Returns the entry's icon, for the caller to send to the slot.
Sprite* Shopping_View::callNextEntry(Vec2 slot) {
    audio().play("whoosh.mp3");
    Entry& entry = list.at(static_cast<std::size_t>(cursor++));
    entry.wanted = true;
    entry.slot = slot;
    return entry.icon;
}

void Shopping_View::activityEnd() {
    audio().play("win.mp3");
    burst(this, kPaper, {384, 900});
    for (Sprite* arrow : {nextArrow, previousArrow}) arrow->run(easeBackOut(scaleTo(0.5f, 0)));
    panel->run(easeBackOut(moveTo(0.5f, {400, -50})));
    showNext({sequence(delay(0.5f), scaleTo(0.5f, 1)), sequence(delay(1), pulse(0.5f, 1.1f))});
}

}  // namespace game
