/*
 * Feeds mpg123 from an SDL stream and decodes MP3 bytes held in memory to 16-bit stereo samples. A
 * stream that fails to open has no decoder, and then reads nothing and ignores seeks.
 */
#include "platform/sdl/mp3_stream.h"

namespace platform {
namespace {

mpg123_ssize_t readSource(void* source, void* into, std::size_t bytes) {
    // With items of one byte, the count SDL returns is in bytes, as mpg123 expects.
    return mpg123_ssize_t(SDL_RWread(static_cast<SDL_RWops*>(source), into, 1, bytes));
}

off_t seekSource(void* source, off_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence);
}

}  // namespace

bool readFrom(mpg123_handle* decoder, SDL_RWops* source) {
    // The null cleanup leaves closing the source to the caller, who must keep it open while the
    // decoder reads.
    mpg123_replace_reader_handle(decoder, readSource, seekSource, nullptr);
    return mpg123_open_handle(decoder, source) == MPG123_OK;
}

// SDL does not copy the bytes, so they must outlive the stream.
Mp3Stream::Mp3Stream(std::string_view bytes)
    : source_(SDL_RWFromConstMem(bytes.data(), int(bytes.size()))), decoder_(mpg123_new(nullptr, nullptr)) {
    mpg123_handle* decoder = decoder_.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the default formats, so that the one added next is the only one allowed.
    mpg123_format_none(decoder);
    mpg123_format(decoder, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    const bool opened = source_ && readFrom(decoder, source_.get()) &&
                        mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK;
    if (!opened) decoder_.reset();
}

std::size_t Mp3Stream::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    if (decoder_) mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

void Mp3Stream::seek(std::size_t sample) {
    // mpg123 counts a position once for all channels: in stereo, sample 1000 is position 500.
    if (decoder_) mpg123_seek(decoder_.get(), off_t(sample / kChannels), SEEK_SET);
}

}  // namespace platform
