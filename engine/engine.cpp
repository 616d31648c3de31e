/*
 * Keeps the one engine behind a global pointer, set by the constructor and cleared by the
 * destructor, through which the free functions reach its services. A tick runs the tasks handed
 * over, then the audio, then the director. The mutex guards only the list of tasks.
 */
#include "engine/engine.h"

#include <cassert>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Outside the engine, since another thread may hand work over while there is none.
std::mutex handOverMutex;
std::vector<std::function<void()>> handedOver;

// Takes the whole list under the lock, so that tasks run without it. A task may then call
// runOnFrameThread() without deadlock, and what it adds waits for the next frame.
std::vector<std::function<void()>> takeHandedOver() {
    const std::lock_guard lock(handOverMutex);
    return std::exchange(handedOver, {});
}

}  // namespace

// `platform` is declared first, so it is built before the store and audio that take its parts.
Engine::Engine(Platform machine, std::uint64_t seed)
    : platform(std::move(machine)),
      chance(seed),
      decorativeChance(~seed),
      store(platform.saveFile, platform.journal),
      audio(platform.mixer, platform.journal) {
    assert(!currentEngine);
    currentEngine = this;
}

Engine::~Engine() {
    // Textures hold GL names, which must go before the view that owns their context.
    director.releaseScenes();
    textures.clear();
    // Waiting tasks are dropped without running, while current() still works.
    takeHandedOver();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine);
    return *currentEngine;
}

void Engine::tick() {
    // Tasks stay queued while the loop is stopped.
    if (!director.isRunning()) return;
    for (const auto& task : takeHandedOver()) task();
    audio.advance(director.frameInterval());
    director.advance();
}

AssetReader& assets() {
    return Engine::current().platform.assets;
}

Audio& audio() {
    return Engine::current().audio;
}

Random& chance() {
    return Engine::current().chance;
}

Director& director() {
    return Engine::current().director;
}

Host& host() {
    return Engine::current().platform.host;
}

Store& store() {
    return Engine::current().store;
}

TextureCache& textures() {
    return Engine::current().textures;
}

void runOnFrameThread(std::function<void()> task) {
    const std::lock_guard lock(handOverMutex);
    handedOver.push_back(std::move(task));
}

void log(std::string_view tag, std::string_view message) {
    std::fprintf(stderr, "[%.*s] %.*s\n", int(tag.size()), tag.data(), int(message.size()), message.data());
}

void reportMissing(const std::string& name, std::string_view why) {
    Engine& engine = Engine::current();
    // The set lets the log speak once for each name, while the journal hears of every call.
    if (engine.missingAssets.insert(name).second) {
        log("assets", "cannot load \"" + name + '"' + (why.empty() ? "" : ": " + std::string(why)));
    }
    engine.platform.journal.assetMissing(name);
}

}  // namespace engine
