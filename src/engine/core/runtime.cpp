/*
 * Runs the game and overlay stages frame by frame. Receive applies focus and pause changes at once
 * but queues input for the next Step, and EndFrame then clears the keys and text that Step
 * gathered. While paused, only the overlay is simulated. active_ names the stage whose code is
 * running and is back on the game between calls.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/http.h"
#include "platform/storage/preferences.h"

namespace tessory {
namespace {

using Kind = platform::InputEvent::Kind;

Runtime* current = nullptr;

}  // namespace

Runtime::Registration::Registration(Runtime& runtime) {
  // Thrown before the assignment, so the run that already exists stays current.
  if (current) throw std::logic_error("Only one run can exist at a time");
  current = &runtime;
}

Runtime::Registration::~Registration() { current = nullptr; }

Runtime::Runtime(platform::Machine machine, RuntimeOptions options)
    : machine_(machine),
      acquireGraphics_(std::move(options.acquireGraphics)),
      random_(options.seed),
      effectRandom_(~options.seed),
      game_(options.screenPixels),
      overlay_(options.screenPixels) {}

Runtime::~Runtime() = default;

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No run is under way");
  return *current;
}

void Runtime::Receive(const platform::InputEvent& event) {
  switch (event.kind) {
    case Kind::FocusLost:
    case Kind::FocusGained: windowFocused_ = event.kind == Kind::FocusGained; break;
    case Kind::Paused:
    case Kind::Resumed: inBackground_ = event.kind == Kind::Paused; break;
    // Saves right away instead of waiting for EndFrame.
    case Kind::Quit: game_.Broadcast(&Component::OnApplicationQuit); return machine_.prefs.Commit();
    default: return input_.push_back(event);
  }
  SyncLifecycle();
}

void Runtime::Step(float seconds) {
  // covers_ also decides the pause, and no event in Receive changes it, so the state is checked
  // every frame.
  SyncLifecycle();
  // Input stays queued until a step in the foreground.
  if (inBackground_) return;

  active_ = &overlay_;
  overlay_.BeginFrame(seconds);
  if (paused_) {
    DeliverInput();
  } else {
    active_ = &game_;
    game_.BeginFrame(seconds);
    // Comes before Simulate, so that updates see the keys of this same frame.
    DeliverInput();
    machine_.http.Poll();
    dispatcher_.Drain();
    game_.Simulate();
  }
  active_ = &overlay_;
  overlay_.Simulate();
  active_ = &game_;
}

void Runtime::EndFrame() {
  if (!paused_) game_.EndFrame();
  active_ = &overlay_;
  overlay_.EndFrame();
  active_ = &game_;
  keys_.clear();
  typed_.clear();
  machine_.prefs.Commit();
}

bool Runtime::IsKeyDown(int key) const {
  const Stage* listening = paused_ ? &overlay_ : &game_;
  // Only the stage that has the input hears keys. The overlay also runs in unpaused frames, while
  // keys_ is still filled, and gets false then.
  return active_ == listening && std::ranges::count(keys_, key) > 0;
}

void Runtime::AcquireGraphics() const {
  if (acquireGraphics_) acquireGraphics_();
}

void Runtime::DeliverInput() {
  for (const platform::InputEvent& event : input_) {
    switch (event.kind) {
      case Kind::PointerDown: pointer_.Press({event.x, event.y}); break;
      case Kind::PointerMove: pointer_.Move({event.x, event.y}); break;
      case Kind::PointerUp: pointer_.Release({event.x, event.y}); break;
      case Kind::Key: keys_.push_back(event.key); break;
      // Receive queues no focus, pause or quit events, so what is left here is text.
      default: typed_ += event.text;
    }
  }
  input_.clear();
  pointer_.Hold();
}

// The order a phone keeps: lose focus, pause; resume, regain focus.
void Runtime::SyncLifecycle() {
  const bool paused = inBackground_ || covers_ > 0;
  const bool focused = windowFocused_ && !paused;
  // Going away calls SetFocus(false), then SetPaused(true), and the last SetFocus changes nothing.
  // Coming back skips this first call, so the resume precedes the focus.
  bool changed = !focused && SetFocus(false);
  changed |= SetPaused(paused);
  changed |= SetFocus(focused);
  // A phone may end an app that has lost focus or gone away at any moment.
  if (changed) machine_.prefs.Commit();
}

bool Runtime::SetFocus(bool focused) {
  // A repeated state ends here, so components hear only real changes.
  if (std::exchange(focused_, focused) == focused) return false;
  game_.Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
  return true;
}

bool Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return false;
  game_.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  if (paused) pointer_.Cancel();
  pointer_.SetGameBlocked(paused);
  return true;
}

}  // namespace tessory
