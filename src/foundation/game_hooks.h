#pragma once

#include <functional>
#include <string_view>

#include "engine/core/per_run.h"

namespace tessory {

// Where the foundation and the services must reach the layers below them. The app connects these.
struct GameHooks {
  std::function<void(int amount)> coinsSpent = [](int) {};
  std::function<bool()> isPackageListDragging = [] { return false; };

  // Analytics.
  std::function<void(int value)> highestNumberRaised = [](int) {};
  std::function<void(int count)> sessionCounted = [](int) {};
  std::function<void(int count)> themeUnlocked = [](int) {};
  std::function<void(int count)> blockUnlocked = [](int) {};
  std::function<void(std::string_view name)> trackEvent = [](std::string_view) {};
  std::function<void(std::string_view buttonName)> buttonPressed = [](std::string_view) {};
  std::function<void()> enablePushToken = [] {};
};

inline GameHooks& Hooks() { return PerRun<GameHooks>(); }

}  // namespace tessory
