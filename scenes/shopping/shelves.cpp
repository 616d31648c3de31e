/*
 * Builds the pages of goods as layers side by side and slides them on request. The table of goods
 * decides what stands on which page, and each good's sprite is also kept by its number for the
 * shop to find. A turn only starts the layers moving; the things on them follow through
 * carryGoods(), which reads the layers' positions and so has to run every frame.
 */
#include "scenes/shopping/shelves.h"

namespace game::shopping {
namespace {

constexpr float kWaitingX = 768;
constexpr float kTurnedAwayX = 770;

constexpr int kClothesPage = 3;
constexpr Placement kDecorations[] = {{"01-other-obb.png", {266, 494}}, {"02-other-obb.png", {289, 491}}};
constexpr Placement kRails[] = {
    {"hanger_1.png", {402, 705}},
    {"hanger_2.png", {403, 558}},
    {"hanger_3.png", {404, 416}},
};

Action slideTo(float x) {
    return easeBackOut(moveTo(Shelves::kTurnSeconds, {x, 0}));
}

}  // namespace

Sprite* Shelves::Page::addRider(const Placement& row) {
    return riders.emplace_back(Rider{place(layer, row), row.at}).sprite;
}

void Shelves::build(Node* scene) {
    for (int number = 1; number <= kPages; ++number) {
        Page& page = pageNumbered(number);
        page.layer = scene->add<Layer>();
        page.layer->setPosition({number == current ? 0 : kWaitingX, 0});
        place(page.layer, {"self.png", kScreenCentre});
        if (number == kClothesPage) {
            for (const Placement& rail : kRails) place(page.layer, rail);
        } else {
            // There are decorations for pages 1 and 2 only, at indexes 0 and 1; page 3 has rails
            // instead, which are no riders and move just with their layer.
            page.addRider(kDecorations[number - 1]);
        }
        stock(number);
    }
    carryGoods();
}

void Shelves::stock(int number) {
    Page& page = pageNumbered(number);
    for (int n = 1; n <= kGoodsCount; ++n) {
        if (good(n).page == number) page.addRider({numbered("Price_%d.png", n), good(n).tagAt});
    }
    const int z = number == kClothesPage ? 2 : 0;
    for (int n = 1; n <= kGoodsCount; ++n) {
        if (good(n).page != number) continue;
        items.at(static_cast<std::size_t>(n - 1)) = page.addRider({numbered("Shelf_%d.png", n), good(n).at, z});
    }
}

void Shelves::turnTo(int number) {
    // Earlier pages lie to the left and later ones to the right. This holds only for turns to a
    // neighbour: going from 1 straight to 3 would leave page 2 on the right.
    pageNumbered(current).layer->run(slideTo(number > current ? -kTurnedAwayX : kTurnedAwayX));
    pageNumbered(number).layer->run(slideTo(0));
    current = number;
}

void Shelves::carryGoods() {
    for (Page& page : pages) {
        // The page in view is left alone from the frame after it arrives, so that its goods can be dragged.
        const float x = page.layer->position().x;
        if (x == 0 && page.carriedTo == 0) continue;
        page.carriedTo = x;
        // Counted from the rider's own place, so nothing adds up over the frames. With the layer
        // at -100, a rider stands 100 left of its place in the layer and 200 left on the screen.
        for (const Rider& rider : page.riders) rider.sprite->setPosition(rider.at + Vec2{x, 0});
    }
}

}  // namespace game::shopping
