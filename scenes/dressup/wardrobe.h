#pragma once

// What there is to wear, and the mother who wears it.

#include <array>

#include "app/shared_state.h"
#include "engine/skeleton.h"

namespace game::dressup {

/// A kind of clothes. Categories and their items both count from 1.
struct Category {
    int number;
    const char* slots;      ///< each item is a slot of the skeleton, worn while its alpha is 1
    const char* unlockKey;  ///< in the store
    Vec2 badgeAt;           ///< on a thumbnail
    Vec2 bodySpot;          ///< where an item flies to
    int firstWorn;
};

inline constexpr std::array<Category, 6> kCategories{{
    {1, "cap%d", "Cap", {80, 25}, {318, 851}, 3},
    {2, "Goggles%d", "Goggles", {80, 5}, {309, 651}, 7},
    {3, "Jewelry%d", "NeackLess", {80, 20}, {307, 369}, 7},
    {4, "top_%d", "Shirt", {80, 25}, {305, 340}, 5},
    {5, "Bottom_%d", "Pent", {80, 2}, {308, 238}, 6},
    {6, "Shoes%d", "Shoes", {80, 0}, {310, 184}, 7},
}};

constexpr int kItemCount = 10;
constexpr int kItemsPerPage = 5;

enum class Page { first = 0, second = 1 };

constexpr Page pageOf(int item) {
    return item <= kItemsPerPage ? Page::first : Page::second;
}

/// From 0 at the top of the panel. The two pages share the shelves.
constexpr int shelfOf(int item) {
    return (item - 1) % kItemsPerPage;
}

std::string thumbnailImage(const Category& category, int item);
std::string flyingImage(const Category& category, int item);

/// Adds the mother to the layer, in the outfit that she starts with.
Skeleton* addMother(Node* layer);
/// Puts one item on her, and takes off the rest of its category.
void wear(Skeleton* mother, const Category& category, int item);

}  // namespace game::dressup
