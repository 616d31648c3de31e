/*
 * Builds the nodes that the host shows over the game: a notice that pops up and shrinks away, and
 * labelled boxes kept in a map by their label.
 */
#include "platform/desktop/overlay.h"

#include <utility>

#include "app/layout.h"
#include "engine/draw_list.h"
#include "engine/label.h"

namespace desktop {
namespace {

using namespace game;

constexpr Placement kNotice{.image = "desktop_notice.png", .at = {384, 940}, .z = 1, .scale = 0.6f};
constexpr Vec2 kNoticeTextAt{330, 68};
constexpr Colour kNoticeInk{91, 58, 158};
constexpr float kNoticeSeconds = 2.2f;

constexpr Colour kBoxFill{226, 229, 236};
constexpr Colour kBoxInk{74, 82, 102};
constexpr float kBoxBorder = 2;

// Needs no picture of its own: it fills the screen twice through a scissor, and the label is a
// child node.
class Box final : public Node {
public:
    Box(const std::string& label, const Rect& box) {
        setSize({box.width, box.height});
        setPosition(box.centre());
        add<Label>(label, Font{"arial.ttf", 22}, kBoxInk)->setPosition({box.width / 2, box.height / 2});
    }

private:
    void draw(DrawList& list, const Transform& toScreen) override {
        const Rect edge = toScreen.apply(ownBox());
        const Vec2 border{kBoxBorder, kBoxBorder};
        list.state.scissor = edge;
        list.fillScreen(kBoxInk);
        // The second fill is inset by the border on each side, so an edge of 300 by 250 keeps a
        // rim of 2 around 296 by 246.
        list.state.scissor = Rect::between(Vec2{edge.x, edge.y} + border, Vec2{edge.right(), edge.top()} - border);
        list.fillScreen(kBoxFill);
        // Without this, what is drawn next would be clipped to the box.
        list.state.scissor.reset();
    }
};

}  // namespace

void Overlay::showNotice() {
    // A repeated call starts the notice afresh instead of stacking a second one.
    if (notice_) notice_->remove();
    notice_ = place(this, kNotice);
    notice_->add<Label>("This needs the phone app", Font{"GROBOLD.ttf", 32}, kNoticeInk)->setPosition(kNoticeTextAt);
    notice_->run(sequence(easeBackOut(scaleTo(0.25f, 1)), delay(kNoticeSeconds), scaleTo(0.12f, 0), hide()));
}

void Overlay::showBox(const std::string& label, const Rect& box) {
    // A new label starts out as null in the map, so there is no old box to remove.
    Node* old = std::exchange(boxes_[label], box.isEmpty() ? nullptr : add<Box>(label, box));
    if (old) old->remove();
}

}  // namespace desktop
