#pragma once

#include <memory>

#include "engine/platform.h"

namespace game {

/// The whole game, for a platform to launch.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace game
