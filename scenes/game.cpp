/*
 * Lists the game's nine levels, each an id with the function that creates its scene, and hands
 * that table over before building the application, which is given the splash scene's creator to
 * start from.
 */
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
    {.id = 1, .createScene = BornView::createScene},
    {.id = 2, .createScene = Shopping_View::createScene},
    {.id = 3, .createScene = dieat_view::createScene},
    {.id = 4, .createScene = DressupView::createScene},
    {.id = 5, .makesOwnAdCalls = true, .createScene = ColorLevelScreenScroll::createScene},
    {.id = 6, .createScene = Bath_View::createScene},
    {.id = 7, .createScene = Eating_View::createScene},
    {.id = 8, .createScene = Care_View::createScene},
    {.id = 9, .createScene = Spa_view::createScene},
};
// Evaluated while compiling, so a row that breaks the rule stops the build.
static_assert(eachIdOnce(kLevels));

}  // namespace

std::unique_ptr<Application> makeApplication() {
    // The table has static storage, so references to its rows stay valid after this function
    // returns.
    registerLevels(kLevels);
    return std::make_unique<GameApplication>(Loading_fernKitGame::createScene);
}

}  // namespace game
