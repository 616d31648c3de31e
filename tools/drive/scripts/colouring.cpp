#include "scenes/colouring/color_view.h"
#include "scenes/colouring/page_chooser.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

constexpr int kFavouriteSwatch = 2;
constexpr float kScribbleReach = 280;  // short of the Next button, which overlaps a corner of the page

/// The first page is always free. The list is pulled down to it between two columns, where no page is.
constexpr Vec2 kPullFrom{260, 500};
constexpr Vec2 kPullTo{260, 60};

}  // namespace

Intent playPageChooser(const Layer& screen) {
    const auto& chooser = dynamic_cast<const game::ColorLevelScreenScroll&>(screen);
    if (chooser.videoPopup().isOpen()) return press(chooser.videoPopup().closeButton());
    const Vec2 firstPage = boxOf(chooser.pageButton(1)).centre();
    if (firstPage.y < kPullFrom.y) return press(firstPage);
    return chooser.pageList().isHeld() ? dropAt(kPullTo) : press(kPullFrom);
}

Intent playColouring(const Layer& screen) {
    const auto& canvas = dynamic_cast<const game::color_view&>(screen);
    if (canvas.paintsInColour()) return rub(boxOf(canvas.page()).centre(), kScribbleReach);
    const Rect crayon = boxOf(canvas.swatch(kFavouriteSwatch));
    return press(crayon.centre() + Vec2{0, crayon.height / 4});
}

}  // namespace drive
