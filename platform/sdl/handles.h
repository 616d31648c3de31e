#pragma once

// Owner types for what SDL hands out.

#include <SDL.h>

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// One of SDL's subsystems, started for as long as this lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    explicit operator bool() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace platform
