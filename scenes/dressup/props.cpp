/*
 * Builds the dressing room and hands back pointers to its sprites, which the view's other methods
 * then move, show and hide. What is not yet in play starts beside its place, at scale 0 or hidden.
 */
#include "scenes/dressup/props.h"

#include "scenes/common/locks.h"

namespace game::dressup {
namespace {

constexpr float kButtonsX[] = {75, 200, 325, 450, 575, 700};
constexpr Vec2 kShelves[] = {{655, 740}, {655, 615}, {655, 490}, {655, 365}, {655, 240}};

// Scale 0 keeps isOffered() false until showPage() pops the thumbnail in, which also replaces this
// first image. Items 1 and 6 both land on shelf 0, at y 740.
Choice addChoice(Node* layer, int item) {
    const std::string image = thumbnailImage(kCategories.front(), item);
    Sprite* thumbnail = place(layer, {.image = image, .at = kShelves[shelfOf(item)], .scale = 0});
    return {item, thumbnail, lockBadge(thumbnail, {70, 25}, 0.8f)};
}

}  // namespace

Props buildProps(Node* layer) {
    Props props{};
    props.background = place(layer, {"dressup_bg_M.png", kScreenCentre});
    place(layer, {"pig_shadow_M.png", {305, 182}});
    props.mother = addMother(layer);

    for (const Category& category : kCategories) {
        const int index = category.number - 1;
        props.categoryButtons[index] = place(
            layer, {numbered("MainButtone_%d_M.png", category.number), Vec2{kButtonsX[index], 65} + kButtonsParked});
    }
    // This starts at x 1160; chooseCategory() takes an x above 1000 to mean still parked, and
    // slides it back to 660.
    props.panel = place(layer, {"penal_M.png", Vec2{660, 495} + kPanelParked});
    props.downArrow = place(layer, {.image = "down_M.png", .at = {660, 160}, .hidden = true});
    props.upArrow = place(layer, {.image = "up_M.png", .at = {660, 827}, .hidden = true});
    for (int item = 1; item <= kItemCount; ++item) props.choices[item - 1] = addChoice(layer, item);

    props.trails = layer->add<Node>();
    props.flyingCopy = place(layer, {"Default_6_7_M.png", kFarAway});
    props.doneButton = place(layer, {"done.png", {660500, 495}});
    return props;
}

}  // namespace game::dressup
