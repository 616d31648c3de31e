#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/texture.h"

namespace engine {

/// Owns the engine's services. There is one at a time, and the functions below reach it from the frame thread.
class Engine {
public:
    Engine(Platform machine, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    /// Runs one frame of the director's frame interval, unless the frame loop is stopped.
    void tick();

    const Platform platform;
    Random chance;
    Random decorativeChance;  ///< for particles, so that changing an effect does not change the game's draws
    std::set<std::string> missingAssets;
    Store store;
    Audio audio;
    TextureCache textures;
    Director director;
};

AssetReader& assets();
Audio& audio();
Random& chance();
Director& director();
Host& host();
Store& store();
TextureCache& textures();

/// Runs `task` at the start of the next frame. Any thread may call this, and tasks run in order of arrival.
void runOnFrameThread(std::function<void()> task);

/// Writes one line to the debug log, which is standard error.
void log(std::string_view tag, std::string_view message);
/// Tells the journal of a file, animation, slot or region that could not be loaded, and the log the first time, with
/// `why` if it is given.
void reportMissing(const std::string& name, std::string_view why = {});

}  // namespace engine
