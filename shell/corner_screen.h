#pragma once

#include <vector>

#include "app/layout.h"
#include "engine/layer.h"

namespace game {

/// What a corner button asks of the host.
enum class Offer { moreGames, videoChannel, share };

struct CornerButton {
    Offer offer;
    Placement placement;
    const char* sound = nullptr;
    bool locks = true;  ///< obeys and starts the screen's tap lock; one that does not sounds after its call
};

struct IconAd {
    Vec2 parkedAt;
    Vec2 frameAt;
    Vec2 adAt;
    int z = 0;
    bool remembered = false;  ///< in StoreiconadX and StoreiconadY
};

/// A shell screen with corner buttons and a frame for the icon ad, one of which wobbles now and then.
class CornerScreen : public Layer {
protected:
    explicit CornerScreen(std::string_view backgroundImage);

    Sprite* addCornerButton(const CornerButton& button);
    /// Shows the frame and the ad if one has loaded by now, and hides the ad if not.
    void addIconAd(const IconAd& ad);
    /// Starts listening and wobbling. The wobble picks among these buttons and then the icon ad's frame.
    void comeAlive(std::vector<Sprite*> wobblers);

    void onTouchBegan(Vec2 point) override;
    /// Allows one tap a second.
    bool takeTapLock();

private:
    void UIBtnRandomScale();

    Sprite* background;
    Sprite* iconFrame = nullptr;
    std::vector<std::pair<Sprite*, CornerButton>> corners;
    std::vector<Sprite*> wobblingButtons;
};

}  // namespace game
