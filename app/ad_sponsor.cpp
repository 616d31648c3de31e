/*
 * Turns each request into a call of a static Java method on the host's activity class, found by
 * name and JNI signature. Only startMode reads the answer; the others drop it.
 */
#include "app/ad_sponsor.h"

#include <vector>

#include "engine/engine.h"

namespace game {
namespace {

using engine::Host;

Host::Answer callActivity(const char* name, const char* signature = "()V", std::vector<Host::Argument> arguments = {}) {
    return engine::host().callStatic({"com/tumblefern/game/AppActivity", name, signature}, arguments);
}

}  // namespace

void AdSponsor::RateGame() {
    callActivity("Review_Popup");
}

void AdSponsor::AppOpenMethod() {
    callActivity("AppOpenMethod");
}

void AdSponsor::setFirebaseEvent(const std::string& name) {
    callActivity("firebaseEvent", "(Ljava/lang/String;)V", {name});
}

void AdSponsor::showVideoSponsorAds() {
    callActivity("showVideoSponsorAdsMethod");
}

void AdSponsor::shareGame() {
    callActivity("shareLink");
}

std::optional<int> AdSponsor::startMode() {
    const Host::Answer answer = callActivity("isOpenFromList", "()I");
    // An answer of another kind than int gives nullopt, which launch turns into mode 0.
    const int* mode = std::get_if<int>(&answer);
    return mode ? std::optional(*mode) : std::nullopt;
}

}  // namespace game
