/*
 * Keeps one shared texture for each file and holds its pixels only while they are needed. A flush
 * decodes them if it must, hands them on and lets them go, and ageing drops an idle upload so that
 * the next flush decodes afresh. Painted textures stay out of that cycle, since their file could
 * not give back what was painted.
 */
#include "engine/texture.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

// Small pictures may idle for longer than a round of any looping animation. Large ones go soon, or a run of
// full-screen frames would pile up.
constexpr double kSmallIdleSeconds = 1.5;
constexpr double kLargeIdleSeconds = 0.3;
constexpr std::size_t kLargeBytes = 2'000'000;

std::size_t totalBytes = 0;

std::size_t bytesOf(Size size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Colour);
}

}  // namespace

Texture::Texture(std::string name, Size size, Decoder decoder)
    : name_(std::move(name)), size_(size), decoder_(std::move(decoder)) {
    totalBytes += bytesOf(size_);
}

Texture::~Texture() {
    totalBytes -= bytesOf(size_);
}

std::size_t Texture::liveBytes() {
    return totalBytes;
}

void Texture::decode() {
    // Marked before the attempt, so that a picture that fails to decode is not tried and reported
    // again at every call.
    if (!decoder_ || std::exchange(decoded_, true)) return;
    if (auto image = decoder_()) {
        image_ = std::move(*image);
        unsent_ = Rows{0, image_.height};
    } else {
        reportMissing(name_);
    }
}

const Coverage& Texture::coverage() {
    if (!coverage_) {
        decode();
        coverage_ = Coverage::of(image_);
    }
    return *coverage_;
}

void Texture::paint(Rows rows, const std::function<void(Image&)>& painter) {
    decode();
    painter(image_);
    // One span covers both, with whatever lies between: rows 0 to 10 and 40 to 50 go out as 0 to
    // 50.
    unsent_ = unsent_ ? Rows{std::min(unsent_->first, rows.first), std::max(unsent_->end, rows.end)} : rows;
    if (!std::exchange(painted_, true)) {
        const Rect whole{0, 0, size_.width, size_.height};
        coverage_ = Coverage{whole, {whole}, {whole}, {whole}, false};
    }
}

void Texture::flush(const std::function<void(const Image&, Rows)>& send) {
    idleSeconds_ = 0;
    // Measured while the pixels are still here, so that later questions about ink need no second
    // decode.
    coverage();
    decode();
    if (!unsent_) return;
    send(image_, *unsent_);
    unsent_.reset();
    if (!painted_) image_ = {};
}

void Texture::age(double seconds) {
    const double longest = bytesOf(size_) < kLargeBytes ? kSmallIdleSeconds : kLargeIdleSeconds;
    if (!upload || painted_ || (idleSeconds_ += seconds) < longest) return;
    upload.reset();
    decoded_ = false;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // A missing file fills its slot too, with an empty texture, so later calls find that and do
    // not report it again.
    auto& texture = textures_[file];
    if (texture) return texture;

    if (const auto size = assets().imageSize(file)) {
        texture = std::make_shared<Texture>(file, *size, [file] { return assets().image(file); });
    } else {
        reportMissing(file);
        texture = std::make_shared<Texture>(file, Size{}, nullptr);
    }
    return texture;
}

void TextureCache::age(double seconds) {
    for (const auto& [file, texture] : textures_) texture->age(seconds);
}

void TextureCache::dropUnused() {
    // A count of 1 means that the cache is the only holder left.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
