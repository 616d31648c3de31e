/*
 * Feeds hand-made SDL events to the input translator and compares what the game would receive,
 * written out as text, so no window is needed. The small builders make one event each, and
 * delivered plays them in bursts, one burst per frame. The last test drives the frame clock with
 * made-up times.
 */
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/desktop/frame_clock.h"

namespace desktop {
namespace {

/// The game's frame is half its design size here, with a margin of 320 at either side.
constexpr engine::Size kWindow{1024, 512};

// Here `which` is the button, while `mouse` goes into SDL's own field called which, where
// SDL_TOUCH_MOUSEID marks an event made from a touch.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{.button = {}};
    event.button.type = type;
    event.button.which = mouse;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event press(int x, int y) {
    return button(SDL_MOUSEBUTTONDOWN, x, y);
}

// The position lies on the margin, yet a touch under way still has to end.
SDL_Event release() {
    return button(SDL_MOUSEBUTTONUP, 0, 0);
}

SDL_Event move(int x, int y) {
    SDL_Event event{.motion = {}};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Takes window pixels like the mouse builders and divides them, since SDL reports touches as
// fractions of the window.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
    SDL_Event event{.tfinger = {}};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x / kWindow.width;
    event.tfinger.y = y / kWindow.height;
    return event;
}

SDL_Event window(Uint8 what) {
    SDL_Event event{.window = {}};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{.key = {}};
    event.key.type = type;
    event.key.keysym.sym = code;
    return event;
}

/// Each burst arrives between two frames, and the game then catches up with it.
std::string delivered(const std::vector<std::vector<SDL_Event>>& bursts, engine::Size size = kWindow) {
    // Indexed by the event's kind, so the order must follow that enum.
    constexpr const char* kNames[] = {"down", "move", "up", "back"};
    platform::Input input({768, 1024});
    std::ostringstream text;
    for (const auto& burst : bursts) {
        for (const SDL_Event& event : burst) input.handle(event, size);
        while (const auto event = input.next()) {
            text << (text.view().empty() ? "" : " ") << kNames[int(event->kind)];
            // A zero point is left out, which keeps "up" and "back" bare.
            if (event->point != engine::Vec2{}) text << '(' << event->point.x << ',' << event->point.y << ')';
        }
    }
    return text.str();
}

TEST(Input, PointsAreInTheCentredFrame) {
    // The scale is 0.5 and y is flipped: (330 - 320) * 2 = 20 and (512 - 12) * 2 = 1000. In the
    // tall window below, the margin of 100 is at the top instead.
    EXPECT_EQ(delivered({{press(330, 12)}}), "down(20,1000)");
    EXPECT_EQ(delivered({{press(10, 112)}}, {384, 712}), "down(20,1000)");
    EXPECT_EQ(delivered({{press(100, 12), move(330, 12), release()}}), "") << "a press on the margin";
    // x would be (900 - 320) * 2 = 1160 and is held at the frame's edge, 768.
    EXPECT_EQ(delivered({{press(330, 12), move(900, 12)}}), "down(20,1000) move(768,1000)") << "a drag onto it";
}

TEST(Input, AFrameHasOneMoveAtMostAndNoneWhenTheFingerStandsStill) {
    EXPECT_EQ(delivered({{press(330, 12)}, {move(331, 12), move(332, 12), move(340, 12)}, {move(350, 12)}}),
              "down(20,1000) move(40,1000) move(60,1000)");
    // The second burst ends where the finger already was, so its detour to 340 is dropped as well.
    EXPECT_EQ(delivered({{press(330, 12)}, {move(330, 12)}, {}, {move(340, 12), move(330, 12)}}), "down(20,1000)");
    EXPECT_EQ(delivered({{move(330, 12)}}), "") << "hovering";
    EXPECT_EQ(delivered({{press(330, 12), move(340, 12), release(), press(350, 12), release()}}),
              "down(20,1000) move(40,1000) up down(60,1000) up")
        << "nothing else is lost in a slow frame";
}

TEST(Input, OnlyTheFirstFingerCounts) {
    const SDL_Event first = finger(SDL_FINGERDOWN, 1, 330, 12);
    // While finger 1 is down, neither another finger nor the mouse can move or end the touch.
    EXPECT_EQ(delivered({{first, finger(SDL_FINGERDOWN, 2, 400, 99), finger(SDL_FINGERMOTION, 2, 410, 99)},
                         {press(400, 99), release(), finger(SDL_FINGERUP, 2), finger(SDL_FINGERMOTION, 1, 340, 12)}}),
              "down(20,1000) move(40,1000)");
    // Finger 2 was already down when finger 1 lifted, and its later motion starts nothing.
    EXPECT_EQ(delivered({{first, finger(SDL_FINGERDOWN, 2, 400, 99), finger(SDL_FINGERUP, 1)},
                         {finger(SDL_FINGERMOTION, 2, 410, 99), finger(SDL_FINGERUP, 2)}}),
              "down(20,1000) up")
        << "a palm does not take over";
    EXPECT_EQ(delivered({{finger(SDL_FINGERDOWN, 2, 50, 99), first}}), "down(20,1000)") << "a palm on the margin";
    // Had the echo counted, the touch would have begun at (160,826) and shut out the finger.
    EXPECT_EQ(delivered({{button(SDL_MOUSEBUTTONDOWN, 400, 99, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), first}}),
              "down(20,1000)")
        << "SDL's echo of the finger";
    EXPECT_EQ(delivered({{press(330, 12), button(SDL_MOUSEBUTTONUP, 330, 12, SDL_BUTTON_RIGHT)}}), "down(20,1000)");
}

TEST(Input, LosingTheFocusOrThePointerEndsTheTouch) {
    for (const auto loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        // The loss itself gives the "up", so the later move, release and second loss add nothing,
        // and the next press starts afresh.
        EXPECT_EQ(delivered({{press(330, 12), window(loss), move(340, 12), release(), window(loss), press(350, 12)}}),
                  "down(20,1000) up down(60,1000)");
    }
    const SDL_Event touch = finger(SDL_FINGERDOWN, 1, 330, 12);
    EXPECT_EQ(delivered({{touch, window(SDL_WINDOWEVENT_FOCUS_LOST)}}), "down(20,1000) up");
    EXPECT_EQ(delivered({{touch, window(SDL_WINDOWEVENT_LEAVE)}}), "down(20,1000)") << "it was the mouse that left";
}

TEST(Input, ReleasingEscapeIsBack) {
    EXPECT_EQ(delivered({{key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_a), key(SDL_KEYUP, SDLK_ESCAPE)}}),
              "back");
}

// The times are made up, so nothing sleeps. Ten seconds at 60 a second make 600 frames, whether a
// call finds none due, as at times with 7 ms steps, or about three, as with 50 ms.
TEST(FrameClock, KeepsThePaceButLetsALongStallGo) {
    using namespace std::chrono_literals;
    const FrameClock::Clock::time_point start;
    for (const auto step : {7ms, 16ms, 50ms}) {
        FrameClock clock(start, 1.0 / 60);
        int frames = 0;
        for (auto now = start; now < start + 10s; now += step) frames += clock.takeDue(now);
        EXPECT_NEAR(frames, 600, 3) << "drawing every " << step.count() << " ms";

        // After an hour's stall the frames handed out are capped, and the next one is due after
        // the present moment, so the backlog is dropped rather than made up.
        EXPECT_EQ(clock.takeDue(start + 1h), FrameClock::kMostFramesAtOnce);
        EXPECT_GT(clock.nextFrame(), start + 1h);
    }
}

}  // namespace
}  // namespace desktop
