/*
 * Keeps the piggy bank's fill as one stored number, which reads as 0 when absent and is held to 0
 * through MAX on reading: 580 plus 50 stores 600, and the rest is dropped.
 */
#include "rewards/piggy_bank/piggy_bank_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "platform/storage/preferences.h"

namespace tessory::PiggyBankController {

int GetPiggybankProgress() { return std::clamp(Prefs().GetInt(PROGRESS, 0), 0, MAX); }

void IncreaseProgress(int amount) {
  Prefs().SetInt(PROGRESS, std::min(GetPiggybankProgress() + amount, MAX));
}

bool IsFull() { return GetPiggybankProgress() == MAX; }

std::string ProgressText() { return fmt::format("{}/{}", GetPiggybankProgress(), MAX); }

void Reset() { Prefs().DeleteKey(PROGRESS); }

}  // namespace tessory::PiggyBankController
