/*
 * Fills the table behind Hooks() with functions, so that lower layers can report events and ask
 * questions of the game. ConnectHooks passes the table to ConnectAnalytics for the logged events,
 * then sets the coin and package-list hooks itself. The lambdas look up their singletons at each
 * call, so connecting doesn't need them to exist yet.
 */
#include "app/wiring.h"

#include "cosmetics/packages/page_view_effects_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "foundation/game_hooks.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "sdk/cloud.h"
#include "sdk/services.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

void ConnectAnalytics(GameHooks& hooks) {
  hooks.highestNumberRaised = [](int value) {
    const Mode mode = GameData::GetCurrentMode();
    if (mode == Mode::Endless) return GameEventLog::LogReachedBlockEndless(value, mode);
    GameEventLog::LogReachedBlock(value, mode);
  };
  hooks.sessionCounted = GameEventLog::LogSession;
  hooks.themeUnlocked = GameEventLog::TrackThemeUnlocked;
  hooks.blockUnlocked = GameEventLog::TrackBlockUnlocked;
  hooks.trackEvent = [](std::string_view name) { TrackingManager::I().TrackEvent(name); };
  hooks.buttonPressed = [](std::string_view name) {
    GameEventLog::LogPressButton(std::string(name));
  };
  hooks.enablePushToken = [] {
    PerRun<sdk::Services>().messaging->EnableTokenRegistrationOnInit();
  };
}

// DailyGoals may be absent, hence the null check. Progress is added before the notification is
// asked for, so that it can take this spending into account.
void OnCoinsSpent(int amount) {
  if (DailyGoals* goals = DailyGoals::Find()) goals->AddProgress(GoalType::SPEND_COIN, amount);
  InGameNotification::ShowIfPendingAndLeadToGoals();
}

}  // namespace

void ConnectHooks() {
  GameHooks& hooks = Hooks();
  ConnectAnalytics(hooks);
  hooks.coinsSpent = OnCoinsSpent;
  hooks.isPackageListDragging = [] {
    return PageViewThemeMgr::I().IsDragging() || PageViewEffectsMgr::I().IsDragging();
  };
}

}  // namespace tessory
