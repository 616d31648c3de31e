#include "platform/sdl/mp3.h"

#include <mpg123.h>

#include "platform/sdl/handles.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/sdl/read_file.h"

namespace platform {

// SDL2_mixer tells a length only once a device is open, so this asks the decoder that it uses.
std::optional<double> mp3Length(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    const Owned<mpg123_handle, mpg123_delete> reader(mpg123_new(nullptr, nullptr));
    if (!source || !reader) return std::nullopt;
    mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);

    long rate = 0;
    if (!readFrom(reader.get(), source.get()) || mpg123_getformat(reader.get(), &rate, nullptr, nullptr) != MPG123_OK) {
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
