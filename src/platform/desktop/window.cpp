/*
 * Opens an SDL window with an OpenGL ES 3 context, visible or offscreen, and turns SDL's events
 * into the game's own. The game draws for a fixed logical screen, chosen once at the start;
 * Viewport fits it into whatever size the window has now. Poll and WaitWhileMinimized both feed
 * the translator in State, which queues events and remembers whether the window is minimised. Swap
 * shows a frame and sleeps off the time that the pacer gives.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/detail/event_translator.h"
#include "platform/detail/frame_pacer.h"
#include "platform/detail/owned.h"
#include "platform/image/bitmap.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace tessory::platform {
namespace {

constexpr ScreenSize kAspect{9, 16};
constexpr ScreenSize kSmallestWindow{90, 160};
constexpr int kTallestDefault = 1920;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr float kUsualDpi = 96;
constexpr const char* kOffscreenDriver = "offscreen";

[[noreturn]] void Fail(std::string_view what) {
  throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

// Keeps SDL's video running while it lives.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    if (offscreen) {
      // Override priority also beats a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    }
    // With a window, SDL turns Ctrl-C into a quit event; without one nobody would read it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // The click that brings the window to the front also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Asks the window manager not to switch off compositing for the whole desktop, as SDL does by
    // default on X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver, GLX ends the process with a page of X errors; EGL lets us say it in a line.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Does not replace a level that the user has set.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    // Left to itself SDL falls back to drivers that show nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    // A constructor that throws has no destructor run, so SDL_QuitSubSystem is not called for a
    // failed start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

 private:
  static const char* DisplayDrivers() {
    // X11 comes first even in a Wayland session, with Wayland as the fallback.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  }
};

ScreenSize ScreenFittingDisplay() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kDefaultScreen;
  const int height = std::min(kTallestDefault, static_cast<int>(display.h * kShareOfDisplay));
  // Whole units of 9 by 16 keep the aspect exact. A usable area of 1920 by 1080 allows a height of
  // 972, so 60 units, which is 540 by 960. At least one unit keeps the size above zero.
  const int units = std::max(1, std::min(height / kAspect.height, display.w / kAspect.width));
  return {units * kAspect.width, units * kAspect.height};
}

ScreenSize ChooseScreen(const WindowOptions& options) {
  // An explicit size needs both sides; with only one given, both are chosen here.
  if (options.screen.width > 0 && options.screen.height > 0) return options.screen;
  return options.offscreen ? kDefaultScreen : ScreenFittingDisplay();
}

SDL_Window* CreateWindow(const WindowOptions& options, ScreenSize size) {
  // SDL reads these attributes when the window and context are created, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // No depth buffer is asked for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags =
      options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.width, size.height, SDL_WINDOW_OPENGL | flags);
}

}  // namespace

struct Window::State {
  explicit State(const WindowOptions& options)
      : video(options.offscreen), screen(ChooseScreen(options)), events(screen) {}

  void Feed(const SDL_Event& event) {
    ScreenSize size;
    // Asked anew for each event, as the window can be resized between two of them.
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    events.Feed(event, size);
  }

  // Destruction runs upwards from the last member: the context goes first, then its window, and
  // SDL's video last.
  VideoSystem video;
  ScreenSize screen;
  EventTranslator events;
  FramePacer pacer;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {
  state_->window.reset(CreateWindow(options, state_->screen));
  if (!state_->window) Fail("Cannot open a window with OpenGL ES 3");
  state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
  if (!state_->context) Fail("OpenGL ES 3 is not available");
  // A hidden window has no user to resize it and no display to keep in step with.
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(state_->window.get(), kSmallestWindow.width, kSmallestWindow.height);
  // Swaps wait for the display's refresh, where the driver allows it.
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

ScreenSize Window::Screen() const { return state_->screen; }

PixelRect Window::Viewport() const {
  ScreenSize drawable;
  // The size in pixels, which on a high-density display can be larger than the window size that
  // Feed uses.
  SDL_GL_GetDrawableSize(state_->window.get(), &drawable.width, &drawable.height);
  return Letterbox(state_->screen, drawable);
}

bool Window::Poll(InputEvent& event) {
  SDL_Event next;
  while (!state_->events.HasEvents() && SDL_PollEvent(&next)) state_->Feed(next);
  // One SDL event need not yield a game event, so the loop above reads on until something is
  // queued or SDL runs dry.
  if (!state_->events.Take(event)) return false;
  if (event.kind == InputEvent::Kind::PointerDown) {
    Log::Info("Pointer down at {:.0f}, {:.0f}", event.x, event.y);
  }
  return true;
}

void Window::Swap() {
  SDL_GL_SwapWindow(state_->window.get());
  // The clock is read after the swap, so time spent waiting for the display is already counted.
  const double seconds = state_->pacer.SecondsToSleep(MonotonicSeconds());
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool Window::IsMinimized() const { return state_->events.IsMinimized(); }

void Window::WaitWhileMinimized() {
  // SDL_WaitEvent blocks, so a minimised game uses no processor time here. Queued events end the
  // wait too, and are left for Poll to take.
  SDL_Event next;
  while (IsMinimized() && !state_->events.HasEvents() && SDL_WaitEvent(&next)) state_->Feed(next);
}

void Window::Minimize() { SDL_MinimizeWindow(state_->window.get()); }

void Window::SetIcon(const Bitmap& icon) {
  // SDL only reads the pixels.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height, 8 * Bitmap::kChannels,
      icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32));
  // The icon is optional: if no surface could be made, the window simply keeps its default one.
  if (surface) SDL_SetWindowIcon(state_->window.get(), surface.get());
}

float Window::Dpi() const {
  float dpi = 0;
  // If the query fails, `dpi` stays 0 and the usual value is returned, so callers can divide by
  // the result.
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state_->window.get()), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : kUsualDpi;
}

}  // namespace tessory::platform
