#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw_list.h"
#include "engine/image.h"

namespace platform {

/// The real renderer, drawing into memory: it needs no display. It may be made at any time, and outlives every
/// texture that it has drawn, and so the Engine.
class Offscreen {
public:
    /// Throws std::runtime_error, with one sentence, when there is no GL.
    explicit Offscreen(engine::Size frame);
    ~Offscreen();

    /// Returns once the GL work is finished.
    void draw(const engine::DrawList& list);
    /// The yardstick for a frame's cost: a clear and one blended, textured quad over the whole frame, finished.
    void drawFloor();

    /// What was drawn last.
    engine::Image pixels();
    bool savePng(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
