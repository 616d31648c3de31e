/*
 * Draws frames in a hidden window on SDL's offscreen video driver and reads them back as an image
 * or a PNG. Every method works through Parts, which holds what GL needs. The drawing methods wait
 * for GL to finish, and pixels() reads what they left.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include <optional>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/renderer.h"

namespace platform {
namespace {

constexpr engine::GlAttributes kAttributes{8, 8, 8, 8, 24, 8, 0};

Subsystem startOffscreenVideo() {
    // Both hints take effect when the video subsystem starts, so they come before it. The override
    // also wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

engine::Image blankImage(engine::Size size, engine::Colour colour) {
    return {int(size.width), int(size.height), std::vector(std::size_t(size.width) * std::size_t(size.height), colour)};
}

}  // namespace

// The order of the members matters: the window needs video, and the renderer and texture need a GL
// context, even to delete what they own. Destruction runs in reverse.
struct Offscreen::Parts {
    explicit Parts(engine::Size frame) : size(frame) {}

    engine::Size size;
    Subsystem video = startOffscreenVideo();
    GlWindow window{"", size, SDL_WINDOW_HIDDEN, kAttributes};
    Renderer renderer;
    std::optional<GlTexture> floor;
};

Offscreen::Offscreen(engine::Size frame) : parts_(std::make_unique<Parts>(frame)) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const engine::DrawList& list) {
    parts_->renderer.draw(list, {0, 0, parts_->size.width, parts_->size.height}, parts_->size);
    glFinish();
}

void Offscreen::drawFloor() {
    if (!parts_->floor) parts_->floor.emplace(blankImage(parts_->size, {96, 64, 32, 128}));
    parts_->renderer.drawBackdrop(*parts_->floor, parts_->size);
    glFinish();
}

engine::Image Offscreen::pixels() {
    engine::Image image = blankImage(parts_->size, engine::kBlack);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    for (int y = 0; y < image.height / 2; ++y) {
        // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
        std::swap_ranges(image.row(y), image.row(y + 1), image.row(image.height - 1 - y));
    }
    return image;
}

bool Offscreen::savePng(const std::filesystem::path& file) {
    engine::Image image = pixels();
    // The surface borrows the image's pixels, so the image must live until the PNG is written.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                             image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
