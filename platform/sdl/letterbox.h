#pragma once

#include "engine/geometry.h"

namespace platform {

/// The largest 3:4 frame in the middle of a window, on whole pixels.
inline engine::Rect letterbox(engine::Size window) {
    const float height = std::min(window.height, std::round(window.width * 4 / 3));
    const float width = std::min(window.width, std::round(height * 3 / 4));
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

}  // namespace platform
