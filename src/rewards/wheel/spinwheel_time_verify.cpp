/*
 * Tracks the pause between spins as a per-run state rebuilt from one stored start time.
 * UpdateTimeToNextSpin loads that state, Update counts it down and clears it, and OnSpin writes a
 * new start. The length comes from remote tuning at each reading, so a changed value also applies
 * to a pause already running.
 */
#include "rewards/wheel/spinwheel_time_verify.h"

#include "engine/core/per_run.h"
#include "foundation/record/time_from_event_helper.h"
#include "services/remote/firebase_remote_config_mgr.h"

namespace tessory::SpinwheelTimeVerify {
namespace {

struct Rest {
  bool canSpin = false;
  TimeSpan timeToNextSpin;
  // With the earliest date as its start, the time left comes out negative, so Update finds no
  // rest.
  DateTime spinTime = DateTime::Min();
};

float Hours() { return FirebaseRemoteConfigMgr::Values().durationBetween2Spin; }
// With 4 hours tuned and a start 1 hour ago, 3 hours are left.
TimeSpan LeftSince(DateTime start) { return TimeSpan::FromHours(Hours()) - (Now() - start); }

void RestFromStamp() {
  const DateTime stamp = TimeFromEventHelper::GetDateTimeExecuteEvent(KEY_SPINWHEEL);
  PerRun<Rest>() = {.canSpin = false, .timeToNextSpin = LeftSince(stamp), .spinTime = stamp};
}

}  // namespace

bool CanSpin() { return PerRun<Rest>().canSpin; }
TimeSpan TimeToNextSpin() { return PerRun<Rest>().timeToNextSpin; }
bool HasCooldown() { return Hours() > 0; }

bool MeetConditionToFreeSpin() {
  return TimeFromEventHelper::MeetConditionToExecuteNextEvent(KEY_SPINWHEEL, Hours());
}

void UpdateTimeToNextSpin() {
  if (!MeetConditionToFreeSpin()) return RestFromStamp();
  PerRun<Rest>().canSpin = true;
}

void Update() {
  Rest& rest = PerRun<Rest>();
  rest.timeToNextSpin = LeftSince(rest.spinTime);
  if (rest.timeToNextSpin >= TimeSpan()) return;
  // Forgetting the start keeps a clock that is moved back from reviving a rest that is over.
  rest = {.canSpin = true};
  if (Prefs().HasKey(KEY_SPINWHEEL)) Prefs().DeleteKey(KEY_SPINWHEEL);
}

void OnSpin() {
  // Keeps a repeated call from moving the start forward and lengthening the rest.
  if (!MeetConditionToFreeSpin()) return;
  TimeFromEventHelper::OnEventExecute(KEY_SPINWHEEL);
  RestFromStamp();
}

}  // namespace tessory::SpinwheelTimeVerify
