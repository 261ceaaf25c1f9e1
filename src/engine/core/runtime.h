#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/stage.h"
#include "engine/input/pointer_router.h"
#include "engine/math/random.h"
#include "engine/timing/dispatcher.h"
#include "platform/input.h"
#include "platform/machine.h"

namespace tessory {

struct RuntimeOptions {
  Vec2 screenPixels{540, 960};
  uint64_t seed = 1;
  // Called before the first use of GL, where the context is only made on demand.
  Action acquireGraphics;
};

// One run of the engine: the two stages, input, the application's lifecycle and all class-level
// state. One exists at a time.
class Runtime {
 public:
  Runtime(platform::Machine machine, RuntimeOptions options);
  ~Runtime();

  static Runtime& Current();

  Stage& Game() { return game_; }
  // Drawn over the game and touched before it. It goes on while the game is covered.
  Stage& Overlay() { return overlay_; }
  // The stage whose code is running.
  Stage& ActiveStage() { return *active_; }

  // Touches and keys wait for the next step; lifecycle events act at once, and commit what they
  // wrote.
  void Receive(const platform::InputEvent& event);
  // A frame is Step, then drawing if wanted, then EndFrame, which commits what the frame wrote.
  void Step(float seconds);
  void EndFrame();

  // Something takes over the screen: the game loses focus and pauses until every cover is gone.
  // Takes effect between frames, never inside the caller.
  void Cover() { ++covers_; }
  void Uncover() { --covers_; }

  bool IsKeyDown(int key) const;
  // What was typed in this frame.
  const std::string& TypedText() const { return typed_; }
  PointerRouter& pointer() { return pointer_; }
  void AcquireGraphics() const;

  platform::Machine& machine() { return machine_; }
  RunState& state() { return state_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  Random& random() { return random_; }
  Random& effectRandom() { return effectRandom_; }

 private:
  // First and so last to go: everything below may ask for the current run.
  struct Registration {
    explicit Registration(Runtime& runtime);
    ~Registration();
  };

  void DeliverInput();
  void SyncLifecycle();
  // Each answers whether it changed anything.
  bool SetFocus(bool focused);
  bool SetPaused(bool paused);

  Registration registration_{*this};
  platform::Machine machine_;
  Action acquireGraphics_;
  Random random_;
  Random effectRandom_;
  MainThreadDispatcher dispatcher_;
  RunState state_;
  Stage game_;
  Stage overlay_;
  Stage* active_ = &game_;
  PointerRouter pointer_{game_, overlay_};

  std::vector<platform::InputEvent> input_;
  std::vector<int> keys_;
  std::string typed_;

  int covers_ = 0;
  bool windowFocused_ = true;
  bool inBackground_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace tessory
