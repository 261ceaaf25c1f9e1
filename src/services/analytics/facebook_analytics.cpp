#include "services/analytics/facebook_analytics.h"

#include "sdk/analytics.h"
#include "sdk/services.h"

namespace tessory {
namespace {

sdk::SocialNetwork& Social() { return *PerRun<sdk::Services>().socialNetwork; }

void LogAppEvent(std::string_view name, const EventParams& parameters,
                 std::optional<double> valueToSum = {}) {
  if (FacebookAnalytics::Options().enableTrack) Social().LogAppEvent(name, valueToSum, parameters);
}

}  // namespace

void FacebookAnalytics::LogAchieveLevelEvent(std::string level) {
  LogAppEvent("fb_mobile_level_achieved", {{"fb_level", std::move(level)}});
}

void FacebookAnalytics::LogCompleteTutorialEvent(bool success) {
  LogAppEvent("fb_mobile_tutorial_completion", {{"fb_success", success ? 1 : 0}});
}

void FacebookAnalytics::LogSpendCreditsEvent(std::string reason, double totalValue) {
  LogAppEvent("fb_mobile_spent_credits", {{"reason", std::move(reason)}}, totalValue);
}

void FacebookAnalytics::Init(const std::vector<std::string>&) {
  const auto activate = [self = Handle<FacebookAnalytics>(this)] {
    Social().ActivateApp();
    if (self) self->initSuccess_ = true;
  };
  if (Social().IsInitialized()) return activate();
  Social().Initialize(activate);
}

void FacebookAnalytics::TrackEvent(std::string_view eventName, EventParams& parameters) {
  LogAppEvent(eventName, parameters);
}

void FacebookAnalytics::ApplicationOnPause(bool paused) {
  if (!paused && Social().IsInitialized()) Social().ActivateApp();
}

}  // namespace tessory
