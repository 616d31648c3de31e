/*
 * Picks the next touch on the shopping screen: a wanted item already in hand goes to the bag,
 * otherwise the script turns pages towards the nearest wanted item and presses it.
 */
#include <cstdlib>

#include "scenes/shopping/shopping_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {

using game::shopping::Entry;
using game::shopping::good;

Intent playShopping(const Layer& screen) {
    const auto& view = dynamic_cast<const game::Shopping_View&>(screen);
    const auto pagesAway = [&](const Entry* entry) { return std::abs(good(entry->item).page - view.shop().page()); };

    const Entry* nearest = nullptr;
    for (const Entry& entry : view.shoppingList()) {
        if (!entry.wanted) continue;
        if (entry.item == view.heldItem()) return carryTo(boxOf(view.bag()).centre());
        if (!nearest || pagesAway(&entry) < pagesAway(nearest)) nearest = &entry;
    }
    // A held item that is not wanted gets no new press.
    if (!nearest || view.heldItem() != 0) return wait();
    if (pagesAway(nearest) > 0) return press(view.arrowTowards(good(nearest->item).page));
    return press(view.shop().item(nearest->item));
}

}  // namespace drive
