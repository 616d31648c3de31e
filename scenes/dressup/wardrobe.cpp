/*
 * Turns a category and an item number into image names and skeleton slots. Wearing is purely a
 * matter of slot alpha, so the skeleton itself holds the outfit.
 */
#include "scenes/dressup/wardrobe.h"

#include "app/layout.h"
#include "engine/engine.h"

namespace game::dressup {
namespace {

constexpr const char* kShownSlots[] = {"lag",        "body",       "face",       "eyeball",   "normal_lips",
                                       "eyeblink_1", "eyeblink_2", "eyeblink_3", "right_ear", "left_ear"};
constexpr const char* kHiddenSlots[] = {"open_lips", "sad_lips"};

/// Hides nothing: it traces what the skeleton has, for whoever fits a new one to the tables.
void HideAllSlot(const Skeleton* mother) {
    const SkeletonData& data = mother->data();
    for (const auto& [name, animation] : data.animations) log("DressupView", "Character_AnimationName-->" + name);
    for (const auto& slot : data.slots) log("DressupView", "Character->findSlot(\"" + slot.name + "\")->color.a=0;");
}

// Sets the resting face first, with the open and sad lips hidden, then dresses her in the
// firstWorn item of each category.
void ShowCharacterBodySlot(Skeleton* mother) {
    for (const char* slot : kShownSlots) mother->setSlotAlpha(slot, 1);
    for (const char* slot : kHiddenSlots) mother->setSlotAlpha(slot, 0);
    for (const Category& category : kCategories) wear(mother, category, category.firstWorn);
}

}  // namespace

// The zero is a fixed part of the name, not padding: item 10 of category 2 gives
// ThumbImage_2_010_M.png.
std::string thumbnailImage(const Category& category, int item) {
    return numbered("ThumbImage_%d", category.number) + numbered("_0%d_M.png", item);
}

std::string flyingImage(const Category& category, int item) {
    return numbered("Default_%d", category.number) + numbered("_%d_M.png", item);
}

Skeleton* addMother(Node* layer) {
    auto* mother = place<Skeleton>(layer, {"dressup_view.json", {310, 155}}, "dressup_view.atlas");
    mother->setTimeScale(0.4f);
    mother->setAnimation(0, "normal_animation");
    HideAllSlot(mother);
    ShowCharacterBodySlot(mother);
    return mother;
}

// Goes through all ten slots, so it needs no record of what was worn before. For category 1 and
// item 3, cap3 gets alpha 1 and the other caps 0; a number outside 1 to 10 would leave the
// category bare.
void wear(Skeleton* mother, const Category& category, int item) {
    for (int each = 1; each <= kItemCount; ++each) {
        mother->setSlotAlpha(numbered(category.slots, each), each == item ? 1 : 0);
    }
}

}  // namespace game::dressup
