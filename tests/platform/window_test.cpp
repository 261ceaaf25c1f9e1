/*
 * Feeds made-up SDL events and clock readings to the window code and compares the results with
 * worked numbers. The input tests queue a whole list of events before taking the first result, so
 * they see the complete sequence in order. Drawing is checked on offscreen windows, and pacing on
 * simulated time without sleeping.
 */
#include "platform/desktop/window.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "platform/detail/event_translator.h"
#include "platform/detail/frame_pacer.h"
#include "platform/gl.h"

namespace tessory::platform {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

constexpr ScreenSize kWideWindow{470, 480};  // Shows the screen at half size, 100 from the left.

SDL_Event Button(Uint32 type, int x, int y) {
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event Change(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

std::vector<InputEvent> Translate(std::initializer_list<SDL_Event> events) {
  EventTranslator translator(kDefaultScreen);
  for (const SDL_Event& event : events) translator.Feed(event, kWideWindow);
  std::vector<InputEvent> translated;
  for (InputEvent event; translator.Take(event);) translated.push_back(event);
  return translated;
}

auto Is(Kind kind) { return testing::Field(&InputEvent::kind, kind); }

TEST(Window, UndoesTheLetterboxAndIgnoresPressesOnIt) {
  // The press at x 50 lies on the bar, so it and its release vanish. The press at 110 lands on the
  // screen, and its release counts even over the bar, or the finger would stay down.
  const auto events =
      Translate({Button(SDL_MOUSEBUTTONDOWN, 50, 10),                                      //
                 Button(SDL_MOUSEBUTTONUP, 50, 10), Button(SDL_MOUSEBUTTONDOWN, 110, 30),  //
                 Button(SDL_MOUSEBUTTONUP, 50, 10)});
  ASSERT_THAT(events, ElementsAre(Is(Kind::PointerDown), Is(Kind::PointerUp)));
  // (110 - 100) * 2 = 20, and 30 * 2 = 60.
  EXPECT_EQ(events[0].x, 20);
  EXPECT_EQ(events[0].y, 60);
}

TEST(Window, MinimisingReleasesTheFingerAndPausesOnce) {
  // Focus returns before the restore here, yet Resumed must come out ahead of FocusGained.
  EXPECT_THAT(Translate({Button(SDL_MOUSEBUTTONDOWN, 200, 30), Change(SDL_WINDOWEVENT_HIDDEN),
                         Change(SDL_WINDOWEVENT_MINIMIZED), Change(SDL_WINDOWEVENT_FOCUS_LOST),
                         Change(SDL_WINDOWEVENT_FOCUS_GAINED), Change(SDL_WINDOWEVENT_RESTORED)}),
              ElementsAre(Is(Kind::PointerDown), Is(Kind::PointerUp), Is(Kind::FocusLost),
                          Is(Kind::Paused), Is(Kind::Resumed), Is(Kind::FocusGained)));
}

TEST(Window, OffscreenOnesDrawAndMayFollowEachOther) {
  for (const ScreenSize screen : {ScreenSize{90, 160}, ScreenSize{200, 100}}) {
    const Window window({.screen = screen, .offscreen = true});
    EXPECT_EQ(window.Viewport(), (PixelRect{0, 0, screen.width, screen.height}));
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    // GL counts rows from the bottom, so this is the top right pixel, the farthest from the
    // origin.
    glReadPixels(screen.width - 1, screen.height - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_THAT(pixel, ElementsAre(255, 0, 255, 255));
  }
}

TEST(ScreenSize, IsTwoSensibleNumbers) {
  EXPECT_EQ(ParseScreenSize("1080x2340"), (ScreenSize{1080, 2340}));
  for (const char* text : {"", "x", "540", "540x", "0x0", "-540x960", "540x960x2", "540x99999"}) {
    EXPECT_FALSE(ParseScreenSize(text)) << text;
  }
}

TEST(FramePacer, HoldsSixtyAndDoesNotRaceAfterAStall) {
  FramePacer pacer;
  double now = 0;
  for (const double stall : {100.0, 5.0}) {
    const double start = now += stall;
    // 600 frames at sixty a second take 10 seconds. If the pacer caught up after a stall it would
    // not sleep, and the 3 ms of work per frame would add up to only 1.8.
    for (int frame = 0; frame < 600; ++frame) now += pacer.SecondsToSleep(now) + 0.003;
    EXPECT_NEAR(now - start, 10, 0.05);
  }
}

}  // namespace
}  // namespace tessory::platform
