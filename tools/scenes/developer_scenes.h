#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.h"

// Scenes for developers, outside the game: `tessory-scenes NAME`, or `scene NAME` in the driver.
namespace tessory {

std::vector<std::string> DeveloperSceneNames();
// Null for an unknown name.
Template FindDeveloperScene(std::string_view name);

void BuildDemoLoginScene(Node& scene);
void BuildClonerScene(Node& scene);
void BuildDailyGoalsScene(Node& scene);
void BuildPrefsEditorScene(Node& scene);
void BuildTouchEffectsScene(Node& scene);
void BuildKitScene(Node& scene);
void BuildPromotionsScene(Node& scene);
void BuildTestRandomScene(Node& scene);
void BuildTrackingPromptScene(Node& scene);

}  // namespace tessory
