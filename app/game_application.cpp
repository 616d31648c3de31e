/*
 * Brings the game up, then looks after its music and the room for the top banner. launch clears
 * the shared state, sets up the view and the design space, preloads the sounds, runs the first
 * scene and starts the music. After that, viewScale ties a check to a layer that restarts lost
 * music each second and squeezes the layer once the SDK reports a banner height.
 */
#include "app/game_application.h"

#include "app/ad_sponsor.h"
#include "app/layout.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.2f;
/// The most of the frame's height that a scene gives up to a banner.
constexpr float kLargestBannerShare = 0.5f;

// clang-format off
constexpr const char* kPreloadedSounds[] = {
    "crying_baby.mp3", "crying1.mp3", "laughs2.mp3", "allien_pain_1.mp3", "Gargle_Close1.mp3", "p7s_paper1.mp3",
    "soap_and_shampoo_rubbing.mp3", "soap_bubbles.mp3", "splash_on_water.mp3", "notGood.mp3", "bomb.mp3", "no.mp3",
    "oh_no.mp3", "towel_face_clean.mp3", "Spit.mp3", "Rubber_Squez.mp3", "wipe_window_rub_2.mp3",
    "maker_pouring_water_to_glass.mp3", "brushing_teeth.mp3", "bubble.mp3", "Germ_kill_4.mp3", "cleaningSpray2.mp3",
    "PlaneSound.mp3", "rubbing_cream.mp3", "bottle_close_shake.mp3", "pour.mp3", "garden_dig.mp3", "Electric.mp3",
    "P043_screw_putdown.mp3", "P043_screw_rotate.mp3", "Calling.mp3", "Dial_Number.mp3", "Ambulance_Speech.mp3",
    "Ambulance.mp3", "maker_eating_cake.mp3", "Sleeping_Music.mp3", "drink_syrup.mp3", "pouring123.mp3",
    "liquid_mixer_button.mp3", "making_coconut_oil_pouring.mp3", "Bagpack.mp3", "Effect_water.mp3",
    "brush_brushing_hair.mp3", "cleaningSpray.mp3", "Flush.mp3", "clean_floor.mp3", "Weight_Machine.mp3",
    "BabyBirth10.mp3", "Cry.mp3", "Curtain.mp3", "washing-machine-3.mp3", "BabyBirth.mp3", "injection_levels.mp3",
    "cream_squeez.mp3", "Airpump12.mp3", "particles_sparkle12.mp3", "timer_clock_tick_loop12.mp3", "Breath.mp3",
    "cheer.mp3", "Claping.mp3", "steotscope_heart_beat.mp3", "machine_button.mp3", "general_tools_back_to_place.mp3",
    "BGM_game3_brisk.mp3", "amezing123.mp3", "awesome123.mp3", "button_touch_Wood.mp3", "button_touch123.mp3",
    "fantastic123.mp3", "great123.mp3", "open_the_popup.mp3", "Pachhu_gayu.mp3", "particles_sound.mp3",
    "perfect123.mp3", "tool_aayu.mp3", "well_done123.mp3", "wonderful123.mp3",
};
// clang-format on

}  // namespace

GlAttributes GameApplication::glAttributes() const {
    return {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool GameApplication::launch() {
    // Comes first, because the reset zeroes fields that the lines below fill, such as
    // ResolutionSize.
    resetSharedState();
    if (!director().view()) director().setView(Engine::current().platform.createView("Tumblefern"));
    // Read before setDesignSize, while windowSize still gives the frame's pixels. The banner's
    // height comes in pixels too, and the two are divided later.
    ResolutionSize = director().windowSize();
    Device_Resosultion_Height = ResolutionSize.height;
    director().setDesignSize(kDesignSize);
    director().setFrameInterval(1.0 / 60);

    host().startAnalytics();
    Preload_Sound();
    director().runScene(firstScene_());
    keepMusicAlive();
    UnistallSelect = AdSponsor::startMode().value_or(0);
    return true;
}

void GameApplication::enterBackground() {
    director().stopFrameLoop();
}

void GameApplication::enterForeground() {
    director().startFrameLoop();
}

void GameApplication::Preload_Sound() {
    for (const char* file : kPreloadedSounds) audio().preload(file);
}

void GameApplication::GetBannerHeight(Node* layer) {
    keepMusicAlive();
    // A layer that is already squeezed is left alone, so the repeated calls do not shrink it
    // again.
    if (layer->scale().y != 1) return;

    // With the anchor at the bottom centre, the squeeze frees its room at the top.
    layer->setAnchor({0.5f, 0});
    const float share = static_cast<float>(Quillmarsh::getBannerHeight()) / Device_Resosultion_Height;
    // A banner of 120 pixels in a frame of 2400 has a share of 0.05, so the layer's scale becomes
    // 0.95. A height of 0, or one that fills the frame, changes no scale, and the next call tries
    // again.
    const bool isCredible = share > 0 && share < 1;
    if (isCredible) layer->setScale({layer->scale().x, 1 - std::min(share, kLargestBannerShare)});
}

void viewScale(Node* layer) {
    GameApplication::GetBannerHeight(layer);
    layer->run(forever(delay(1), call([layer] { GameApplication::GetBannerHeight(layer); })));
}

void keepMusicAlive() {
    if (!audio().isLooping(soundbg)) soundbg = audio().playLoop("background_music_1.mp3", kMusicVolume);
}

}  // namespace game
