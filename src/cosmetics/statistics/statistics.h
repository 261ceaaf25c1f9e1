#pragma once

#include <memory>

#include "foundation/core/singleton.h"
#include "foundation/game_types.h"

namespace tessory {

struct PanelSlide;
struct StatisticsView;

// The panel that charts a mode's best scores by day, month and year. It slides in over Home,
// outside the screen state machine.
class Statistics final : public SceneSingleton<Statistics> {
 public:
  Statistics();
  ~Statistics() override;

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Does nothing while another panel or the shop is up.
  void ShowPanel();
  void HidePanel();
  // Whether its canvas is on.
  bool IsShowing() const;

 private:
  // Stops the one under way.
  PanelSlide NewSlide() const;
  void SwitchMode(bool isEndless);
  void OnToggleGroupChanged(size_t tab);
  void SetUIActiveToggle();
  void Init();
  void UpdateRank();

  std::unique_ptr<StatisticsView> view_;
  Mode currentMode_ = Mode::Classic;
  size_t currentTab_ = 0;
};

// Adds the store of best scores and the panel.
void AddStatistics(Node& scene);

}  // namespace tessory
