#pragma once

#include <array>

#include "engine/label.h"
#include "scenes/common/activity.h"
#include "scenes/common/toolbox.h"
#include "scenes/shopping/shelves.h"

namespace game {

namespace shopping {

constexpr int kListLength = 15;

// While an item is carried, it passes in front of the shop but behind these.
constexpr int kCarriedOrder = 1;
constexpr int kBagFrontOrder = 2;
constexpr int kPanelOrder = 3;
constexpr int kIconsOrder = 4;

/// One line of the shopping list.
struct Entry {
    int item = 0;
    Sprite* icon = nullptr;
    bool wanted = false;  ///< from when its icon sets off for the panel until it is bought
    Vec2 slot;            ///< its place on the panel
};

using List = std::array<Entry, kListLength>;

}  // namespace shopping

/// Level 2: fifteen things from a list are found on the shelves and dragged into the bag.
class Shopping_View final : public Activity {
public:
    static ScenePtr createScene();
    Shopping_View();

    const shopping::Shelves& shop() const { return shelves; }
    const shopping::List& shoppingList() const { return list; }
    /// The item under the finger, or 0.
    int heldItem() const { return selected; }
    const Sprite* arrowTowards(int page) const { return page > shelves.page() ? nextArrow : previousArrow; }
    const Sprite* bag() const { return bagBack; }

private:
    // shopping_view.cpp: the shop and its pages
    void onTouchesBegan(Vec2 point) override;
    void turnPage(int step);
    void dimArrows();
    void update_pos();
    void Touch_true();

    // list.cpp: the list on its panel, and the end
    void Random_Generate();
    void Panel_Object_come();
    void New_Panel_Object(int purchase, Vec2 freedSlot);
    Sprite* callNextEntry(Vec2 slot);
    void activityEnd();

    // buying.cpp: from the shelf to the bag
    void stockGoods();
    ToolRow<int> goodsRow(int number);
    bool canTake(const Sprite* item, Vec2 point) const;
    void takeOff(Sprite* item);
    void putBack(Sprite* item);
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void setCarrying(Sprite* item, bool carrying);
    bool fitsInTheBag(int number);
    Did buy(int number);
    void Sound();

    shopping::Shelves shelves;
    shopping::List list;
    int cursor = 0;  ///< how many entries have been sent to the panel
    int bought = 0;
    int selected = 0;  ///< the stage of the goods: each is waiting while it is 0
    Toolbox<int> goods{selected, {.click = "button_press.mp3"}};

    Node* debounce = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* previousArrow = nullptr;
    Label* moneyLabel = nullptr;
    Sprite* bagBack = nullptr;
    Sprite* bagFront = nullptr;
    Sprite* panel = nullptr;
};

}  // namespace game
