// What the outside services draw over the game.
#include <fmt/core.h>

#include "tour/tour.h"
#include "tour/visitor.h"

namespace tessory {
namespace {

constexpr char kSettings[] = "StateHome.OnSettingClicked";
constexpr char kLeaderboards[] = "StateHome.OnLeaderboardClicked";
constexpr char kWatch[] = "FreeCoin.OnWatchVideoClicked";
// Sets both the number of rewarded stops and which of them gets the longer wait.
constexpr int kTipCount = 5;
// Into a tip, the hand or the saw is at work; the last tip is shown with its prize button.
constexpr double kTipAtWork = 0.9;
constexpr double kLastTipDone = 5.5;

// Launches the game, so ads and settings have to be arranged before this call.
Visitor& AskForVideo(Visitor& v) {
  return v.Home().Tap("StateHome.OnButtonFreeCoinClicked").Tap(kWatch);
}

// Each video shows the next tip.
TourStop RewardedStop(int tip) {
  return {fmt::format("rewarded_{}", tip + 1), "rewarded", [tip](Visitor& v) {
            AskForVideo(v);
            // Closes a video and asks for another until the wanted tip is on: for tip 2, named
            // rewarded_3, two videos are closed and the third is pictured. Tips 0 to 3 wait 0.9
            // seconds and tip 4 waits 5.5.
            for (int i = 0; i < tip; ++i) v.Tap("Overlay.Close").Wait().Tap(kWatch);
            v.Until("rewarded").Wait(tip + 1 < kTipCount ? kTipAtWork : kLastTipDone);
          }};
}

}  // namespace

std::vector<TourStop> OverlayStops() {
  std::vector<TourStop> stops{
      {"consent", "consent",
       [](Visitor& v) {
         // Merged before the launch, because consent is asked for as the game starts.
         v.driver.machine.settings.Merge(R"({"consent": {"required": true}})");
         v.Launch().Until("consent").Wait();
       }},
      {"privacy", "PolicyController.HidePolicy",
       [](Visitor& v) { v.Home().Tap(kSettings).Tap("PolicyController.ShowPolicy").Wait(); }},
      {"help", "help",
       [](Visitor& v) { v.Home().Tap(kSettings).Tap("HelpShiftManager.ShowFAQs").Wait(); }},
      {"signed_in", "Home", [](Visitor& v) { v.Home().Tap(kLeaderboards).Wait(1); }},
      {"leaderboards", "leaderboards",
       [](Visitor& v) { v.With("isLoginLB", 1).Home().Tap(kLeaderboards).Wait(); }},
      {"share_game", "share", [](Visitor& v) { v.Home().Tap("StateHome.OnShareClicked").Wait(); }},
      {"alert", "alert",
       [](Visitor& v) {
         // Makes the request for a video fail, which brings the alert instead.
         v.driver.SetAds(AdsMode::Fail);
         AskForVideo(v).Until("alert").Wait();
       }},
      {"interstitial", "interstitial",
       [](Visitor& v) {
         // Lifts the constructor's long cooldown. The ad must have loaded before the game is
         // paused and resumed, as that return is what shows it.
         v.WithRemote(R"({"InterCooldownTime": 1})").Play(LivelyGame()).UntilAdsLoad();
         v.Tap("StateGame.OnButtonPauseClicked").Tap("StatePause.OnResumeClicked");
         v.Until("interstitial").Wait(kTipAtWork);
       }},
  };
  for (int tip = 0; tip < kTipCount; ++tip) stops.push_back(RewardedStop(tip));
  return stops;
}

}  // namespace tessory
