#pragma once

#include <array>

#include "engine/sprite.h"
#include "scenes/dressup/wardrobe.h"

namespace game::dressup {

/// One item's place in the panel. It shows that item of whichever category is open.
struct Choice {
    int item;
    Sprite* thumbnail;
    Sprite* badge;

    /// Not while it is still popping in, nor on the other page.
    bool isOffered() const { return thumbnail->scale() == Scale{1}; }
    bool isLocked() const { return badge->isVisible(); }
};

/// All that stands in the dressing room, or waits beside it.
struct Props {
    Sprite* background;
    Skeleton* mother;
    std::array<Sprite*, kCategories.size()> categoryButtons;
    Sprite *panel, *downArrow, *upArrow;
    std::array<Choice, kItemCount> choices;
    Node* trails;  ///< keeps the sparkles behind the flying copy
    Sprite* flyingCopy;
    Sprite* doneButton;
};

/// How far from their places things wait for their turn.
constexpr Vec2 kButtonsParked{0, -500};
constexpr Vec2 kPanelParked{500, 0};
/// Where things go that are not in play.
constexpr Vec2 kFarAway{10000, 10000};

constexpr Vec2 kDoneButtonAt{533, 960};

/// Adds the props to the layer.
Props buildProps(Node* layer);

}  // namespace game::dressup
