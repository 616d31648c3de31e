#pragma once

#include "scenes/common/activity.h"
#include "scenes/diet/meal.h"
#include "scenes/diet/props.h"

namespace game {

/// Level 3: the mother asks for five meals in a random order, and each is made and fed to her.
class dieat_view final : public Activity {
public:
    static ScenePtr createScene();

    dieat_view();

    const diet::Props& props() const { return kitchen; }
    /// Fruit, sandwich, juice, milk and soup, as on the table's buttons.
    const std::array<diet::Meal, diet::kMeals>& meals() const { return menu; }
    /// Null while the finger holds nothing.
    const diet::Drag* heldProp() const;
    int chosen() const { return chosenMeal; }
    /// The way that the hint hand shows, or is about to show.
    diet::Hint hintPath() const { return {hintFrom, hintTo}; }
    bool isStirring() const;

private:
    enum class JuiceKind { orange = 1, mango = 2 };

    // dieat_view.cpp: hints, praise and the mother
    void hint(diet::Hint path, float delay);
    void callhandpointer();
    void hintTap(Vec2 at, float delay);
    void dismissHint();
    void turnHand(float degrees);
    void appreciate_sound();
    void praiseAfter(float delay);
    void successBurst(Vec2 at);
    void chew(float seconds);
    void sip(float seconds);
    void proceed(diet::Stage& stage, diet::Stage busy, float seconds, diet::Stage next);
    /// The stage of a step in progress moves on once it is over.
    void moveOn(diet::Stage& stage, float seconds, diet::Stage next);

    // requests.cpp: from one meal to the next
    void random_popup();
    void chooseMeal(int meal);
    void all_button_go();
    void all_button_come();
    void endMeal(float secondsUntilNext);
    void end_particle();

    // touches.cpp: pick, follow, drop and release
    diet::Meal recipe(diet::Stage& stage, void (dieat_view::*begin)(), float arrivalSeconds,
                      std::vector<diet::Tap> taps, std::vector<diet::Drag> drags);
    /// A prop, and, missed, its hint again: as usual, taken where it is drawn and held and laid at home upright,
    /// unless its quirks say otherwise.
    diet::Drag drag(diet::Stage waiting, diet::Stage held, diet::Stage done, diet::Prop prop, Work work,
                    diet::Return way, diet::Again again, diet::Quirks quirks = {});
    /// Her mouth as the rig draws it, posed and animated, which the food and the drinks are brought to.
    Target mouth() const { return Target::slotOf(kitchen.motherSkeleton, "mouth", diet::kMouthInItsPlace); }
    /// What is poured, tipped or stirred into the pan meets it where its body is drawn, and not its handle.
    Target panBody() const { return Target::partOf(kitchen.pan, diet::kPanBody); }
    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void touchMeal(diet::Meal& meal, Vec2 point);

    // fruit.cpp
    diet::Meal fruitMeal();
    void beginFruit();
    void eatApple(Sprite* apple);
    void apple_finish();

    // sandwich.cpp
    diet::Meal sandwichMeal();
    void beginSandwich();
    void lay(Sprite* part, Vec2 at);
    void layBread();
    void bringFilling(int filling, float delay);
    void layFilling(int filling);
    void closeSandwich();
    void eatSandwich();
    void sandwich_particle();

    // juice.cpp
    diet::Meal juiceMeal();
    void juice_random();
    /// The fruit's name, which the pictures of its juice carry.
    std::string juiceFruit() const;
    void beginJuice();
    void takeCapOff(diet::Hint next, diet::Stage busy);
    void dropFruit(Sprite* fruit);
    void orange_layer_go();
    void putCapOn();
    void mixJuice();
    /// The fruit in the jar turns to whirling juice while the motor runs, and then stands as juice.
    void churnJuice(float seconds);
    void pourJuice();
    void drinkJuice();

    // milk.cpp, with what the two drinks have in common
    diet::Meal milkMeal();
    void beginMilk();
    void pourMilk();
    void drinkMilk();
    static void fillGlass(Sprite* drink);
    void putStrawIn(Sprite* loose, Sprite* inGlass, diet::Hint next);
    void drain(Sprite* drink, const char* verdict);

    // soup.cpp: from lighting the stove to the stirred batter
    diet::Meal soupMeal();
    void beginSoup();
    void lightStove();
    void pourWater();
    void scoopFlour();
    void tipFlour();
    void pourOil();
    diet::Drag panSpoonDrag(diet::Stage waiting, diet::Hint path);
    void startStirring(diet::Stage stirring);
    void stir(Vec2 point);
    void stirBatter();
    void putPanSpoonAway();
    void pan_particle();

    // soup_serving.cpp: from the vegetables to the last spoonful
    void addServingSteps(std::vector<diet::Tap>& soupTaps, std::vector<diet::Drag>& soupDrags);
    void tipPlate(int vegetable);
    void stirSoup();
    void finishSoup();
    void turnStoveOff();
    void pourSoup();
    /// Its stage moves on to `next` once the spoon is full.
    void dipSpoon(diet::Stage next);
    Action feedSpoonful();
    void feedFirstSpoonful();
    void feedLastSpoonful();

    diet::Props kitchen{};
    diet::Stage fruitStage = diet::Stage::unasked;
    diet::Stage sandwichStage = diet::Stage::unasked;
    diet::Stage juiceStage = diet::Stage::unasked;
    diet::Stage milkStage = diet::Stage::unasked;
    diet::Stage soupStage = diet::Stage::unasked;
    int applesEaten = 0;
    int juiceFruitsIn = 0;
    /// Built once the props are placed: each meal's toolbox keeps its stage and its props.
    std::array<diet::Meal, diet::kMeals> menu;
    std::array<bool, diet::kMeals> mealAsked{};
    int chosenMeal = 0;
    Vec2 hintFrom;
    Vec2 hintTo;
    bool mixerGate = false;  ///< opens once the cap has settled
    JuiceKind juiceKind = JuiceKind::orange;
};

}  // namespace game
