/*
 * Builds small scenes, draws them with the real renderer into an offscreen frame, and compares the
 * pixels read back. The fixture starts an engine on a fake machine whose pictures come from a map,
 * so a test can make a picture from a few letters and show it at once. Nodes are placed by their
 * lower-left corner, and each look at the frame draws it anew, so a test changes a node and looks
 * again. Most scenes are compared as text sketches, while blends are compared within a small
 * tolerance.
 */
#include "platform/sdl/renderer.h"

#include <span>

#include "../engine/stage.h"
#include "engine/canvas.h"
#include "engine/clip.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/scroll_view.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/offscreen.h"

namespace engine {
namespace {

/// A picture as text: one letter a pixel, the top row first, and a space between rows.
using Sketch = std::string;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
// A dot is opaque black, which is also what an untouched frame shows, while an underscore is fully
// clear and lets what lies beneath show through.
constexpr std::pair<char, Colour> kPalette[] = {{'R', kRed},   {'G', kGreen}, {'B', kBlue},
                                                {'W', kWhite}, {'.', kBlack}, {'_', {0, 0, 0, 0}}};

// The first space gives the width and the number of spaces gives the height: "RG_ B__" is 3 by 2.
// Rows must be equally long, and a letter outside the palette adds no pixel, which would leave the
// image short.
Image imageOf(const Sketch& sketch) {
    Image image{int(std::min(sketch.find(' '), sketch.size())), int(std::ranges::count(sketch, ' ')) + 1, {}};
    for (const char wanted : sketch) {
        for (const auto& [letter, colour] : kPalette) {
            if (letter == wanted) image.pixels.push_back(colour);
        }
    }
    return image;
}

Sketch sketchOf(const Image& image, int width, int height) {
    Sketch sketch;
    // Image rows run from the top, so the lowest rows are the last ones: two rows of a frame 64
    // high are rows 62 and 63. A colour outside the palette shows as a question mark, so it cannot
    // pass for a letter.
    for (int y = image.height - height; y < image.height; ++y) {
        if (!sketch.empty()) sketch += ' ';
        for (const Colour pixel : std::span(image.row(y), width)) {
            const auto found = std::ranges::find(kPalette, pixel, &std::pair<char, Colour>::second);
            sketch += found == std::end(kPalette) ? '?' : found->first;
        }
    }
    return sketch;
}

/// Drivers may round a blend either way.
auto isAbout(int red, int green, int blue) {
    // Each colour level may be off by 2, but alpha must be exactly 255, as blending must leave the
    // frame opaque.
    const auto near = [](int level) { return testing::AllOf(testing::Ge(level - 2), testing::Le(level + 2)); };
    return testing::FieldsAre(near(red), near(green), near(blue), 255);
}

/// Sketches show the lower-left corner of the frame.
class Rendering : public testing::Test {
protected:
    // Also used as the design size, so one design unit is one pixel and positions can be read
    // straight off a sketch.
    static constexpr Size kFrame{96, 64};

    void SetUp() override { start(machine); }

    // May be called again with another reader: that replaces the engine and points `screen` at the
    // new scene, so nodes from before must not be used afterwards. The tick comes before the
    // running scene is asked for its layer.
    void start(AssetReader& files) {
        engine.emplace(Platform{files, machine, machine, machine, machine, {}}, 1);
        director().setDesignSize(kFrame);
        director().runScene(Scene::of<Screen>("first"));
        engine->tick();
        screen = &director().runningScene()->layer();
    }

    template <typename T>
    static T* placed(T* node, Vec2 corner = {}) {
        // With the anchor at zero, the position is the lower-left corner, and turns run about that
        // corner too.
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return node;
    }
    std::string file(Image image) {
        // Each call adds a picture to the map, so the count gives a name not yet taken.
        const std::string name = std::to_string(machine.images.size()) + ".png";
        machine.images[name] = std::move(image);
        return name;
    }
    Sprite* show(Node* parent, const Sketch& sketch, Vec2 corner = {}) {
        return placed(parent->add<Sprite>(file(imageOf(sketch))), corner);
    }
    Sprite* fill(Node* parent, Colour colour) {
        return placed(parent->add<Sprite>(file(FakeMachine::filled(int(kFrame.width), int(kFrame.height), colour))));
    }

    Image frame() {
        offscreen.draw(director().draw());
        return offscreen.pixels();
    }
    Sketch seen(int width, int height = 1) { return sketchOf(frame(), width, height); }
    // Counts y upwards from the bottom, so y 0 is row 63 of the image.
    Colour pixel(int x, int y = 0) {
        const Image image = frame();
        return image.row(image.height - 1 - y)[x];
    }

    // Members are destroyed in reverse order, so the engine goes before the readers it was started
    // with, and the offscreen frame goes last.
    platform::Offscreen offscreen{kFrame};
    platform::FileAssets bakedAssets{TUMBLEFERN_ASSETS};
    FakeMachine machine;
    std::optional<Engine> engine;
    Node* screen = nullptr;
};

TEST_F(Rendering, BlendsPremultipliedPicturesAndTheirOpacity) {
    // Half red over {0, 100, 200} keeps 127/255 of what is beneath: 128, 50, 100. At opacity 128
    // the picture itself halves to {64, 0, 0, 64}, which keeps 191/255 and gives 64, 75, 150.
    constexpr Colour kHalfRed{128, 0, 0, 128};
    const std::pair<const char*, Image> pictures[] = {{"varied", {2, 1, {kHalfRed, kGreen}}},
                                                      {"of one colour", {2, 1, {kHalfRed, kHalfRed}}}};
    fill(screen, {0, 100, 200});
    for (const auto& [kind, picture] : pictures) {
        SCOPED_TRACE(kind);
        Sprite* glass = placed(screen->add<Sprite>(file(picture)));
        EXPECT_THAT(pixel(0), isAbout(128, 50, 100));
        glass->setOpacity(128);
        EXPECT_THAT(pixel(0), isAbout(64, 75, 150));
        // Leaves this sprite invisible as well, so the next picture is blended over the bare
        // background.
        glass->setOpacity(0);
        EXPECT_THAT(pixel(0), isAbout(0, 100, 200));
    }
    fill(screen, kRed)->setOpacity(64);
    EXPECT_THAT(pixel(0), isAbout(64, 75, 150)) << "an opaque picture hides nothing once it fades";
}

TEST_F(Rendering, DrawsByZThenByOrderOfAddingWithGlobalZOverAll) {
    Sprite* red = show(screen, "RR");
    // Green is added later and covers red where they meet at x 1.
    show(screen, "GG", {1, 0});
    EXPECT_EQ(seen(5), "RGG..");
    // The blue child lies behind its parent but still moves in the order with it: it stays below
    // green, so it shows only at x 3.
    show(red, "BBBB")->setZ(-1);
    EXPECT_EQ(seen(5), "RGGB.");
    // Raises red together with its child, so blue now covers green at x 2.
    red->setZ(1);
    EXPECT_EQ(seen(5), "RRBB.");
    Sprite* white = show(screen, "W_W");
    // A local z of -5 would put white below everything here, but its global z wins. Red still
    // shows through its clear middle.
    white->setZ(-5);
    white->setGlobalZ(1);
    EXPECT_EQ(seen(5), "WRWB.");
}

TEST_F(Rendering, FlipsMirrorThePictureInItsBoxAndTurnsRunClockwise) {
    Sprite* sprite = show(screen, "RG_ B__");
    // A child just outside the sprite's box. It must stay at x 3 while the flips mirror the
    // parent's own picture.
    show(sprite, "W", {3, 0});
    EXPECT_EQ(seen(4, 2), "RG.. B..W");
    sprite->setFlippedX(true);
    EXPECT_EQ(seen(4, 2), ".GR. ..BW");
    sprite->setFlippedY(true);
    EXPECT_EQ(seen(4, 2), "..B. .GRW");
    sprite->setFlippedX(false);
    EXPECT_EQ(seen(4, 2), "B... RG.W");

    sprite->setFlippedY(false);
    // A quarter turn clockwise about the lower-left corner swings the picture downwards, so it is
    // first raised by 4 to stay within the frame.
    sprite->setPosition({0, 4});
    sprite->setRotation(90);
    EXPECT_EQ(seen(2, 4), "BR .G .. W.");
}

TEST_F(Rendering, AClipShowsItsChildrenOnlyAboveItsAlphaThreshold) {
    Image ramp{6, 1, {}};
    for (const std::uint8_t alpha : {0, 1, 127, 128, 254, 255}) ramp.pixels.push_back({0, 0, 0, alpha});
    Sprite* stencil = placed(screen->add<Sprite>(file(ramp)));
    // A hidden stencil still clips, and out of sight it adds no colour of its own.
    stencil->setVisible(false);
    fill(screen, kBlue);

    // A pixel passes if its alpha is strictly above the threshold. At 0.5, which is 127.5 of 255,
    // alpha 127 fails and 128 passes; at 1 even 255 fails. The seventh column lies beyond the
    // stencil and stays blue.
    const std::pair<float, Sketch> cases[] = {{0, "BRRRRRB"}, {0.05f, "BBRRRRB"}, {0.5f, "BBBRRRB"}, {1, "BBBBBBB"}};
    for (const auto& [threshold, expected] : cases) {
        Clip* clip = screen->add<Clip>(stencil, threshold);
        fill(clip, kRed);
        EXPECT_EQ(seen(7), expected) << "at " << threshold;
        clip->remove();
    }
}

TEST_F(Rendering, EachClipFollowsItsOwnStencilAndLeavesLaterNodesAlone) {
    Sprite* first = show(screen, "WW_");
    Sprite* second = show(screen, "W_W", {3, 0});
    fill(screen->add<Clip>(first, 0.5f), kRed);
    fill(screen->add<Clip>(second, 0.5f), kGreen);
    // Added after both clips and in no clip itself, so it would vanish if the last stencil were
    // still in force.
    show(screen, "B", {6, 0});
    EXPECT_EQ(seen(7), "RR.G.GB");
    first->setFlippedX(true);
    EXPECT_EQ(seen(7), ".RRG.GB");
    // A stencil wholly outside the frame must hide everything in its clip, not switch the clipping
    // off.
    second->setPosition({-50, 0});
    EXPECT_EQ(seen(7), ".RR...B");
}

TEST_F(Rendering, AScrollViewCutsItsContentAndNothingElse) {
    auto* view = placed(screen->add<ScrollView>(ScrollView::Axis::vertical, Size{2, 2}, Size{2, 2}), {1, 1});
    // The content is larger than the view on each side, so the edges seen are those of the view.
    fill(view->content(), kRed)->setPosition({-10, -10});
    Sprite* later = show(screen, "G");
    EXPECT_EQ(seen(4, 4), ".... .RR. .RR. G...");

    // The view is now the last thing drawn, so its scissor could outlast the frame.
    later->setZ(-1);
    // Drawn for what it leaves behind, not for its pixels: the next frame must start unaffected by
    // it.
    frame();
    later->remove();
    // Now partly off the frame: the view spans x -1 to 1 and y 2 to 4, so one column of it is left
    // to see.
    view->setPosition({-1, 2});
    EXPECT_EQ(seen(4, 4), "R... R... .... ....");
}

TEST_F(Rendering, ABarUncoversItsPictureWithoutSqueezingIt) {
    using enum ProgressBar::Fills;
    // Each pixel keeps its place in the box whatever the percentage. At 75 leftwards, the three
    // right columns show unshifted, where a squeezed picture would show all four colours in less
    // room.
    const std::tuple<ProgressBar::Fills, float, Sketch> cases[] = {
        {rightwards, 0, ".... ...."}, {rightwards, 25, "R... W..."}, {leftwards, 75, ".GBW .BGR"},
        {upwards, 50, ".... WBGR"},   {downwards, 50, "RGBW ...."},  {downwards, 100, "RGBW WBGR"}};
    for (const auto& [fills, percent, expected] : cases) {
        auto* bar = placed(screen->add<ProgressBar>(file(imageOf("RGBW WBGR")), fills));
        bar->setPercent(percent);
        EXPECT_EQ(seen(4, 2), expected);
        bar->remove();
    }
}

TEST_F(Rendering, AdditiveParticlesAddLightWhereOthersCover) {
    fill(screen, {10, 100, 200});
    machine.effect = std::make_shared<ParticleSettings>();
    machine.effect->texture = "small.png";
    // Two particles lie on each other. Additive light counts both, so red is 10 + 2 * 60 = 130,
    // green is 140 and blue stops at 255, while covering particles show 60, 20, 40 however many
    // there are.
    machine.effect->burst = 2;
    machine.effect->colours = {{60, 20, 40}};
    machine.effect->fadeIn = 0;
    screen->add<Particles>("dust.plist")->setPosition({16, 16});
    // Set between the two nodes, which share one settings object: the first is expected to keep
    // covering, and the second to add light.
    machine.effect->additive = true;
    screen->add<Particles>("glow.plist")->setPosition({64, 16});
    engine->tick();

    EXPECT_THAT(pixel(16, 16), isAbout(60, 20, 40));
    EXPECT_THAT(pixel(64, 16), isAbout(130, 140, 255));
    EXPECT_THAT(pixel(40, 16), isAbout(10, 100, 200));
}

TEST_F(Rendering, ABatchBeyondTheReachOfSixteenBitIndicesIsDrawnToItsEnd) {
    const std::string dot = file(imageOf("R"));
    show(screen, "G", {2, 0});
    // At four corners a sprite, 17,000 sprites make 68,000 corners, past the 65,536 that a 16-bit
    // index can tell apart. The last dot, at x 1, is the one that would be lost.
    for (int count = 0; count < 17'000; ++count) placed(screen->add<Sprite>(dot));
    placed(screen->add<Sprite>(dot), {1, 0});
    EXPECT_EQ(seen(4), "RRG.");
}

TEST_F(Rendering, ALabelIsUprightAndSharpInItsColourAtTheTopOfItsFrame) {
    start(bakedAssets);
    const Font font{"arial.ttf", 30};
    // The corner lies between pixels on purpose. The letters must land on whole ones, with their
    // left edge at x 4 and their top row at the top of the frame, or they would blur.
    auto* label = placed(screen->add<Label>("L", font, kRed, Size{60, 60}), {4.3f, 3.6f});

    for (const char* text : {"L", "Tp"}) {
        label->setText(text);
        const Image letters = bakedAssets.textImage(font, text).value();
        ASSERT_THAT(letters.pixels, testing::Contains(kWhite));
        Image expected = FakeMachine::filled(int(kFrame.width), int(kFrame.height), kBlack);
        for (int y = 0; y < letters.height; ++y) {
            // White letters over black in red: the coverage of a letter's pixel becomes the red
            // level, and green and blue stay at zero.
            for (int x = 0; x < letters.width; ++x) expected.row(y)[4 + x].red = letters.row(y)[x].alpha;
        }
        // Compared as a whole, since printing 6144 pixels on failure would help nobody.
        EXPECT_TRUE(frame().pixels == expected.pixels) << text;
    }
    label->setText("");
    EXPECT_THAT(frame().pixels, testing::Each(kBlack));
}

TEST_F(Rendering, ACanvasGathersItsDotsUntilItIsCleared) {
    fill(screen, kBlue);
    auto* canvas = screen->add<Canvas>(Rect{10, 10, 60, 40});
    // Each spot draws a frame of its own, so the dots must also last from frame to frame. The last
    // spot lies left of the canvas, which begins at x 10, and stays blue though a dot is drawn
    // just 4 units away.
    const auto spots = [&] { return std::vector{pixel(12, 14), pixel(30, 44), pixel(50, 14), pixel(8, 14)}; };
    EXPECT_THAT(spots(), testing::Each(kBlue));

    canvas->drawDot({12, 14}, 6, kRed);
    EXPECT_EQ(spots(), (std::vector{kRed, kBlue, kBlue, kBlue}));
    canvas->drawDot({30, 44}, 3, kGreen);
    canvas->drawDot({50, 14}, 3, kWhite);
    EXPECT_EQ(spots(), (std::vector{kRed, kGreen, kWhite, kBlue}));
    canvas->clear();
    EXPECT_THAT(spots(), testing::Each(kBlue));
}

TEST_F(Rendering, PaintingAndScissorsFollowTheFrameToAnotherSize) {
    fill(screen, kBlue);
    screen->add<Canvas>(Rect{0, 0, 48, 64})->drawDot({20, 40}, 8, kRed);
    auto* view = placed(screen->add<ScrollView>(ScrollView::Axis::vertical, Size{20, 20}, Size{20, 20}), {60, 20});
    fill(view->content(), kGreen)->setPosition({-30, -30});
    // Draws at full size first, so the next draw meets a canvas already painted for another size.
    ASSERT_EQ(pixel(20, 40), kRed);

    // As in a resized window: half as large, with margins.
    platform::Renderer().draw(director().draw(), {30, 10, 48, 32}, kFrame);
    // Read directly, because frame() would draw again at full size.
    const Image image = offscreen.pixels();
    // Positions halve and then shift by 30 and 10, so the dot at (20, 40) moves to (40, 30). The
    // view becomes x 60 to 70 and y 20 to 30, checked just inside and just outside its edges. The
    // last two points lie in the margins, which must be black even where the dot was before.
    const std::tuple<int, int, Colour> expected[] = {
        {40, 30, kRed},  {40, 22, kBlue}, {60, 20, kGreen}, {69, 29, kGreen}, {59, 20, kBlue},
        {60, 19, kBlue}, {70, 29, kBlue}, {69, 30, kBlue},  {20, 40, kBlack}, {78, 41, kBlack}};
    for (const auto& [x, y, colour] : expected) EXPECT_EQ(image.row(image.height - 1 - y)[x], colour) << x << ", " << y;
}

}  // namespace
}  // namespace engine
