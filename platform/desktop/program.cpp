/*
 * Puts the game's parts together and runs its frame loop until the window is closed. SDL events
 * are gathered by the input queue, and each tick hands at most one of them to the director before
 * stepping the engine and the host. A frame clock decides how many ticks are due, and one picture
 * follows them. The window is opened through a callback given to the engine, so the application
 * must be launched before anything uses it.
 */
#include "platform/desktop/program.h"

#include <random>
#include <thread>

#include "app/layout.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/frame_clock.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/input.h"
#include "platform/sdl/json_save_file.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/window.h"
#include "scenes/game.h"

namespace desktop {
namespace {

using Clock = FrameClock::Clock;
using platform::Input;

class SceneLog final : public engine::Journal {
    void sceneShown(const std::string& name) override { engine::log("scene", name); }
};

// Asks the window each time, so the size follows a resize. The window must outlive the view.
class WindowView final : public engine::View {
public:
    explicit WindowView(const platform::Window& window) : window_(window) {}
    engine::Size frameSize() const override { return window_.frameSize(); }

private:
    const platform::Window& window_;
};

class Program {
public:
    explicit Program(const Options& options);

    void run();

private:
    std::unique_ptr<engine::View> openWindow(const std::string& title);
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    void deliver(const Input::Event& event);
    void tick();
    void present();

    // Members are built in this order and destroyed in reverse. The folder comes before the assets
    // and the mixer that read from it, and the engine comes after all that it is handed by
    // reference.
    const bool startsFullscreen_;
    const std::filesystem::path assetFolder_;
    const std::unique_ptr<engine::Application> application_ = game::makeApplication();
    platform::FileAssets assets_{assetFolder_};
    platform::JsonSaveFile saveFile_;
    std::optional<platform::Window> window_;  ///< above the host and the engine, whose textures must go first
    platform::SdlMixer mixer_{assetFolder_};
    DesktopHost host_;
    SceneLog journal_;
    engine::Engine engine_;

    Input input_{game::kDesignSize};
    engine::DrawList picture_;
    bool isMinimised_ = false;
    bool isClosed_ = false;
};

// A missing assets folder throws before any later member is built. The callback holds this
// object's address, so a Program must stay where it was made.
Program::Program(const Options& options)
    : startsFullscreen_(options.fullscreen),
      assetFolder_(findAssets(options.assetFolder)),
      saveFile_(findSaveFolder(options.saveFolder)),
      host_(options.demoAds),
      engine_({assets_, mixer_, saveFile_, host_, journal_, std::bind_front(&Program::openWindow, this)},
              std::random_device()()) {}

std::unique_ptr<engine::View> Program::openWindow(const std::string& title) {
    window_.emplace(title, assetFolder_ / "icon.png", application_->glAttributes(), startsFullscreen_);
    return std::make_unique<WindowView>(*window_);
}

// The first picture is presented before the icon is set and the sound device opened, so neither
// holds it up.
void Program::run() {
    application_->launch();
    tick();
    present();
    engine::log("window", "first picture presented");
    window_->showIcon();
    mixer_.openDevice();

    // Started only now, so the time spent on launching does not count as missed frames.
    FrameClock clock(Clock::now(), engine_.director.frameInterval());
    while (!isClosed_) {
        // Vsync cannot be relied on to hold the pace: it may be off, or the screen faster.
        std::this_thread::sleep_until(clock.nextFrame());
        // Sleeps until something happens. Given null, it leaves the event in the queue for the
        // loop below to take.
        if (isMinimised_) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (isMinimised_) continue;

        // If two and a half intervals have passed since a frame fell due, three ticks run and one
        // picture is drawn. After a long spell in the background the clock allows four at most.
        for (int due = clock.takeDue(Clock::now()); due > 0; --due) tick();
        present();
    }
}

void Program::handle(const SDL_Event& event) {
    input_.handle(event, window_->size());
    if (event.type == SDL_QUIT) isClosed_ = true;
    // Holding F11 down sends repeats, which would flip the window back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window_->toggleFullscreen();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
    }
}

void Program::setMinimised(bool minimised) {
    // Several window events can report the same state, and the application should hear of each
    // change once.
    if (minimised == isMinimised_) return;
    isMinimised_ = minimised;
    engine::log("window", minimised ? "in the background" : "in the foreground");
    if (!minimised) return application_->enterForeground();

    // The scene lets go of what the finger held now, or the sound of its rubbing would go on.
    while (const auto event = input_.next()) deliver(*event);
    application_->enterBackground();
}

void Program::deliver(const Input::Event& event) {
    engine::Director& director = engine_.director;
    switch (event.kind) {
        case Input::Event::Kind::down: return director.touchDown(event.point);
        case Input::Event::Kind::move: return director.touchMove(event.point);
        case Input::Event::Kind::up: return director.touchUp();
        case Input::Event::Kind::back: return director.releaseKey(engine::Key::back);
    }
}

void Program::tick() {
    // One event for each tick, so a press and release that arrive together still fall on separate
    // ticks.
    if (const auto event = input_.next()) deliver(*event);
    engine_.tick();
    // The host moves by the frame's fixed length, not by measured time, and so keeps step with the
    // engine.
    host_.advance(engine_.director.frameInterval());
}

void Program::present() {
    picture_ = engine_.director.draw();
    // Added after the game's own drawing, so that the overlay lies on top.
    host_.draw(picture_);
    window_->present(picture_);
}

}  // namespace

void play(const Options& options) {
    Program(options).run();
}

}  // namespace desktop
