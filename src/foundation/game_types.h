#pragma once

#include <string_view>

// The small types that every layer of the game speaks in.
namespace tessory {

// Stored as its number.
enum class Mode { Endless = 0, Classic = 1 };

// What the session is doing.
enum class State {
  None = 0,
  Playing = 1,
  Continue = 2,
  End = 3,
  Pause = 4,
  Tutorial = 5,
  Compliment = 6,
  UseBooster = 7,
  Shop = 8,
  AdBreak = 9,
  RateUs = 10,
  RequestNoti = 11,
  Home = 12,
  StartFrom = 13,
  FreeCoin = 14,
  Tip = 16,
  SpinWheel = 17,
  NewBlockAppear = 18,
  Packages = 19,
  GetReward = 20,
};

enum class BoosterType { None = -1, RemoveAllConnector = 0, FreezeTime = 1, IncreaseNumber = 2 };

// The kinds of the compliment: a milestone number, or a goal block.
enum class Praise { None = 0, Milestone, FirstGoalBlock, FifthGoalBlock, FirstUnlimitedBlock };

std::string_view NameOf(Mode mode);
std::string_view NameOf(State state);
std::string_view NameOf(BoosterType booster);

}  // namespace tessory
