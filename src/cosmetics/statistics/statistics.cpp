/*
 * Runs the statistics panel: opens and closes it, and refills it when the mode changes or the app
 * regains focus. ShowPanel and HidePanel drive the slide and the canvas, and the canvas being on
 * is what counts as showing. Init fills all pages at once, so a change of tab only switches which
 * page is visible. The scores come from StatisticDataManager, which AddStatistics puts in the
 * scene along with the panel.
 */
#include "cosmetics/statistics/statistics.h"

#include "cosmetics/statistics/statistic_data_manager.h"
#include "cosmetics/statistics/statistics_view.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/free_coin/free_coin.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/home/state_home.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_slide.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr float kHiddenY = 1300;

bool IsSomethingElseUp() {
  return StateSpinwheel::I().canvas().IsEnabled() || FreeCoin::I().IsShowing() ||
         DailyGoals::I().IsShown() || PopUpDailyBonus::I().IsShown() ||
         GameManager::I().state() == State::Shop;
}

}  // namespace

// Defined here because the header only declares StatisticsView, and unique_ptr needs the full type
// to destroy it.
Statistics::Statistics() = default;
Statistics::~Statistics() = default;

void Statistics::Awake() {
  view_ = std::make_unique<StatisticsView>(BuildStatisticsView(node()));
  view_->canvas->SetEnabled(false);
  view_->panelMain->SetAnchoredY(kHiddenY);

  view_->close->OnClick("Statistics.OnButtonCloseClicked", [this] { HidePanel(); });
  view_->leaderboard->OnClick("Statistics.ShowLeaderboard",
                              [] { GooglePlayerServiceMgr::ShowLeaderboardsUI(); });
  view_->buttonNormal.button->OnClick("Statistics.SwitchMode", [this] { SwitchMode(false); });
  view_->buttonEndless.button->OnClick("Statistics.SwitchMode", [this] { SwitchMode(true); });
  for (size_t tab = 0; tab < view_->pages.size(); ++tab) {
    view_->pages[tab].tab->OnClick("Statistics.OnToggleGroupChanged",
                                   [this, tab] { OnToggleGroupChanged(tab); });
  }
}

void Statistics::OnApplicationFocus(bool hasFocus) {
  // Time may have passed while the app was away, so charts left open are worked out again for the
  // present day.
  if (hasFocus) Init();
}

bool Statistics::IsShowing() const { return view_->canvas->IsEnabled(); }

void Statistics::ShowPanel() {
  if (IsSomethingElseUp()) return;

  StateHome::I().SetCovered(true);
  // The canvas goes on before Init, which returns at once while the panel is not showing.
  view_->canvas->SetEnabled(true);
  SetUIActiveToggle();
  Init();

  StateManager::I().EnableShield();
  NewSlide().In().OnComplete([] { StateManager::I().DisableShield(); });
}

void Statistics::HidePanel() {
  StateHome::I().SetCovered(false);
  // The canvas stays on until the panel has slid out, and until then IsShowing is still true.
  NewSlide().Out(kHiddenY).OnComplete([this] { view_->canvas->SetEnabled(false); });
}

PanelSlide Statistics::NewSlide() const {
  const PanelSlide slide{view_->panelMain, view_->imgOverlay};
  // Without this, a closing slide could finish later and switch off the canvas of a panel just
  // reopened.
  slide.Stop();
  return slide;
}

void Statistics::SwitchMode(bool isEndless) {
  const Mode mode = isEndless ? Mode::Endless : Mode::Classic;
  // The exchange returns the old mode, so pressing the one already shown causes no refill.
  if (std::exchange(currentMode_, mode) != mode) Init();
}

void Statistics::OnToggleGroupChanged(size_t tab) {
  AudioManager::PlayEffect("button");
  currentTab_ = tab;
  SetUIActiveToggle();
}

void Statistics::SetUIActiveToggle() {
  for (size_t tab = 0; tab < view_->pages.size(); ++tab) {
    view_->pages[tab].SetSelected(tab == currentTab_);
  }
}

void Statistics::Init() {
  if (!IsShowing()) return;

  view_->buttonNormal.SetActive(currentMode_ == Mode::Classic);
  view_->buttonEndless.SetActive(currentMode_ == Mode::Endless);
  UpdateRank();
  const StatisticData& data = StatisticDataManager::I().DataOf(currentMode_);
  for (const StatisticPage& page : view_->pages) page.Show(MakeChart(data, page.period, Now()));
}

void Statistics::UpdateRank() {
  // An answer that comes after a switch of mode is about the other one.
  const auto show = [this, mode = currentMode_](int rank) {
    if (mode == currentMode_) view_->txtTopPercent->SetText(RankText(rank));
  };
  // The stored rank fills the line at once; the service's answer replaces it when it comes.
  show(GameData::GetRank(currentMode_));
  GooglePlayerServiceMgr::GetRank(currentMode_, show);
}

void AddStatistics(Node& scene) {
  scene.AddChild("StatisticDataManager").Add<StatisticDataManager>();
  scene.AddChild("Statistics").Add<Statistics>();
}

}  // namespace tessory
