#include "scenes/game.h"

#include "scenes/babycare/care_view.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/birth/born_view.h"
#include "scenes/colouring/page_chooser.h"
#include "scenes/diet/dieat_view.h"
#include "scenes/dressup/dressup_view.h"
#include "scenes/feeding/eating_view.h"
#include "scenes/shopping/shopping_view.h"
#include "scenes/spa/spa_view.h"
#include "shell/levels.h"
#include "shell/splash.h"

namespace game {
namespace {

constexpr Level kLevels[] = {
    {1, BornView::createScene},
    {2, Shopping_View::createScene},
    {3, dieat_view::createScene},
    {4, DressupView::createScene},
    {.id = 5, .createScene = ColorLevelScreenScroll::createScene, .makesOwnAdCalls = true},
    {6, Bath_View::createScene},
    {7, Eating_View::createScene},
    {8, Care_View::createScene},
    {9, Spa_view::createScene},
};
static_assert(eachIdOnce(kLevels));

}  // namespace

std::unique_ptr<Application> makeApplication() {
    registerLevels(kLevels);
    return std::make_unique<GameApplication>(Loading_fernKitGame::createScene);
}

}  // namespace game
