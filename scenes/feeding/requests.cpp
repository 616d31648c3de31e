// The round that every food makes: the baby asks, eats, cries over its dirty face, is wiped, and claps.

#include "app/motions.h"
#include "engine/engine.h"
#include "scenes/feeding/eating_view.h"

namespace game {

using namespace feeding;

namespace {

// Panel_Come() draws its requests from these three. The clean face is left out because it follows
// a meal as a reaction and is never drawn by chance.
constexpr Wish kFoods[] = {Wish::milk, Wish::juice, Wish::cookies};

// The caller lists every mood that may be showing at that moment, since one left out would stay
// visible beside the new one.
void changeMood(std::initializer_list<Skeleton*> from, Skeleton* to) {
    for (Skeleton* mood : from) mood->setVisible(false);
    to->setVisible(true);
}

}  // namespace

void Eating_View::Tool_In() {
    audio().play("tool_fly_in.mp3");
}

void Eating_View::Panel_Come() {
    // A food counts as served from the tap on its button, when answer() marks it held, not from
    // the end of the meal.
    const auto isServed = [this](Wish food) { return opacityMarker(table.buttonFor(food)) != Marker::ready; };
    // This has to come before the loop below, which would never find a food to ask for once all
    // three are served.
    if (std::ranges::all_of(kFoods, isServed)) return Level_Complete();

    // True in the first round only, as bringPanel() marks the panel held.
    if (opacityMarker(table.foodPanel) == Marker::ready) bringPanel();
    // answer() left the tissue's button held in the round before, so it is made ready again for
    // the next dirty face.
    mark(table.buttonFor(Wish::cleanFace), Marker::ready);
    do {
        wantedFood = chance().oneOf(kFoods);
    } while (isServed(wantedFood));
}

void Eating_View::bringPanel() {
    mark(table.foodPanel, Marker::held);
    table.foodPanel->run(moveTo(0.84f, {380, 94}));
    // The first button sets off as the panel's own move ends, and the others follow at 1.04 s,
    // 1.24 s and so on.
    float flyInDelay = 0.84f;
    for (std::size_t i = 0; i < buttonTargets.size(); ++i) {
        table.foodButtons[i]->after(flyInDelay,
                                    together(easeBackOut(moveTo(0.3f, buttonTargets[i])), rotateBy(0.3f, 720)));
        flyInDelay += 0.2f;
    }
    schedule(&Eating_View::Tool_In, {.delay = 0.3f, .interval = 0.3f, .runs = 4});
}

void Eating_View::showRequest() {
    audio().play("popup_open.mp3");
    // The wish's number picks the picture: juice is 2 and gives eating_think_cloud_2.png. So
    // wantedFood must be set before this call.
    table.thoughtCloud->setImage(numbered("eating_think_cloud_%d.png", static_cast<int>(wantedFood)));
    table.thoughtCloud->after(0.5f, jellyScale());
}

void Eating_View::shrinkCloud() {
    // A quick child answers before the cloud has popped, which would then stay up for the whole meal.
    table.thoughtCloud->stopActions();
    table.thoughtCloud->run(easeBackIn(scaleTo(0.5f, 0)));
}

// The tissue's button is the tissue's thumb, and its tap a pick.
void Eating_View::tapWantedButton(Vec2 point) {
    if (wantedFood == Wish::none || wantedFood == Wish::cleanFace || wantedFood == Wish::levelComplete) return;
    Sprite* button = table.buttonFor(wantedFood);
    if (!canPick(button, point)) return;

    audio().play(kClick);
    answer(button);
    if (wantedFood == Wish::milk) startMilk();
    if (wantedFood == Wish::juice) startJuice();
    if (wantedFood == Wish::cookies) startCookies();
}

void Eating_View::answer(Sprite* button) {
    shrinkCloud();
    mark(button, Marker::held);  // a food's button stays so, and the tissue's means that the tissue is in hand
    button->run(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1)));
}

void Eating_View::react(Reaction reaction) {
    reactionState = reaction;
    Change_Animation();
}

// The timer carries no reaction of its own. It reads reactionState when it fires, so a reaction
// set during the wait would be carried out in its place.
void Eating_View::reactLater(Reaction reaction, float seconds) {
    reactionState = reaction;
    scheduleOnce(&Eating_View::Change_Animation, seconds);
}

// Most reactions set the timer for the next. Milk leads to the dirty face after 2 s, and there the
// chain rests until faceClean is given from outside this function. Then come the clap after 2 s
// and the next request 1.5 s later, 3.5 s after the wiping.
void Eating_View::Change_Animation() {
    switch (reactionState) {
        case Reaction::none: break;
        case Reaction::ate: reactToFood(); break;
        case Reaction::drankMilk:
            changeMood({table.baby_Active}, table.baby_Drink);
            table.milkDirt->after(2, fadeIn(0.5f));
            reactLater(Reaction::dirtyFace, 2);
            break;
        case Reaction::dirtyFace:
            audio().play("crying-10.mp3");
            // Each food leaves another mood behind: milk baby_Drink, juice baby_Eating and a
            // cookie baby_Happy. So all of them are hidden here.
            changeMood({table.baby_Active, table.baby_Happy, table.baby_Eating, table.baby_Drink}, table.baby_Sad);
            wantedFood = Wish::cleanFace;
            showRequest();
            break;
        case Reaction::faceClean:
            Appreciation();
            audio().play("laughs-49.mp3");
            changeMood({table.baby_Sad}, table.baby_Happy);
            reactLater(Reaction::clap, 2);
            break;
        case Reaction::clap:
            schedule(&Eating_View::Clap_Sound, {.delay = 0.23f, .interval = 0.35f, .runs = 3});
            changeMood({table.baby_Active, table.baby_Happy}, table.baby_Clapping);
            reactLater(Reaction::activeAgain, 1.5f);
            break;
        case Reaction::activeAgain:
            changeMood({table.baby_Clapping}, table.baby_Active);
            Panel_Come();
            // Panel_Come() may have just ended the level, and a request would then bring back the
            // cloud that Level_Complete() shrinks.
            if (wantedFood != Wish::levelComplete) showRequest();
            break;
    }
}

/// A whole glass of juice, or else one cookie.
void Eating_View::reactToFood() {
    if (opacityMarker(table.glassBack) == Marker::used) {
        changeMood({table.baby_Active}, table.baby_Eating);
        // Moves the marker on from used, so that the next food eaten takes the cookie branch.
        mark(table.glassBack, Marker::second);
        reactLater(Reaction::dirtyFace, 5);
    } else {
        table.baby_Active->setVisible(false);
        // The two moods swap after the same second, baby_Happy appearing as baby_Eating goes. No
        // further reaction is set here, unlike for the juice.
        table.baby_Happy->run(sequence(engine::hide(), delay(1), engine::show()));
        table.baby_Eating->run(sequence(engine::show(), delay(1), engine::hide()));
    }
}

void Eating_View::Appreciation() {
    praiseSound(Praise::feeding);
}

void Eating_View::Clap_Sound() {
    audio().play("general_clap.mp3");
}

void Eating_View::Level_Complete() {
    shrinkCloud();
    showNext({forever(delay(2), jellyScale())});
    for (Sprite* button : table.foodButtons) button->run(scaleTo(0.5f, 0));
    table.foodPanel->run(easeBackIn(moveBy(0.5f, {0, -1000})));
    burst(this, {.effect = "paperparticle_new.plist", .z = 100, .sound = "win.mp3"}, {391, 965});
    // From here tapWantedButton() ignores every tap, and activeAgain shows no new request.
    wantedFood = Wish::levelComplete;
}

}  // namespace game
