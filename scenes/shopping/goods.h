#pragma once

#include <array>

#include "app/layout.h"

namespace game::shopping {

constexpr int kPages = 3;

struct Good {
    int page;
    int price;
    Vec2 at;  ///< in its page's space
    Vec2 tagAt;
};

/// Goods count from 1, as their pictures do. The tags in art/shopping/goods.py show the same prices.
// clang-format off
constexpr std::array<Good, 34> kGoods{{
    {1, 25, {368, 649}, {365, 589}},  // bananas
    {1, 15, {467, 650}, {463, 590}},  // apple
    {1, 30, {563, 649}, {559, 589}},  // cheese
    {1, 40, {658, 648}, {652, 589}},  // cake
    {1, 20, {407, 490}, {400, 448}},  // strawberry
    {1, 15, {494, 489}, {485, 448}},  // doughnut
    {1, 25, {577, 489}, {569, 447}},  // honey
    {1, 20, {660, 488}, {652, 448}},  // grapes
    {1, 25, {428, 373}, {425, 306}},  // milk
    {1, 35, {508, 371}, {503, 307}},  // pineapple
    {1, 30, {588, 374}, {583, 306}},  // ice cream
    {1, 25, {667, 374}, {663, 308}},  // carrot

    {2, 40, {439, 659}, {440, 589}},  // baby's bottle
    {2, 30, {512, 659}, {503, 589}},  // rattle
    {2, 45, {586, 655}, {577, 588}},  // rocket
    {2, 35, {658, 655}, {651, 588}},  // stacking rings
    {2, 50, {431, 497}, {424, 444}},  // duck
    {2, 55, {541, 495}, {530, 444}},  // teddy
    {2, 45, {652, 496}, {641, 445}},  // drum
    {2, 55, {446, 353}, {441, 308}},  // train
    {2, 50, {553, 359}, {547, 308}},  // boat
    {2, 60, {658, 360}, {658, 311}},  // pram

    {3, 20, {289, 655}, {286, 590}},  // T-shirt
    {3, 15, {406, 656}, {398, 591}},  // bib
    {3, 25, {516, 660}, {515, 589}},  // shorts
    {3, 20, {630, 662}, {631, 591}},  // tutu
    {3, 50, {271, 517}, {279, 448}},  // dress
    {3, 55, {401, 517}, {395, 448}},  // dungarees
    {3, 45, {526, 517}, {525, 446}},  // raincoat
    {3, 60, {652, 518}, {655, 448}},  // sleepsuit
    {3, 10, {292, 384}, {296, 310}},  // socks
    {3, 15, {415, 384}, {417, 310}},  // mittens
    {3, 20, {540, 384}, {548, 312}},  // hat
    {3, 20, {661, 386}, {668, 317}},  // boots
}};
// clang-format on

constexpr int kGoodsCount = static_cast<int>(kGoods.size());

constexpr const Good& good(int number) {
    return kGoods.at(static_cast<std::size_t>(number - 1));
}

}  // namespace game::shopping
