// The real program, started as a player starts it.

#include <X11/XWDFile.h>
#include <arpa/inet.h>

#include <cstring>

#include "platform/sdl/read_file.h"
#include "process.h"
#include "scenes/birth/born_view.h"
#include "tests/support/play.h"

namespace desktop {
namespace {

using namespace drive;
using testing::HasSubstr;
using testing::Not;

/// With nothing of the tester's own desktop, and no sound device.
std::string tumblefern(const std::string& environment, const std::string& arguments = "") {
    // env unsets first and assigns afterwards, so `environment` can still give DISPLAY or
    // SDL_VIDEODRIVER a value of its own.
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=none " + environment + ' ' +
           word(TUMBLEFERN_PROGRAM) + ' ' + arguments;
}

TEST(Program, SaysInOneSentenceWhyItCannotStart) {
    const std::pair<std::string, const char*> cases[] = {
        {tumblefern(""), "needs a display"},
        {tumblefern("DISPLAY=:none"), "needs a display"},
        {tumblefern("SDL_VIDEODRIVER=dummy"), "needs OpenGL ES 2"},
        {tumblefern("SDL_VIDEODRIVER=offscreen", "--assets /no/such/folder"), "assets folder at /no/such/folder"},
    };
    for (const auto& [command, reason] : cases) {
        Process program(command);
        EXPECT_EQ(program.finish(), 1) << command;
        EXPECT_THAT(program.output(), HasSubstr(reason));
        // The expression has to match the whole output, so a second line or a missing full stop
        // fails, even where the reason is right.
        EXPECT_THAT(program.output(), testing::MatchesRegex("Tumblefern [^\n]*\\.\n"));
    }
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--save-dir"}, {"--version", "Tumblefern 1."}}) {
        Process program(tumblefern("", option));
        EXPECT_EQ(program.finish(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
}

TEST(Program, RunsOffscreenWhenAskedAndInSilenceWithoutASoundDevice) {
    const ScratchFolder saves;
    Process program(tumblefern("SDL_VIDEODRIVER=offscreen", "--save-dir " + word(saves.path())));
    EXPECT_TRUE(program.says("[scene] MainScreen"));
    // Death by the signal itself would give -1, so 0 means that the program caught SIGTERM and
    // left in its own way.
    EXPECT_EQ(program.terminate(), 0) << program.output();
    // The line break within the text makes these two neighbouring lines, in this order.
    EXPECT_THAT(program.output(), HasSubstr("first picture presented\n[audio] no device"));
    EXPECT_TRUE(exists(saves.path() / "save.json"));
}

/// A square of the picture, as the game should draw it.
struct Sight {
    // Half a side: the square compared is 60 x 60 pixels.
    static constexpr int kReach = 30;

    Vec2 centre;
    Image picture;
};

/// An X server whose screen can be read, with a mouse.
class Screen {
public:
    // Large enough for the window that fit() makes, 1168 x 1024.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1200;
    /// Of the game's frame, once fit() has widened the window.
    static constexpr int kMargin = 200;

    Screen() {
        // The closing newline tells that the number is complete. Without this wait display() could
        // read an empty or half-written file, and std::stoi would throw or give a wrong display.
        EXPECT_TRUE(eventually([this] { return platform::readFile(folder_.path() / "number").ends_with('\n'); }))
            << server_.output();
    }

    std::string display() const {
        return "DISPLAY=:" + std::to_string(std::stoi(platform::readFile(folder_.path() / "number")));
    }

    void xdotool(const std::string& commands) const {
        // Each call is a process of its own that is waited for, so whatever it sends has been sent
        // before the next call begins.
        Process tool("env " + display() + " xdotool " + commands);
        EXPECT_EQ(tool.finish(), 0) << commands << ": " << tool.output();
    }
    void fit() const {
        // With the window's corner at 0 0, places in the window are places on the screen. The
        // width is 768 + 2 * 200 = 1168, which leaves a margin on either side of the game's frame.
        xdotool("search --name ^Tumblefern$ windowmove 0 0 windowsize " + std::to_string(768 + 2 * kMargin) + " 1024");
    }
    void click(Vec2 point) const { xdotool(moveTo(point) + "click 1"); }
    void drag(Vec2 from, Vec2 to) const {
        // The pointer passes through the midpoint with the button held, so the program gets
        // movement between the press and the release.
        xdotool(moveTo(from) + "mousedown 1 " + moveTo((from + to) * 0.5f) + moveTo(to) + "mouseup 1");
    }

    bool shows(const Sight& sight) const {
        const std::string dump = platform::readFile(folder_.path() / "Xvfb_screen0");
        XWDFileHeader header;
        std::memcpy(&header, dump.data(), sizeof header);
        // An XWD dump is a header, a colour table and then the pixels. The header's numbers are
        // big-endian, hence ntohl, and header_size also counts the window's name, so sizeof header
        // would not do.
        const char* pixels = dump.data() + ntohl(header.header_size) + ntohl(header.ncolors) * sizeof(XWDColor);

        const int left = int(sight.centre.x) - Sight::kReach;
        // The game counts y upwards from the bottom and the dump counts rows from the top: a
        // centre at y 484 is row 540, and the square starts at row 510.
        const int top = 1024 - int(sight.centre.y) - Sight::kReach;
        int unlike = 0;
        for (int y = top; y < top + 2 * Sight::kReach; ++y) {
            for (int x = left; x < left + 2 * Sight::kReach; ++x) {
                // Four bytes a pixel, blue first. The margin is added here only, as `x` also
                // indexes the expected picture, which has none.
                const auto* seen = reinterpret_cast<const std::uint8_t*>(pixels) + 4 * (y * kWidth + kMargin + x);
                const Colour due = sight.picture.row(y)[x];
                unlike +=
                    std::abs(seen[2] - due.red) + std::abs(seen[1] - due.green) + std::abs(seen[0] - due.blue) > 24;
            }
        }
        // Up to a tenth of the 3600 pixels may differ, so fewer than 360 unlike ones still count
        // as the same sight.
        return unlike < 4 * Sight::kReach * Sight::kReach / 10;
    }
    bool comesToShow(const Sight& sight, std::chrono::seconds limit = std::chrono::seconds(120)) const {
        return eventually([&] { return shows(sight); }, limit);
    }

private:
    // The way from the game's coordinates to the screen's, matching shows(): {350, 484} becomes
    // "mousemove 550 540 ".
    static std::string moveTo(Vec2 point) {
        return "mousemove " + std::to_string(kMargin + int(point.x)) + ' ' + std::to_string(1024 - int(point.y)) + ' ';
    }

    // Declared before the server, whose command line names it, and so removed only after the
    // server has ended.
    ScratchFolder folder_;
    // -displayfd lets the server pick a free display and write its number to descriptor 3, which
    // the shell has pointed at the file "number".
    Process server_{"Xvfb -noreset -screen 0 " + std::to_string(kWidth) + 'x' + std::to_string(kHeight) +
                    "x24 -fbdir " + word(folder_.path()) + " -displayfd 3 3>" + word(folder_.path() / "number")};
};

/// What a child sees on the way to the first level's second step, as the driver draws it.
struct Way {
    Way() {
        Play play;
        play.launch();
        play.waitFor("MainScreen");
        playButton = atRest(play, play.node("play.png"));

        play.tap(playButton.centre);
        play.waitFor("LevelScreen_New");
        firstLevel = atRest(play, play.node("Qz_NewLevel_1.png"));

        play.tap(firstLevel.centre);
        play.waitFor("BornView");
        const auto& ward = play.screen<game::BornView>();
        thermometer = atRest(play, *ward.props().thermometer.thumb);
        // The heart monitor's sight is taken only once the second step waits, so finding it on the
        // real screen tells that the first step is done.
        play.playUntil([&] { return ward.step() == game::birth::Step::secondCableWaits; });
        heartMonitor = atRest(play, *ward.props().buttonA);
    }

    /// Waits for a node to come on screen and stand still, since a slow machine may never draw a passing moment.
    static Sight atRest(Play& play, const Node& node) {
        // A centre at least kReach from every edge keeps the whole square inside the picture;
        // shows() reads its rows and columns without checking them.
        constexpr Rect kInside{Sight::kReach, Sight::kReach, 768 - 2 * Sight::kReach, 1024 - 2 * Sight::kReach};
        for (int frame = 0, still = 0; frame < 600; ++frame) {
            const Rect before = node.screenBox();
            play.frame();
            // Any movement, or a centre too near an edge, starts the count again: 40 frames in a
            // row are needed, out of at most 600.
            still = node.screenBox() == before && kInside.contains(before.centre()) ? still + 1 : 0;
            if (still == 40) return {before.centre(), play.pixels()};
        }
        throw std::runtime_error("A node that the mouse needs never came to rest.");
    }

    Sight playButton, firstLevel, thermometer, heartMonitor;
};

TEST(Program, TheMouseTakesAResizedWindowFromTheSplashThroughTheFirstStep) {
    constexpr Vec2 kUnderTheMouth{350, 484};
    const Way way;
    // The order of these matters at the end: the program, declared last, is ended first, while its
    // display and its data folder are still there.
    const Screen screen;
    const ScratchFolder data;
    Process program(tumblefern(screen.display() + " XDG_DATA_HOME=" + word(data.path())));
    // fit() finds the window by its name, so the window has to be there first.
    ASSERT_TRUE(program.says("first picture presented")) << program.output();
    screen.fit();

    ASSERT_TRUE(screen.comesToShow(way.playButton)) << program.output();
    screen.click(way.playButton.centre);
    ASSERT_TRUE(screen.comesToShow(way.firstLevel)) << program.output();
    screen.click(way.firstLevel.centre);
    ASSERT_TRUE(program.says("[scene] BornView")) << program.output();
    ASSERT_TRUE(screen.comesToShow(way.thermometer));
    // Not there yet, so its coming into sight later is the drag's doing.
    ASSERT_FALSE(screen.shows(way.heartMonitor));

    // The thermometer may be seen a little before it can be taken.
    EXPECT_TRUE(eventually([&] {
        // Each round drags anew and then looks for two seconds. A drag that came too early is
        // simply repeated, until the outer limit of 120 s.
        screen.drag(way.thermometer.centre, kUnderTheMouth);
        return screen.comesToShow(way.heartMonitor, std::chrono::seconds(2));
    }));

    EXPECT_EQ(program.terminate(), 0) << program.output();
    EXPECT_THAT(program.output(), Not(HasSubstr("cannot load")));
    EXPECT_THAT(platform::readFile(data.path() / "tumblefern/save.json"), HasSubstr("LevelPlay1"));
}

}  // namespace
}  // namespace desktop
