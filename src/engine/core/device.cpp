/*
 * Forwards free functions to the one current Runtime, so each throws std::logic_error when no run
 * exists. SceneRoot and MainCamera mean the game's stage even while the overlay is running.
 */
#include "engine/core/device.h"

#include "engine/core/runtime.h"
#include "platform/time/clock.h"

namespace tessory {

platform::Machine& Device() { return Runtime::Current().machine(); }
platform::Preferences& Prefs() { return Device().prefs; }
DateTime Now() { return Device().clock.Now(); }

Node& SceneRoot() { return Runtime::Current().Game().Root(); }
Camera& MainCamera() { return Runtime::Current().Game().camera(); }

void RunOnMainThread(Action action) { Runtime::Current().dispatcher().Enqueue(std::move(action)); }

bool IsKeyDown(int key) { return Runtime::Current().IsKeyDown(key); }
bool IsBackKeyDown() { return IsKeyDown(platform::kBackKey); }
int64_t PressUnderWay() { return Runtime::Current().pointer().PressUnderWay(); }

RunState& CurrentRunState() { return Runtime::Current().state(); }
Random& Rng() { return Runtime::Current().random(); }
// Has its own seed, so draws made here do not shift the sequence of Rng.
Random& EffectRng() { return Runtime::Current().effectRandom(); }

}  // namespace tessory
