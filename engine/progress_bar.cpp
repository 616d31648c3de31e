/*
 * Draws only the share of its picture that the percentage uncovers, cut from the side where
 * filling starts.
 */
#include "engine/progress_bar.h"

#include "engine/draw_list.h"

namespace engine {

void ProgressBar::draw(DrawList& list, const Transform& toScreen) {
    Rect filled = ownBox();
    const bool across = fills_ == Fills::rightwards || fills_ == Fills::leftwards;
    (across ? filled.width : filled.height) *= percent_ / 100;
    // At 25 percent, a picture 200 wide shows x from 150 to 200.
    if (fills_ == Fills::leftwards) filled.x = size().width - filled.width;
    if (fills_ == Fills::downwards) filled.y = size().height - filled.height;
    list.addPicture(texture(), toScreen, tint(), filled);
}

}  // namespace engine
