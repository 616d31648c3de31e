/*
 * Looks up levels in a registered table, opens their scenes and keeps the play counters.
 * registerLevels has to run first, since an id is unknown until then. A tap goes through
 * chooseLevel, which records the level, makes the screen's calls and runs the scene;
 * openLevelScene runs it directly. Counters live in the store, and LevelValue is the copy in
 * memory that the sorting reads.
 */
#include "shell/levels.h"

#include <limits>
#include <numeric>

#include "app/layout.h"
#include "app/quillmarsh.h"
#include "engine/engine.h"

namespace game {
namespace {

std::span<const Level> registeredLevels;

std::string counterKey(int id) {
    return numbered("LevelPlay%d", id);
}

int storedCounter(int id) {
    return std::max(store().getInt(counterKey(id)), 0);
}

constexpr double kSettlingSeconds = 0.5;

const Level* findLevel(int id) {
    const auto level = std::ranges::find(registeredLevels, id, &Level::id);
    return level == registeredLevels.end() ? nullptr : &*level;
}

void makeChoiceCall(ChoiceCall call, int id) {
    switch (call) {
        case ChoiceCall::countPlay: return countLevelPlay(id);
        case ChoiceCall::stopSound: return audio().stopAll();
        case ChoiceCall::showInterstitial: return Quillmarsh::showInterstitialAds();
        case ChoiceCall::showTopBanner: return Quillmarsh::showBannerAdsTop();
        case ChoiceCall::hideIconAd: return Quillmarsh::hideIconAd();
        case ChoiceCall::hideRectangleBanner: return Quillmarsh::hideRectangleBanner();
    }
}

// A level chosen by a tap opens settling, and one opened through openLevelScene does not.
void runLevel(int id, bool settles) {
    const Level* level = findLevel(id);
    if (!level) return;
    ScenePtr scene = level->createScene();
    director().runScene(settles ? settling(std::move(scene)) : std::move(scene));
}

}  // namespace

ScenePtr settling(ScenePtr scene) {
    scene->hearTouchesOnceStill(kSettlingSeconds);
    return scene;
}

void registerLevels(std::span<const Level> levels) {
    registeredLevels = levels;
}

void openLevelScene(int id) {
    runLevel(id, false);
}

bool makesOwnAdCalls(int id) {
    const Level* level = findLevel(id);
    return level && level->makesOwnAdCalls;
}

void chooseLevel(int id, bool& chosen, std::span<const ChoiceStep> calls) {
    if (std::exchange(chosen, true)) return;
    LEVEL_NO = id;
    open_check = 0;
    const bool ownAds = makesOwnAdCalls(id);
    for (const ChoiceStep& step : calls) {
        if (!step.advert || !ownAds) makeChoiceCall(step.call, id);
    }
    runLevel(id, true);
}

void readPlayCounters() {
    for (int id = 1; id <= MaxLevel; ++id) LevelValue[id] = storedCounter(id);
}

void countLevelPlay(int id) {
    // The loading screen passes LEVEL_NO, which can be 0 and then has no counter.
    if (id < 1 || id > MaxLevel) return;
    // Capping before the addition prevents overflow: a counter at the largest int drops by one and
    // comes back to the same value, while 4 becomes 5.
    store().setInt(counterKey(id), std::min(storedCounter(id), std::numeric_limits<int>::max() - 1) + 1);
    LevelValue[id] = storedCounter(id);
}

// Call readPlayCounters first if LevelValue may be stale. If levels 1, 2 and 3 have 2, 0 and 2
// plays, their order is 2, 1, 3, since the stable sort keeps the ascending ids among equals.
std::array<int, MaxLevel> levelPlayOrder() {
    std::array<int, MaxLevel> order{};
    std::iota(order.begin(), order.end(), 1);
    std::ranges::stable_sort(order, {}, [](int id) { return LevelValue[id]; });
    return order;
}

}  // namespace game
