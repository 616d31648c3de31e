#pragma once

#include <array>
#include <vector>

#include "engine/layer.h"
#include "scenes/shopping/goods.h"

namespace game::shopping {

/// The three pages of goods, which slide past one another. Pages and goods count from 1.
class Shelves {
public:
    static constexpr float kTurnSeconds = 1;

    void build(Node* scene);

    /// The page that is in view, or on its way there.
    int page() const { return current; }
    Sprite* item(int number) const { return items.at(static_cast<std::size_t>(number - 1)); }

    /// Slides to a neighbouring page.
    void turnTo(int number);
    /// Each frame: moves what is on a page by as much again as the page has moved, so that it races its shelves.
    void carryGoods();

private:
    struct Rider {
        Sprite* sprite;
        Vec2 at;
    };
    struct Page {
        Layer* layer = nullptr;
        std::vector<Rider> riders;
        float carriedTo = 0;

        Sprite* addRider(const Placement& row);
    };

    Page& pageNumbered(int number) { return pages.at(static_cast<std::size_t>(number - 1)); }
    void stock(int number);

    std::array<Page, kPages> pages;
    std::array<Sprite*, kGoodsCount> items{};
    int current = 1;
};

}  // namespace game::shopping
