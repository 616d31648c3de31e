// Lets the Java test reach into the loaded library, where no screen would take it.

#include <GLES2/gl2.h>
#include <jni.h>

#include <cmath>
#include <sstream>
#include <string>
#include <thread>

#include "app/ad_sponsor.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "platform/sdl/gl_window.h"

using game::AdSponsor;
using game::Quillmarsh;

namespace {

/// Notes a letter for each event, or a "!" for one on the wrong thread.
struct Listener final : game::QuillMarshRewardListener {
    void onRewardAdLoaded() override { note('L'); }
    void onRewardAdFailedToLoad() override { note('F'); }
    void onUserEarnedReward() override { note('E'); }
    // Compares threads at the moment of the event, so one wrong call shows as a "!" in its place
    // among the letters.
    void note(char event) { heard += std::this_thread::get_id() == frameThread ? event : '!'; }

    // Until listenForRewards sets it, this equals no running thread, and every event would be
    // noted as "!".
    std::thread::id frameThread;
    std::string heard;
} listener;

/// Notes each touch that reaches the running scene, in design space.
struct TouchWatcher final : engine::Node {
    Claim touchBegan(const engine::Touch& touch) override {
        note("down", touch.point);
        return Claim::shared;
    }
    void touchMoved(const engine::Touch& touch) override { note("move", touch.point); }
    // Has no point and no comma, so a tap reads like "down 10 20, move 11 21, up".
    void touchEnded(const engine::Touch& /*touch*/) override { heard += "up"; }
    void note(const char* kind, engine::Vec2 point) {
        heard += kind;
        // Rounded to whole units, so that small errors in turning pixels into design space do not
        // show in the text.
        heard += ' ' + std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y)) + ", ";
    }

    std::string heard;
};

// Owned by the layer it was added to, so it is good only as long as that scene lives.
TouchWatcher* touchWatcher = nullptr;

}  // namespace

extern "C" {

// Or the JVM would find the library's own hook through this one, and run it again.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

// The JVM finds these functions by name, so package, class and method must match the Java side
// exactly. The calls without an answer only have to return. The others are put into one string,
// where a start mode that is not known reads -1.
JNIEXPORT jstring Java_com_tumblefern_game_LibraryTest_callEveryBridge(JNIEnv* env, jclass) {
    AdSponsor::RateGame();
    AdSponsor::AppOpenMethod();
    AdSponsor::setFirebaseEvent("WhatsappClick");
    AdSponsor::showVideoSponsorAds();
    AdSponsor::shareGame();
    Quillmarsh::showBannerAdsTop();
    Quillmarsh::hideBannerAds();
    Quillmarsh::showRectangleBanner();
    Quillmarsh::hideRectangleBanner();
    Quillmarsh::showInterstitialAds();
    Quillmarsh::ShowOverlayAD();
    Quillmarsh::showMoreApps();
    Quillmarsh::showRewardAds();
    Quillmarsh::showIconAd(670, 934, 100, 100);
    Quillmarsh::hideIconAd();
    std::ostringstream answers;
    answers << "mode " << AdSponsor::startMode().value_or(-1) << ", icon " << Quillmarsh::isIconADLoaded()
            << ", interstitial " << Quillmarsh::isInterstitalADLoaded() << ", height " << Quillmarsh::getBannerHeight();
    return env->NewStringUTF(answers.str().c_str());
}

// True only if all three calls come back as `monostate`, the empty answer. One names another
// class, and two name methods of AppActivity along with their signatures.
JNIEXPORT jboolean Java_com_tumblefern_game_LibraryTest_callWhatIsMissing(JNIEnv*, jclass) {
    constexpr engine::Host::Method kMissing[] = {
        {"com/tumblefern/game/Nobody", "shareLink", "()V"},
        {"com/tumblefern/game/AppActivity", "nothing", "()I"},
        {"com/tumblefern/game/AppActivity", "isOpenFromList", "()Ljava/lang/String;"},
    };
    return std::ranges::all_of(kMissing, [](const auto& method) {
        return std::holds_alternative<std::monostate>(engine::host().callStatic(method, {}));
    });
}

// Counted before this returns, since the JVM would then free any leaked reference itself.
JNIEXPORT jint Java_com_tumblefern_game_LibraryTest_stringsAliveAfterCalls(JNIEnv*, jclass, jint calls) {
    // One call passes a string to Java and the other fetches an answer, so both directions are
    // repeated.
    for (; calls > 0; --calls) {
        AdSponsor::setFirebaseEvent("WhatsappClick");
        Quillmarsh::getBannerHeight();
    }
    const auto alive = engine::host().callStatic({"com/tumblefern/game/Calls", "stringsAlive", "()I"}, {});
    // No count can be -1, so a failed query is not taken for "none alive".
    return std::holds_alternative<int>(alive) ? std::get<int>(alive) : -1;
}

// Must be called on the frame thread, since the caller's thread becomes the expected one. It is
// noted before the listener is set, or an early event would be marked as wrong.
JNIEXPORT void Java_com_tumblefern_game_LibraryTest_listenForRewards(JNIEnv*, jclass) {
    listener.frameThread = std::this_thread::get_id();
    Quillmarsh::setQuillMarshRewardListener(&listener);
}

// Does not clear the notes, so each call gives everything heard so far.
JNIEXPORT jstring Java_com_tumblefern_game_LibraryTest_rewardsHeard(JNIEnv* env, jclass) {
    return env->NewStringUTF(listener.heard.c_str());
}

// Watches the scene that runs now, not one that comes later. It has to be called before
// touchesHeard, which reads through the pointer set here.
JNIEXPORT void Java_com_tumblefern_game_LibraryTest_watchTouches(JNIEnv*, jclass) {
    touchWatcher = engine::director().runningScene()->layer().add<TouchWatcher>();
}

JNIEXPORT jstring Java_com_tumblefern_game_LibraryTest_touchesHeard(JNIEnv* env, jclass) {
    return env->NewStringUTF(touchWatcher->heard.c_str());
}

/// Stands in for a phone's surface, which lasts as long as the process.
JNIEXPORT void Java_com_tumblefern_game_LibraryTest_makeContext(JNIEnv*, jclass) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Being static, the window is made on the first call only, and later calls change nothing.
    // Only its making matters, hence the unused pointer.
    [[maybe_unused]] static const auto* surface =
        new platform::GlWindow("", {1080, 1920}, SDL_WINDOW_HIDDEN, {8, 8, 8, 8, 24, 8, 0});
}

JNIEXPORT jboolean Java_com_tumblefern_game_LibraryTest_isCornerSkyBlue(JNIEnv*, jclass) {
    // Starts black, so a read that fails and writes nothing gives false.
    engine::Colour pixel = engine::kBlack;
    // Counts from the lower-left corner, so on a 1080 x 1920 surface this is 5 pixels in from the
    // top right. Four bytes are written straight into the Colour, and a GL context must be current
    // on the calling thread.
    glReadPixels(1075, 1915, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // The limit on red keeps white out, which has as much blue as a sky.
    return pixel.blue > 220 && pixel.red < 200;
}

}  // extern "C"
