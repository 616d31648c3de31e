#include "platform/sdl/file_assets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string_view>
#include <utility>

#include "engine/draw_list.h"
#include "platform/sdl/formats.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/mp3.h"
#include "platform/sdl/read_file.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

// Every PNG starts with these bytes, then its width and height, and ends with the others.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr Uint32 kLongestSide = 8192;

using Stream = Owned<SDL_RWops, SDL_RWclose>;

bool readsAs(SDL_RWops* stream, std::string_view expected) {
    std::string bytes(expected.size(), '\0');
    return SDL_RWread(stream, bytes.data(), bytes.size(), 1) == 1 && bytes == expected;
}

/// Whether a PNG's chunks, each its length, its type, its data and a check, lead from its start to its end chunk at the
/// file's end. One cut short falls off the end or lands inside a chunk, even when its last bytes are there.
bool chunksReachTheEnd(SDL_RWops* png) {
    const Sint64 size = SDL_RWsize(png);
    const std::string_view endChunk = kPngEnd.substr(0, 8);
    for (Sint64 at = 8; at + Sint64(kPngEnd.size()) <= size;) {
        SDL_RWseek(png, at, RW_SEEK_SET);
        const Sint64 length = SDL_ReadBE32(png);
        SDL_RWseek(png, at, RW_SEEK_SET);
        if (readsAs(png, endChunk)) return at + Sint64(kPngEnd.size()) == size;
        at += 12 + length;
    }
    return false;
}

/// Whether every table that a font lists lies within its file. One that was cut short would open, with blank letters.
bool isWholeFont(const std::filesystem::path& file) {
    const Stream font(SDL_RWFromFile(file.c_str(), "rb"));
    if (!font) return false;
    const Sint64 size = SDL_RWsize(font.get());
    SDL_RWseek(font.get(), 4, RW_SEEK_SET);
    const int tables = SDL_ReadBE16(font.get());
    for (int table = 0; table < tables; ++table) {
        // After a header of 12 bytes, each has 16: a tag, a checksum, its start and its length.
        SDL_RWseek(font.get(), 12 + 16 * table + 8, RW_SEEK_SET);
        const Sint64 start = SDL_ReadBE32(font.get());
        if (start + SDL_ReadBE32(font.get()) > size) return false;
    }
    return true;
}

std::optional<engine::Image> premultiplied(Surface surface) {
    // A palette, or a colour that stands for clear, needs a whole surface to be converted. Any other picture is
    // converted straight into the image, with no copy between.
    if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const Uint32 format = surface->format->format;
    engine::Image image{surface->w, surface->h, std::vector<engine::Colour>(std::size_t(surface->w) * surface->h)};
    if (SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          image.pixels.data(), surface->w * int(sizeof(engine::Colour))) != 0) {
        return std::nullopt;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(format)) return image;  // opaque throughout
    for (engine::Colour& pixel : image.pixels) {
        if (pixel.alpha != 255) pixel = pixel.alpha == 0 ? engine::Colour{0, 0, 0, 0} : engine::premultiply(pixel);
    }
    return image;
}

auto parseOnce(auto& parsed, const std::filesystem::path& file, auto parse) {
    const auto [entry, isNew] = parsed.try_emplace(file);
    if (isNew) entry->second = parse(readFile(file));
    return entry->second;
}

}  // namespace

class FileAssets::Fonts {
public:
    Fonts() { TTF_Init(); }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        open_.clear();
        TTF_Quit();
    }

    /// Null when the file is no font.
    TTF_Font* get(const std::filesystem::path& file, float size) {
        const int pixels = int(std::lround(size));
        const auto [entry, isNew] = open_.try_emplace({file, pixels});
        if (isNew && isWholeFont(file)) entry->second.reset(TTF_OpenFont(file.c_str(), pixels));
        return entry->second.get();
    }

private:
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> open_;
};

FileAssets::FileAssets(std::filesystem::path folder) : folder_(std::move(folder)), fonts_(std::make_unique<Fonts>()) {}

FileAssets::~FileAssets() = default;

std::optional<engine::Size> FileAssets::imageSize(const std::string& file) {
    const Stream png(SDL_RWFromFile((folder_ / file).c_str(), "rb"));
    if (!png || !readsAs(png.get(), kPngStart)) return std::nullopt;
    const Uint32 width = SDL_ReadBE32(png.get());
    const Uint32 height = SDL_ReadBE32(png.get());
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;

    SDL_RWseek(png.get(), -Sint64(kPngEnd.size()), RW_SEEK_END);
    if (!readsAs(png.get(), kPngEnd) || !chunksReachTheEnd(png.get())) return std::nullopt;
    return engine::Size{float(width), float(height)};
}

std::optional<engine::Image> FileAssets::image(const std::string& file) {
    if (!imageSize(file)) return std::nullopt;
    return premultiplied(Surface(IMG_Load((folder_ / file).c_str())));
}

std::optional<engine::Size> FileAssets::textSize(const engine::Font& font, const std::string& text) {
    TTF_Font* face = fonts_->get(folder_ / font.file, font.size);
    int width = 0;
    int height = 0;
    if (!face || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) return std::nullopt;
    return engine::Size{float(width), float(height)};
}

std::optional<engine::Image> FileAssets::textImage(const engine::Font& font, const std::string& text) {
    TTF_Font* face = fonts_->get(folder_ / font.file, font.size);
    if (!face) return std::nullopt;
    return premultiplied(Surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})));
}

std::optional<double> FileAssets::soundLength(const std::string& file) {
    return mp3Length(folder_ / file);
}

std::shared_ptr<const engine::ParticleSettings> FileAssets::particles(const std::string& file) {
    return parseOnce(particles_, folder_ / file, parseParticles);
}

std::shared_ptr<const engine::SkeletonData> FileAssets::skeleton(const std::string& file) {
    return parseOnce(skeletons_, folder_ / file, parseSkeleton);
}

std::shared_ptr<const engine::Atlas> FileAssets::atlas(const std::string& file) {
    return parseOnce(atlases_, folder_ / file, parseAtlas);
}

}  // namespace platform
