/*
 * Builds the level buttons that several screens share, placing them by id or by play count and
 * reporting taps through the caller's handler. The counters are read first, since both the order
 * and the new tag depend on LevelValue.
 */
#include "shell/level_buttons.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "shell/levels.h"

namespace game {
namespace {

constexpr LevelButtonStyle kStripStyle{
    .image = "QZ_ExitLevel_%d.png", .newTagAt = {139, 156}, .newTagFrameSeconds = 0.2f};

void newTag(Node* button, const LevelButtonStyle& style, int id) {
    Sprite* tag = place(button, {.image = "NewTag_1.png", .at = style.newTagAt, .hidden = LevelValue[id] > 0});
    tag->run(forever(animate(frames("NewTag_%d.png", 1, 3), style.newTagFrameSeconds)));
}

}  // namespace

void addLevelButtons(Node* parent, const LevelButtonStyle& style, const LevelSlots& slots, SlotOrder order,
                     const LevelHandler& onChosen) {
    readPlayCounters();
    const auto byPlays = levelPlayOrder();
    for (int id = 1; id <= MaxLevel; ++id) {
        // Ids start at 1 and slots at 0. If byPlays begins 3, 1, then level 3 takes slot 0 and
        // level 1 takes slot 1.
        const auto slot = order == SlotOrder::byId ? id - 1 : std::ranges::find(byPlays, id) - byPlays.begin();
        auto* button =
            place<Button>(parent, {.image = numbered(style.image, id), .at = slots[slot], .scale = style.scale});
        // The handler is captured by copy, so the button does not depend on the caller's
        // reference.
        button->onClick = [onChosen, id] { onChosen(id); };
        newTag(button, style, id);
    }
}

void levelStrip(Node* parent, const LevelHandler& onChosen) {
    auto* strip = parent->add<ScrollView>(ScrollView::Axis::horizontal, Size{768, 250}, Size{1830, 220});
    arrange(strip, {.at = {384, 120}});

    LevelSlots slots;
    // The ninth button lands at 120 + 190 * 8 = 1640, inside the content width of 1830, which is
    // fixed and does not follow MaxLevel.
    for (int slot = 0; slot < MaxLevel; ++slot) slots[slot] = {120 + 190 * static_cast<float>(slot), 125};
    addLevelButtons(strip->content(), kStripStyle, slots, SlotOrder::leastPlayedFirst, onChosen);
}

}  // namespace game
