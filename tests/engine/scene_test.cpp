/*
 * Tests boxes, picking, drawing, scenes, touches and scrolling against an engine whose files are
 * made up in memory. A test builds nodes on the fixture's screen, lets time pass with frames(),
 * and then reads the draw list, the touches noted by a Screen, or what the fake machine was asked
 * for. Sixty frames make a second here, so 0.5 s falls due on the 30th frame, and many
 * expectations rest on that exact count. Nodes, Drawing and Scenes are other names for one
 * fixture, which groups the tests without giving them different set-ups. Touches go straight to
 * the director in design coordinates, between frames.
 */
#include <numbers>
#include <thread>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Nodes = Stage;

// The 100 x 40 picture hangs by its middle, so at (200, 300) its box starts at (200 - 50, 300 -
// 20) = (150, 280). Hiding the node must not change its box.
TEST_F(Nodes, BoxesFollowAnchorScaleAndClockwiseTurns) {
    Node* node = sprite();
    node->setPosition({200, 300});
    node->setVisible(false);
    EXPECT_EQ(node->box(), (Rect{150, 280, 100, 40}));
    EXPECT_TRUE(node->overlaps(Rect{250, 320, 5, 5})) << "touching corners count";
    EXPECT_EQ(node->add<Node>()->toScreen({}), (Vec2{150, 280})) << "children count from the lower-left corner";

    // Hung by its lower-left corner and turned clockwise, the width of 100 points down from (200,
    // 300) and the height of 40 points right. The box therefore starts at (200, 200) and is 40
    // wide. The turn brings rounding, hence the tolerance.
    node->setAnchor({0, 0});
    node->setRotation(90);
    EXPECT_NEAR(node->box().x, 200, 1e-3);
    EXPECT_NEAR(node->box().y, 200, 1e-3);
    EXPECT_NEAR(node->box().width, 40, 1e-3);

    // At scale 0 the box shrinks to the anchor's own place and keeps no width or height.
    node->setScale(0);
    EXPECT_EQ(node->box(), (Rect{200, 300, 0, 0}));
}

TEST_F(Nodes, InkIsFoundWhereThePictureIsDrawnAndNotInItsClearParts) {
    // Ink only in the top-left corner of a large picture, which is then flipped, turned and scaled to nothing.
    Image& corner = machine.images["corner.png"] = FakeMachine::filled(400, 300, {0, 0, 0, 0});
    // Rows count down from the top while the screen counts up, so row 10, column 10 lands at (300
    // + 10, 650 - 10) = (310, 640). Flipping moves it to x = 700 - 10 = 690, and half a turn moves
    // it to (690, 360).
    corner.row(10)[10] = kWhite;
    Sprite* node = sprite("corner.png");
    node->setPosition({500, 500});  // its box is 300 to 700 across and 350 to 650 up
    EXPECT_TRUE(node->inks({310, 640}));
    EXPECT_FALSE(node->inks({500, 500}));
    EXPECT_FALSE(node->inks({690, 640}));

    node->setFlippedX(true);
    EXPECT_FALSE(node->inks({310, 640}));
    EXPECT_TRUE(node->inks({690, 640}));

    node->setFlippedX(false);
    node->setRotation(180);
    EXPECT_TRUE(node->inks({690, 360}));
    // Nothing is drawn at scale 0, so even the node's own position must hold no ink.
    node->setScale(0);
    EXPECT_FALSE(node->inks({500, 500}));
}

TEST(Quads, LieApartByTheGapBetweenTheirNearestPointsWhateverTheirTurn) {
    // The square covers 0 to 10 both ways. The corner-to-corner case is 3 across and 4 up from
    // (10, 10), which gives 5. A turned square reaches half its diagonal, about 7.07, towards its
    // neighbour: centred at x = 25 its corner stands at 17.93, so the gap is 7.93.
    const Quad square = Quad::of({}, {0, 0, 10, 10});
    const auto turned = [](Vec2 at, float degrees) { return Quad::of(Transform::of(at, degrees), {-5, -5, 10, 10}); };
    const float halfDiagonal = 5 * std::numbers::sqrt2_v<float>;
    const struct {
        Quad other;
        float gap;
    } cases[] = {
        {Quad::of({}, {20, 0, 10, 10}), 10},                   // side by side
        {Quad::of({}, {13, 14, 5, 5}), 5},                     // corner to corner
        {Quad::of({}, {4, 4, 2, 2}), 0},                       // within
        {Quad::of({}, {10, 0, 5, 5}), 0},                      // touching
        {turned({25, 5}, 45), 15 - halfDiagonal},              // a corner pointing at a side
        {turned({5 + 5 + halfDiagonal + 0.5f, 5}, 45), 0.5f},  // nearly touching by that corner
        {Quad::of({}, {-5, 4, 20, 2}), 0},  // crossing, though no corner of either lies inside the other
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(gapBetween(square, each.other), each.gap, 1e-3)
            << each.other.corner.x << ", " << each.other.corner.y;
        // Asked the other way round as well, since the gap must not depend on which quad comes
        // first.
        EXPECT_NEAR(gapBetween(each.other, square), each.gap, 1e-3);
    }
    EXPECT_NEAR(gapBetween(square, Vec2{5, 5}), 0, 1e-6);
    EXPECT_NEAR(gapBetween(square, Vec2{13, 14}), 5, 1e-4);
}

// The position places the layer's corner, but scaling works about its middle. At half size the 768
// x 1024 layer is inset by 192 and 256, and the move adds 10, which gives (202, 256). A touch at
// (202, 512) is 256 above that corner, or 512 in the layer's own unscaled units.
TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScaledAboutItsAnchor) {
    screen->setScale(0.5f);
    screen->setPosition({10, 0});
    EXPECT_EQ(screen->box(), (Rect{202, 256, 384, 512}));
    director().touchDown({202, 512});
    EXPECT_EQ(screen->lastPoint, (Vec2{0, 512}));
}

TEST_F(Nodes, WhatCannotBeLoadedShowsNothingAndIsReported) {
    // The sprite and its animation both ask for the same file, yet it may be reported just once.
    // Ten frames outlast the 0.1 s picture, so the action's use of it is covered too.
    sprite("gone.png")->run(animate({"gone.png"}, 0.1f));
    screen->add<Label>("7", Font{"gone.ttf", 10});
    screen->add<Particles>("gone.plist");
    auto* puppet = screen->add<Skeleton>("gone.json", "gone.atlas");
    // With no rig loaded, the animation and the slot are still reported, each under the rig's file
    // name.
    puppet->setAnimation(0, "walk");
    puppet->setSlotAlpha("hat", 1);
    frames(10);
    EXPECT_TRUE(director().draw().batches().empty());
    EXPECT_THAT(machine.missing, ElementsAre("gone.png", "gone.ttf", "gone.plist", "gone.json", "gone.atlas",
                                             "gone.json/walk", "gone.json/hat"));
}

using Drawing = Stage;

// Gives each node a picture of its own name, so the batches spell out the drawing order. A child's
// z counts only around its parent: "front" has 9 but still comes before "later", and "behind" with
// -1 comes before the parent itself. The global z lifts "global" above everything despite its -5.
TEST_F(Drawing, GoesByZThenArrivalWithGlobalZOnTop) {
    const auto add = [&](Node* parent, const std::string& name, int z) {
        machine.images[name] = FakeMachine::filled(10, 10);
        Node* node = parent->add<Sprite>(name);
        node->setPosition({100, 100});
        node->setZ(z);
        return node;
    };
    add(screen, "global", -5)->setGlobalZ(1);
    add(screen, "high", 2);
    Node* parent = add(screen, "parent", 0);
    add(screen, "later", 0);
    add(parent, "front", 9);
    add(parent, "behind", -1);

    std::vector<std::string> order;
    for (const Batch& batch : director().draw().batches()) order.push_back(batch.texture->name());
    EXPECT_THAT(order, ElementsAre("behind", "parent", "front", "later", "high", "global"));
}

TEST_F(Drawing, SkipsWhatIsCoveredParkedTransparentOrMargin) {
    machine.images["wall.png"] = FakeMachine::filled(768, 1024);
    Image& corners = machine.images["corners.png"] = FakeMachine::filled(768, 1024, {0, 0, 0, 0});
    // Two lone pixels near opposite corners of a clear picture as large as the screen: its margin
    // cannot simply be trimmed to one small box.
    corners.row(5)[5] = corners.row(1018)[760] = kWhite;
    // Added in this order, the wall hides the small sprite and the corners lie over the wall. That
    // leaves two batches, the first of them opaque and so without blending.
    for (const char* file : {"small.png", "wall.png", "corners.png"}) sprite(file)->setPosition({384, 512});
    sprite()->setPosition({-100, 0});
    sprite()->setOpacity(0);

    const DrawList& list = director().draw();
    ASSERT_EQ(list.batches().size(), 2);
    EXPECT_FALSE(list.batches()[0].blend);
    float area = 0;
    // Starts at 4 to pass over the wall's quad. Vertices 0 and 2 of a quad are opposite corners,
    // so their difference gives its area. The limit of 2048 allows each inked pixel a 32 x 32
    // patch, against 786432 for the whole picture.
    for (std::size_t quad = 4; quad < list.vertices().size(); quad += 4) {
        const Vec2 diagonal = list.vertices()[quad + 2].position - list.vertices()[quad].position;
        area += diagonal.x * diagonal.y;
    }
    EXPECT_GT(area, 0);
    EXPECT_LE(area, 2 * 32 * 32);
    // Both the sprite parked off the screen and the transparent one use this file, which must not
    // even be decoded for them.
    EXPECT_THAT(machine.decoded, testing::Not(testing::Contains("wide.png")));
}

TEST_F(Drawing, TexturesOutliveTheCacheAndGoWithTheirLastSprite) {
    Sprite* node = sprite();
    // Emptying the cache must not take the texture from a sprite that still shows it. The live
    // bytes are counted for the whole class, so anything still holding pixels would show up below.
    textures().clear();
    EXPECT_EQ(director().draw().batches().size(), 1);
    node->remove();
    frames(1);
    EXPECT_EQ(Texture::liveBytes(), 0);
}

TEST_F(Drawing, AnIdlePictureGivesUpItsPixelsAndGetsThemBack) {
    // Stands in for a renderer: each texture drawn is flushed and marked as uploaded. Without the
    // marker there would be no upload for idling to drop.
    const auto play = [this](int count) {
        for (; count > 0; --count) {
            frames(1);
            for (const Batch& batch : director().draw().batches()) {
                batch.texture->flush([&](auto&&...) { batch.texture->upload = std::make_unique<Texture::Upload>(); });
            }
        }
    };
    Sprite* node = sprite();
    // Ten seconds in steady use come first, then ten hidden. Were a picture in use let go as well,
    // the list of decoded files at the end would be longer than two.
    play(600);
    node->setVisible(false);
    play(600);
    EXPECT_FALSE(textures().get("wide.png")->upload);
    node->setVisible(true);
    play(1);
    EXPECT_TRUE(textures().get("wide.png")->upload);
    EXPECT_THAT(machine.decoded, ElementsAre("wide.png", "wide.png"));
}

using Scenes = Stage;

TEST_F(Scenes, ACoveredOneLetsGoOfTheFingerAndIsSuspendedWhole) {
    int runs = 0;
    // One wait is an action and the other a named timer, since both must stop while the scene is
    // covered.
    screen->after(0.5f, [&] { ++runs; });
    screen->scheduleOnce("timer", 0.5f, [&] { ++runs; });
    director().touchDown({1, 1});
    director().pushScene(Scene::of<Screen>("pop-up"));
    // Over three times the wait passes under the pop-up. The first screen hears its touch end as
    // it is covered, and the pop-up hears nothing of a finger that went down before it came.
    frames(100);
    director().touchMove({2, 2});
    director().touchUp();
    EXPECT_EQ(screen->touches, "down up ");
    EXPECT_EQ(top().touches, "");

    director().popScene();
    // A second pop finds only the last scene, which must stay. The waits then need their full 30
    // frames, so none of the covered time was counted.
    director().popScene();
    frames(29);
    EXPECT_EQ(director().depth(), 1);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(Scenes, AFadeGoesThroughBlackAndTakesNoTouch) {
    screen->after(0.1f, [] { director().fadeToScene(Scene::of<Screen>("second"), 0.8f); });
    // Six frames for the wait of 0.1 s and 24 for half of the 0.8 s fade. At that point the scene
    // has changed and the last thing drawn is black.
    frames(6 + 24);
    EXPECT_EQ(director().runningScene()->name(), "second");
    EXPECT_EQ(director().draw().vertices().back().colour, kBlack);
    director().touchDown({1, 1});
    director().touchUp();
    EXPECT_EQ(top().touches, "");

    frames(24);
    EXPECT_EQ(director().scenes().size(), 1);
    director().touchDown({1, 1});
    EXPECT_EQ(top().touches, "down ");
}

TEST_F(Scenes, OneToldToSettleHearsNoTouchUntilItStandsStillNotEvenOnAButton) {
    // The deaf frames come from the longer of the 0.5 s set below and the time the moves take.
    // Popping in takes 0.7 + 0.1 s, or 48 frames, so a touch after 47 is still too early. An
    // endless pulse must not hold the scene up, so it counts as still.
    struct Case {
        const char* name;
        void (*moves)(Button& button);
        int deafFrames;
    };
    const Case cases[] = {
        {"still from the start", [](Button&) {}, 30},
        {"pulsing for ever", [](Button& button) { button.run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))); }, 30},
        {"sliding in after a wait",
         [](Button& button) {
             button.after(0.5f, moveBy(0.5f, {0, 10}));
         },
         59},
        {"popping in", [](Button& button) { button.run(sequence(scaleTo(0, 0), delay(0.7f), scaleTo(0.1f, 1))); }, 47},
    };
    for (const Case& site : cases) {
        SCOPED_TRACE(site.name);
        ScenePtr scene = Scene::of<Screen>("settling");
        scene->hearTouchesOnceStill(0.5);
        // Taken before the scene is moved into the director, after which `scene` no longer points
        // to it.
        auto* button = scene->layer().add<Button>("wide.png");
        director().runScene(std::move(scene));
        int clicks = 0;
        button->setPosition({50, 40});
        button->onClick = [&] { ++clicks; };
        site.moves(*button);
        const auto tap = [](Vec2 point) {
            director().touchDown(point);
            director().touchMove(point + Vec2{1, 1});
            director().touchUp();
        };

        frames(site.deafFrames);
        // Held on past the moment it stands still.
        director().touchDown({50, 50});
        frames(2);
        director().touchMove({51, 51});
        director().touchUp();
        EXPECT_EQ(top().touches, "");
        EXPECT_EQ(clicks, 0);
        tap({50, 50});
        // Beside the button, so the screen hears this tap. It must not hear the one before, which
        // the button takes.
        tap({300, 300});
        EXPECT_EQ(top().touches, "down move up ");
        EXPECT_EQ(clicks, 1);
    }
}

// Both timers and the removal fall due in the same frame. The kept layer's ring proves that the
// frame did reach the timers.
TEST_F(Scenes, ANodeRemovedByAnActionIsNotUpdatedInThatFrame) {
    std::vector<std::string> rang;
    Layer* kept = screen->add<Layer>();
    Layer* removed = screen->add<Layer>();
    for (Layer* layer : {kept, removed}) {
        layer->scheduleOnce("ring", 0.5f, [&rang, layer, kept] { rang.push_back(layer == kept ? "kept" : "removed"); });
    }
    screen->after(0.5f, [removed] { removed->remove(); });
    frames(60);
    EXPECT_THAT(rang, ElementsAre("kept"));
}

TEST_F(Scenes, WorkFromAnotherThreadWaitsForTheFrameAndKeepsItsOrder) {
    std::vector<int> order;
    // Joined at once, so all three tasks are waiting before any frame runs. While the loop is
    // stopped, a frame must leave them waiting.
    std::jthread([&] {
        for (const int task : {1, 2, 3}) runOnFrameThread([&order, task] { order.push_back(task); });
    }).join();
    director().stopFrameLoop();
    frames(1);
    EXPECT_THAT(order, ElementsAre());
    director().startFrameLoop();
    frames(1);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

class Scrolling : public Stage {
protected:
    Scrolling() {
        view->setPosition({200, 200});
        auto* button = view->content()->add<Button>("wide.png");
        button->setPosition({100, 950});  // on the screen at (200, 250)
        button->onClick = [this] { ++clicks; };
    }

    // Moves once a frame and lets go at the last point. With no moves it is a plain tap.
    void stroke(Vec2 from, Vec2 step, int moves) {
        director().touchDown(from);
        for (int move = 1; move <= moves; ++move) {
            director().touchMove(from + step * float(move));
            frames(1);
        }
        director().touchUp();
    }

    // The base class has set `screen` by the time this runs, and the constructor's body needs
    // `view` after it. The view covers 100 to 300 both ways and starts at the top of its content,
    // so height 950 of 1000 shows at 250.
    ScrollView* view = screen->add<ScrollView>(ScrollView::Axis::vertical, Size{200, 200}, Size{200, 1000});
    int clicks = 0;
};

TEST_F(Scrolling, AWobblyTapClicksButADragDoesNot) {
    // Drifts 8 across and 8 up and still clicks, while the 30 up of the next stroke makes it a
    // drag.
    stroke({200, 250}, {1, 1}, 8);
    EXPECT_EQ(clicks, 1);
    stroke({200, 250}, {0, 10}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(screen->touches, "");
}

TEST_F(Scrolling, CoastsAndBouncesBackAndHidesWhatHasLeft) {
    // Pulls the content up by 160 of the 800 it can scroll. Five seconds later it must have
    // coasted at least 10 points of percentage further on its own.
    stroke({200, 120}, {0, 20}, 8);
    const float atRelease = view->scrolledPercent();
    frames(300);
    EXPECT_GT(view->scrolledPercent(), atRelease + 10);
    // The button now stands above the view's upper edge, where a tap must not find it.
    stroke(view->content()->toScreen({100, 950}), {}, 0);
    EXPECT_EQ(clicks, 0);

    view->glideToStart(1);
    frames(61);
    // Pulls past the start, so the percentage goes below 0 until the view springs back to exactly
    // 0.
    stroke({200, 200}, {0, -20}, 8);
    EXPECT_LT(view->scrolledPercent(), 0);
    frames(120);
    EXPECT_EQ(view->scrolledPercent(), 0);
}

}  // namespace
}  // namespace engine
