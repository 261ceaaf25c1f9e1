#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"
#include "screens/home/home_button.h"

namespace tessory {

class ParticleSystem;

struct HomeView {
  ScreenFrame frame;
  kit::Counter coins;
  kit::PushButton settings, tutorial;
  kit::PushButton classic, endless;
  Handle<Node> endlessLock;
  Handle<HomeButton> dailyBonus, dailyGoal, spinWheel, packages, freeCoin;
  // Shown with its parent, the pill that it lies on.
  Handle<Text> spinTimer;
  // The Classic button's block, which wears the chosen collection.
  Handle<Image> collection;
  kit::PushButton statistics, leaderboard, rate, share;
  Handle<ParticleSystem> rateStars;
};

HomeView BuildHomeView(Node& node);

}  // namespace tessory
