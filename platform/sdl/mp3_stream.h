#pragma once

#include <mpg123.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/sdl/handles.h"

namespace platform {

/// Lets the decoder read from `source`, which may hold a whole file in memory. Reading a file itself, it would ask the
/// system for every frame, which for a long tune is thousands of calls. Tells whether it opened.
bool readFrom(mpg123_handle* decoder, SDL_RWops* source);

/// Decodes an MP3 a little at a time, as 16-bit stereo, without the silence that its encoder put round it.
class Mp3Stream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// The bytes outlive the stream. If they are not an MP3, it is empty.
    explicit Mp3Stream(std::string_view bytes);

    /// Returns how many samples it wrote, which is fewer than asked for only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    /// `sample` counts as read() does.
    void seek(std::size_t sample);

private:
    Owned<SDL_RWops, SDL_RWclose> source_;
    Owned<mpg123_handle, mpg123_delete> decoder_;
};

}  // namespace platform
