#pragma once

#include "engine/core/signal.h"
#include "platform/machine.h"
#include "platform/storage/preferences.h"
#include "platform/time/date_time.h"

// Short ways to the parts of the current run that game code needs everywhere.
namespace tessory {

class Camera;
class Node;

platform::Machine& Device();
platform::Preferences& Prefs();
// The device's local date and time.
DateTime Now();

// The root and the camera of the game's stage.
Node& SceneRoot();
Camera& MainCamera();

// Runs the action early in the game's next frame. Safe from any thread.
void RunOnMainThread(Action action);

// Whether the key went down in this frame, for the stage that is running.
bool IsKeyDown(int key);
bool IsBackKeyDown();
// A number for the press under way, new with each press and kept up to its click; -1 without one.
int64_t PressUnderWay();

}  // namespace tessory
