#pragma once

#include "cosmetics/statistics/statistic_data.h"
#include "foundation/core/singleton.h"

namespace tessory {

enum class Mode;

// Keeps both modes' daily best scores in the preferences.
class StatisticDataManager final : public SceneSingleton<StatisticDataManager> {
 public:
  void Awake() override;

  // Records the score for today, unless today has a better one.
  void AddNewData(bool isModeEndless, int64_t score);
  int64_t GetBestScoreToDay(Mode currentMode) const;
  // Writes the sets that have changed.
  void SaveData();

  const StatisticData& DataOf(Mode mode) const;

 private:
  StatisticData normalData_;
  StatisticData endlessData_;
};

}  // namespace tessory
