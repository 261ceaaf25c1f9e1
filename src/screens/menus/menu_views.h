/*
 * Declares the bundles of handles that the menu builders return, one for each screen. A controller
 * keeps its bundle and uses it to bind clicks and to change texts, ticks and canvases; the nodes
 * themselves hang in the tree under the node given to the builder.
 */
#pragma once

#include <array>

#include "engine/kit/kit.h"
#include "screens/game_state.h"
#include "screens/menus/switch_button.h"

namespace tessory {

struct PauseView {
  ScreenFrame frame;
  Switches switches;
  kit::PushButton resume, home, replay, tutorial, leaderboard, chooseMode;
  Handle<Graphic> themedFrame;
};

struct SettingView {
  ScreenFrame frame;
  Handle<Image> overlay;
  Switches switches;
  kit::PushButton close, help, contact, privacy, copy;
  Handle<Text> playerId, tapToCopy;
};

struct ChooseModeView {
  ScreenFrame frame;
  kit::PushButton close, classic, endless;
  // By the mode's number.
  std::array<Handle<Node>, 2> ticks;
};

// The bar above the privacy page.
struct PolicyView {
  Handle<Canvas> canvas;
  Handle<Node> bar;
  kit::PushButton close;
};

PauseView BuildPauseView(Node& node);
SettingView BuildSettingView(Node& node);
ChooseModeView BuildChooseModeView(Node& node);
PolicyView BuildPolicyView(Node& node);

}  // namespace tessory
