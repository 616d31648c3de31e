#pragma once

// Choices that are locked until a rewarded video has been watched, and the pop-up that offers the video.

#include <string>

#include "app/layout.h"
#include "app/quillmarsh.h"
#include "engine/layer.h"

namespace game {

/// Choices count from 1, and the first two are always free. So is every other, until there is a video to watch.
bool isLocked(int choice, const std::string& unlockKey);

/// Adds the badge to a choice, at a point of the choice's own space. The choice is locked while it is visible.
Sprite* lockBadge(Node* choice, Vec2 at, float scale = 1);

/// How one scene's pop-up differs from another's.
struct VideoPopupStyle {
    struct Motion {
        Action popup;
        Action dimmer;
    };

    /// A modal pop-up carries its dimmer, which takes every touch. Otherwise the dimmer lies among the scene's
    /// own nodes, and the scene plays on.
    bool modal;
    Placement closed;  ///< how the pop-up waits for its first opening
    Vec2 panelAt;
    Vec2 watchButtonAt;
    float watchButtonScale;
    Vec2 closeButtonAt;
    Motion opening;
    Motion closing;

    /// Hops up in the middle of a scene that plays on.
    static VideoPopupStyle hopping();
    /// Covers a scene, in its lower half, clear of a rectangle banner.
    static VideoPopupStyle covering();
};

/// Both of its buttons close it. The watch button then registers the listener and asks for the video.
class WatchVideoPopup final : public Layer {
public:
    WatchVideoPopup(Node* scene, VideoPopupStyle look, Node* keeper, QuillMarshRewardListener* rewarded);

    void open();
    bool isOpening() const;
    /// From open() until one of its buttons has been accepted.
    bool isOpen() const { return opened; }
    const Sprite* closeButton() const { return close; }

private:
    enum class Answer { watch = 1, close = 2 };

    Sprite* addButton(const Placement& row, Answer answer);
    void OnButtonClickVideoAd(Answer answer);
    void perform(const VideoPopupStyle::Motion& motion);

    VideoPopupStyle style;
    Node* tapLockKeeper;
    QuillMarshRewardListener* listener;
    Sprite* dimmer = nullptr;
    Sprite* close = nullptr;
    bool opened = false;
};

/// Adds the pop-up to a scene, closed. Its buttons are refused while `tapLockKeeper` runs an action.
WatchVideoPopup* watchVideoPopup(Node* scene, VideoPopupStyle style, Node* tapLockKeeper,
                                 QuillMarshRewardListener* listener);

}  // namespace game
