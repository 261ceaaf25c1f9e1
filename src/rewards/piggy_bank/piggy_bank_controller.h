#pragma once

#include <string>
#include <string_view>

// How full the piggy bank is.
namespace tessory::PiggyBankController {

inline constexpr std::string_view PROGRESS = "PiggyBankProgress";
inline constexpr int MAX = 600;

int GetPiggybankProgress();
void IncreaseProgress(int amount);
bool IsFull();
// "150/600".
std::string ProgressText();
void Reset();

}  // namespace tessory::PiggyBankController
