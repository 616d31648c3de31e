/*
 * Runs the real game on the desktop host, with scratch saves and a silent mixer, and checks what
 * the host draws over the game and what it answers. Hosted steps the engine and the host together
 * at 60 frames a second, so the waits are in game time. The tests differ mainly in whether demo
 * ads are on.
 */
#include <gtest/gtest.h>

#include "app/ad_sponsor.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/json_save_file.h"
#include "scenes/game.h"
#include "shell/levels.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace desktop {
namespace {

using namespace game;

/// The game under the desktop host, without a window.
class Hosted : public QuillMarshRewardListener {
public:
    explicit Hosted(bool demoAds) : host_(demoAds) { application_->launch(); }

    void wait(double seconds) {
        for (long left = std::lround(seconds * 60); left > 0; --left) {
            engine_.tick();
            host_.advance(1.0 / 60);
        }
    }

    // Holds the host's own drawing and nothing of the scene, so an empty list means that no ad or
    // notice is up.
    DrawList overlay() {
        DrawList list;
        list.reset(kDesignSize);
        host_.draw(list);
        return list;
    }
    bool showsNothing() { return overlay().batches().empty(); }
    /// The outline of the first box.
    Rect box() { return overlay().batches().at(0).state.scissor.value(); }

    void onUserEarnedReward() override { ++rewards; }

    // Frame keeps a reference to this, so assigning to it resizes the window of a running game.
    Size frame{768, 1024};
    int rewards = 0;

private:
    struct Frame : View {
        explicit Frame(const Size& followed) : size(followed) {}
        Size frameSize() const override { return size; }
        const Size& size;
    };

    // The order matters: saveFile_ needs the folder's path, and engine_ is handed the members
    // above it, so it is built last and destroyed first.
    drive::ScratchFolder saves_;
    platform::FileAssets assets_{drive::sourceAssets()};
    platform::JsonSaveFile saveFile_{saves_.path()};
    engine::Mixer silence_;
    Journal journal_;
    DesktopHost host_;
    std::unique_ptr<Application> application_ = makeApplication();
    Engine engine_{
        {assets_, silence_, saveFile_, host_, journal_, [this](auto&) { return std::make_unique<Frame>(frame); }}, 1};
};

TEST(DesktopHost, OpensTheMenuSoonAndNeitherLocksNorSqueezes) {
    Hosted game(false);
    // The loading bar needs 60 seconds unless an interstitial is reported ready, so the menu at 9
    // seconds shows that the host reports one even without demo ads.
    game.wait(9);
    EXPECT_EQ(director().runningScene()->name(), "MainScreen");
    EXPECT_FALSE(Quillmarsh::isIconADLoaded());

    Quillmarsh::setQuillMarshRewardListener(&game);
    Quillmarsh::showRewardAds();
    Quillmarsh::showBannerAdsTop();
    Quillmarsh::showRectangleBanner();
    EXPECT_TRUE(game.showsNothing());
    game.wait(5);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_FALSE(LockManage);
    EXPECT_EQ(Quillmarsh::getBannerHeight(), 0);
}

// The second tap comes 2 seconds after the first. The notice still shows 4 seconds after the first
// tap but is gone 4 seconds after the second, so its time is counted from the latest tap.
TEST(DesktopHost, ShowsANoticeForAMomentWhereThePhoneIsNeeded) {
    Hosted game(false);
    for (const auto offer : {Quillmarsh::showMoreApps, AdSponsor::showVideoSponsorAds, AdSponsor::shareGame}) {
        offer();
        game.wait(2);
        offer();
        game.wait(2);
        EXPECT_FALSE(game.showsNothing()) << "a second tap starts it anew";
        game.wait(2);
        EXPECT_TRUE(game.showsNothing());
    }
    EXPECT_TRUE(Engine::current().missingAssets.empty());
}

TEST(DesktopHost, DemoAdsLieWhereTheGameLeavesRoomEvenInAResizedWindow) {
    Hosted game(true);
    game.frame = {384, 512};
    Quillmarsh::showIconAd(670, 934, 100, 100);
    // The box stays in design units although the window is half that size: 670 - 50 and 934 - 50.
    EXPECT_EQ(game.box(), (Rect{620, 884, 100, 100}));
    Quillmarsh::hideIconAd();
    EXPECT_TRUE(game.showsNothing());

    Quillmarsh::showBannerAdsTop();
    openLevelScene(1);
    game.wait(2);
    // The squeezed scene ends where the banner begins, to within one unit.
    EXPECT_NEAR(director().runningScene()->layer().screenBox().top(), game.box().y, 1);
    // Showing the banner twice still takes a single hide.
    Quillmarsh::showBannerAdsTop();
    Quillmarsh::hideBannerAds();
    EXPECT_TRUE(game.showsNothing());
}

TEST(DesktopHost, DemoAdsLoadAVideoAndGrantItAfterAWait) {
    Hosted game(true);
    game.wait(9);
    EXPECT_TRUE(LockManage);

    // Clears the icon ad, so that what the overlay holds a second later is the video.
    Quillmarsh::hideIconAd();
    Quillmarsh::setQuillMarshRewardListener(&game);
    Quillmarsh::showRewardAds();
    game.wait(1);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_FALSE(game.showsNothing());
    game.wait(5);
    EXPECT_EQ(game.rewards, 1);
}

}  // namespace
}  // namespace desktop
