#pragma once

#include <optional>
#include <string>

namespace game {

/// The bridge to the host's activity class. A method that the host lacks is passed over.
class AdSponsor {
public:
    static void RateGame();
    static void AppOpenMethod();
    static void setFirebaseEvent(const std::string& name);
    static void showVideoSponsorAds();
    static void shareGame();
    static std::optional<int> startMode();
};

}  // namespace game
