/*
 * Chooses between the saved time and the full interval; exactly 0.5 is already too little, while
 * exactly the longest interval is kept.
 */
#include "board/rules/restored_countdown.h"

namespace tessory {
namespace {

constexpr float kLeastTimeRemaining = 0.5f;

}  // namespace

float RestoredCountdown(float saved, bool isRecent, float interval, float longest) {
  const bool isUsable = isRecent && saved > kLeastTimeRemaining && saved <= longest;
  return isUsable ? saved : interval;
}

}  // namespace tessory
