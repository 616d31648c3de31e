#include "platform/sdl/mp3.h"

#include <mpg123.h>

#include "platform/sdl/handles.h"

namespace platform {

// SDL2_mixer tells a length only once a device is open, so this asks the decoder that it uses.
std::optional<double> mp3Length(const std::filesystem::path& file) {
    const Owned<mpg123_handle, mpg123_delete> reader(mpg123_new(nullptr, nullptr));
    if (!reader) return std::nullopt;
    mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);

    long rate = 0;
    if (mpg123_open(reader.get(), file.c_str()) != MPG123_OK ||
        mpg123_getformat(reader.get(), &rate, nullptr, nullptr) != MPG123_OK) {
        return std::nullopt;
    }
    // The first header promises a length, which a file that was cut short does not keep. Without a tag it is an
    // estimate, so a little may be lacking.
    const auto promised = mpg123_length(reader.get());
    if (mpg123_scan(reader.get()) != MPG123_OK) return std::nullopt;
    const auto samples = mpg123_length(reader.get());
    if (samples <= 0 || samples < promised - promised / 100) return std::nullopt;
    return double(samples) / double(rate);
}

}  // namespace platform
