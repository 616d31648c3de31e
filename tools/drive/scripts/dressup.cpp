/*
 * Dresses by taking the categories in their order and choosing an item in the first that has none
 * applied, then presses Done when none is left. An open video pop-up is closed before anything
 * else, and locked input is waited out.
 */
#include "scenes/dressup/dressup_view.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

using namespace game::dressup;

/// The item that the player likes best in each category. Some lie on the second page.
constexpr int kFavourites[] = {1, 3, 2, 7, 2, 5};

Intent pressFavourite(const game::DressupView& scene, const Category& category) {
    const Props& props = scene.props();
    // Categories and items count from 1, the arrays from 0: category 4 has favourite 7, found at
    // choices[6].
    const Choice& favourite = props.choices[kFavourites[category.number - 1] - 1];
    // A locked favourite gives way to the first choice.
    const Choice& choice = favourite.isLocked() ? props.choices.front() : favourite;
    // An item on the other page is reached by its arrow first; a later call presses the thumbnail.
    if (pageOf(choice.item) == scene.openPage()) return choice.isOffered() ? press(choice.thumbnail) : wait();
    const Sprite* arrow = scene.openPage() == Page::first ? props.downArrow : props.upArrow;
    return arrow->isVisible() ? press(arrow) : wait();
}

}  // namespace

Intent playDressup(const Layer& screen) {
    const auto& scene = dynamic_cast<const game::DressupView&>(screen);
    if (scene.videoPopup().isOpen()) return press(scene.videoPopup().closeButton());
    if (scene.isInputLocked()) return wait();
    for (const Category& category : kCategories) {
        if (scene.isApplied(category)) continue;
        if (scene.openCategory() == &category) return pressFavourite(scene, category);
        return press(scene.props().categoryButtons[category.number - 1]);
    }
    return press(scene.props().doneButton);
}

}  // namespace drive
