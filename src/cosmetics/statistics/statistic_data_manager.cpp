/*
 * Holds one set of daily bests for the classic mode and one for endless. Awake loads both and
 * replaces what was there, so it must run before scores are added. AddNewData changes memory only;
 * SaveData is what writes to the preferences.
 */
#include "cosmetics/statistics/statistic_data_manager.h"

#include "engine/core/device.h"
#include "foundation/game_types.h"

namespace tessory {
namespace {

constexpr char STATISTIC_DATA_NORMAL[] = "STATISTIC_DATA_NORMAL";
constexpr char STATISTIC_DATA_ENDLESS[] = "STATISTIC_DATA_ENDLESS";

void SaveIfChanged(StatisticData& data, const char* key) {
  // The flag is cleared as it is read, so a second save without new scores writes nothing.
  if (std::exchange(data.anyChanged, false)) Prefs().SetString(key, data.ToJson());
}

}  // namespace

void StatisticDataManager::Awake() {
  normalData_ = StatisticData::FromJson(Prefs().GetString(STATISTIC_DATA_NORMAL));
  endlessData_ = StatisticData::FromJson(Prefs().GetString(STATISTIC_DATA_ENDLESS));
}

void StatisticDataManager::AddNewData(bool isModeEndless, int64_t score) {
  (isModeEndless ? endlessData_ : normalData_).AddNewScore({score, Now()});
}

int64_t StatisticDataManager::GetBestScoreToDay(Mode currentMode) const {
  return DataOf(currentMode).GetScoreByDay(Now());
}

void StatisticDataManager::SaveData() {
  SaveIfChanged(normalData_, STATISTIC_DATA_NORMAL);
  SaveIfChanged(endlessData_, STATISTIC_DATA_ENDLESS);
}

const StatisticData& StatisticDataManager::DataOf(Mode mode) const {
  return mode == Mode::Classic ? normalData_ : endlessData_;
}

}  // namespace tessory
