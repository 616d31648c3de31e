#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Pixels with premultiplied alpha, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Colour* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

/// Where a picture has ink, in its own space (y up), so that its clear parts need not be drawn.
struct Coverage {
    Rect bounds;
    std::vector<Rect> patches;  ///< the ink more closely, in boxes that do not overlap
    /// The ink in small cells, however small the picture: for telling how near a point comes to what is drawn.
    std::vector<Rect> closeInk;
    /// The ink that is seen, to the pixel, in runs along its rows: for telling how near a finger comes to it.
    std::vector<Rect> seenInk;
    bool opaque = false;              ///< no pixel lets anything through
    std::optional<Colour> flat = {};  ///< the colour of every pixel, if they are all alike

    static Coverage of(const Image& image);
};

}  // namespace engine
