// What libtumblefern.so exports. docs/java.md has the Java side.

#include <cmath>
#include <random>

#include "app/layout.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "platform/jni/java_host.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/json_save_file.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_mixer.h"
#include "scenes/game.h"

namespace {

using namespace engine;

/// All that lives from the launch on. Java owns the surface and the GL context.
struct Running {
    // The frame's size is fixed at launch. The callback captures it by value, as the parameter is
    // gone once the constructor returns.
    Running(JavaVM* vm, const std::string& assetFolder, const std::string& saveFolder, Size frame)
        : assets(assetFolder),
          saveFile(saveFolder),
          mixer(assetFolder),
          host(vm),
          engine({assets, mixer, saveFile, host, journal,
                  [frame](const std::string&) { return std::make_unique<FixedView>(frame); }},
                 std::random_device()()) {}

    // The engine is declared last because it is handed the members above, which must be built
    // before it and outlive it.
    platform::FileAssets assets;
    platform::JsonSaveFile saveFile;
    platform::SdlMixer mixer;
    jni::JavaHost host;
    Journal journal;
    // Empty until the first draw.
    std::optional<platform::Renderer> renderer;
    Engine engine;
};

// This and the application are set in JNI_OnLoad, which the VM runs before Java can call the other
// functions here.
JavaVM* javaVm = nullptr;
std::unique_ptr<Application> application;
// Not destroyed at exit, when the GL context and the frame thread may both be gone.
Running* running = nullptr;

/// A host may pass on any number: what is not a number at all is dropped, and the rest is held to the frame.
std::optional<Vec2> fromPixels(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    const Size frame = director().view()->frameSize();
    const Vec2 held = Rect{0, 0, frame.width, frame.height}.nearestTo({x, y});
    // Pixels count down from the top and design units up from the bottom. In a frame of 1000 by
    // 2000, a touch at (1200, 500) is held to (1000, 500), which gives the full design width and
    // three quarters of the height.
    return Vec2{held.x / frame.width * game::kDesignSize.width, (1 - held.y / frame.height) * game::kDesignSize.height};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    log("main", "the library is loaded");
    javaVm = vm;
    application = game::makeApplication();
    return JNI_VERSION_1_6;
}

// The VM finds a function by its name, which spells the Java package, class and method joined by
// underscores. Renaming one side alone breaks the link.
JNIEXPORT void Java_com_sdk_quillmarsh_QuillMarshRewardedAdmob_QuillMarshOnRewardADLoaded(JNIEnv*, jobject) {
    game::postRewardEvent(game::RewardEvent::loaded);
}

JNIEXPORT void Java_com_sdk_quillmarsh_QuillMarshRewardedAdmob_QuillMarshOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    game::postRewardEvent(game::RewardEvent::failedToLoad);
}

JNIEXPORT void Java_com_sdk_quillmarsh_QuillMarshRewardedAdmob_QuillMarshOnUserEarnedReward(JNIEnv*, jobject) {
    game::postRewardEvent(game::RewardEvent::earned);
}

JNIEXPORT jboolean Java_com_tumblefern_game_Game_launch(JNIEnv* env, jclass, jstring assets, jstring saves, jint width,
                                                        jint height) {
    // A second launch is refused and the first game kept. An empty frame is refused too, since
    // fromPixels divides by its sides.
    if (running || width <= 0 || height <= 0) return JNI_FALSE;
    // Assigned before the application launches, because the other entry points do nothing while
    // this is null.
    running = new Running(javaVm, jni::toText(env, assets), jni::toText(env, saves), {float(width), float(height)});
    running->mixer.openDevice();
    return application->launch();
}

JNIEXPORT void Java_com_tumblefern_game_Game_tick(JNIEnv*, jclass) {
    if (running) running->engine.tick();
}

// A C++ exception must not pass into Java, so it is logged and reported as false.
JNIEXPORT jboolean Java_com_tumblefern_game_Game_draw(JNIEnv*, jclass) try {
    if (!running) return JNI_FALSE;
    // If making the renderer throws, the optional stays empty and the next draw tries again.
    if (!running->renderer) running->renderer.emplace();
    const Size frame = director().view()->frameSize();
    running->renderer->draw(director().draw(), {0, 0, frame.width, frame.height}, frame);
    return JNI_TRUE;
} catch (const std::exception& error) {
    log("main", error.what());
    return JNI_FALSE;
}

JNIEXPORT void Java_com_tumblefern_game_Game_touchDown(JNIEnv*, jclass, jfloat x, jfloat y) {
    // The check comes first because fromPixels asks the director for its view. A point that is not
    // finite is dropped like a touch before launch.
    const std::optional<Vec2> point = running ? fromPixels(x, y) : std::nullopt;
    if (point) director().touchDown(*point);
}

JNIEXPORT void Java_com_tumblefern_game_Game_touchMove(JNIEnv*, jclass, jfloat x, jfloat y) {
    const std::optional<Vec2> point = running ? fromPixels(x, y) : std::nullopt;
    if (point) director().touchMove(*point);
}

JNIEXPORT void Java_com_tumblefern_game_Game_touchUp(JNIEnv*, jclass) {
    // A release carries no position, so there is nothing to convert or drop.
    if (running) director().touchUp();
}

JNIEXPORT void Java_com_tumblefern_game_Game_releaseBackKey(JNIEnv*, jclass) {
    if (running) director().releaseKey(Key::back);
}

JNIEXPORT void Java_com_tumblefern_game_Game_setForeground(JNIEnv*, jclass, jboolean foreground) {
    // The application exists from the library's loading on, but hears of these changes only after
    // launch.
    if (running) foreground ? application->enterForeground() : application->enterBackground();
}

}  // extern "C"
