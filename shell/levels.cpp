#include "shell/levels.h"

#include <limits>
#include <numeric>

#include "app/layout.h"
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

}  // namespace

void registerLevels(std::span<const Level> levels) {
    registeredLevels = levels;
}

void openLevelScene(int id) {
    const auto level = std::ranges::find(registeredLevels, id, &Level::id);
    if (level != registeredLevels.end()) director().runScene(level->createScene());
}

void readPlayCounters() {
    for (int id = 1; id <= MaxLevel; ++id) LevelValue[id] = storedCounter(id);
}

void countLevelPlay(int id) {
    if (id < 1 || id > MaxLevel) return;
    store().setInt(counterKey(id), std::min(storedCounter(id), std::numeric_limits<int>::max() - 1) + 1);
    LevelValue[id] = storedCounter(id);
}

std::array<int, MaxLevel> levelPlayOrder() {
    std::array<int, MaxLevel> order{};
    std::iota(order.begin(), order.end(), 1);
    std::ranges::stable_sort(order, {}, [](int id) { return LevelValue[id]; });
    return order;
}

}  // namespace game
