#pragma once

#include <array>
#include <string>

namespace tessory {

// The game's remote tuning, at its built-in defaults until the fetch has finished. Times are in
// seconds. The screens that it tunes read it here whenever they need it.
struct RemoteValues {
  // Ads.
  int interCooldownTime = 30;
  int adBreakCooldownTime = 100;
  bool LocationAdWarning = false;
  bool AdBeforeCompliment = false;

  // The session.
  float afkDuration = 59;
  float activeFromAFKDuration = 29;
  int timeAutoGoHome = 7200;
  int defaultStartFrom = 0;
  bool enableStartFromByCoin = false;
  int rewardToRevive = 3;
  std::string continueOption;

  // The board.
  std::string timePushRow2 = "15,14,14,13";
  std::string timePushRowEndless = "15,15,20,24";
  std::string blockRandomRatio2 = "40,40,20|10,60,30";

  // Rewards.
  int freeCoinReward = 10;
  int progressBarOption = 0;
  int timeShowButtonFreeCoin = 60;
  int timeHideButtonFreeCoin = 300;

  // The wheel.
  int stopSpinPrice = 50;
  int timeBetween2StopSpin = 60;
  int timeShowButtonSpinWheel = 60;
  int timeHideButtonSpinWheel = 300;
  std::string spinWheelItemRatio = "150,200,100,250,50,100,100,50";
  // The pick weights, from `spinWheelItemRatio`. None is negative and their sum is above 0.
  std::array<int, 8> SPIN_WHEEL_RATIO{150, 200, 100, 250, 50, 100, 100, 50};
  // The cool-down in hours, from `timeBetween2StopSpin`. At 0 or less there is none.
  float durationBetween2Spin = 60 / 3600.f;

  // The rating gate; the two numbers come from the text.
  std::string ratingOption = "1|1";
  int ratingNotShowYet = 1;
  int ratingDidShow = 1;

  // Promotion records.
  std::string newGame;
  std::string newGameGif;
};

}  // namespace tessory
