// The score, the best score with its celebration, and the goal blocks.
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/timing/time.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/screen_scale.h"
#include "screens/widgets/ui_block.h"
#include "session/game_manager.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// Largest sizes; the pill shrinks its text to fit.
constexpr float kGoalCountFontSize = 60.8f / kHudPerMenuUnit;
constexpr float kBestLabelFontSize = 55 / kHudPerMenuUnit;
constexpr float kHolderFontSize = 30;
constexpr float kGoalBlockFontSize = 98.0625f;

constexpr float kConfettiHeight = 4.5f;
// Far above the view, so that the warm-up in PreInitParticleConffeti is not seen.
constexpr float kOffScreenHeight = 999;

ParticleSystem& SpawnConfetti(const Template& confetti, float height) {
  auto& particles = GPoolManager::I().Spawn<ParticleSystem>(confetti);
  particles.node().SetPosition({0, height * ScreenScale::RatioScale()});
  return particles;
}

}  // namespace

// The counter and the text are reset together, because IncreaseScore starts from the counter. If
// the counter kept its old value, the next game would count from the last score.
void StateGame::InitScoreText() {
  currentDisplayScore_ = 0;
  view_->top.txtScore->SetNumber(0);
}

// The score runs up over several frames, while the best score and the goal label change at once.
void StateGame::SetText(int64_t score, int64_t bestScore, int numBlockMax) {
  StartRoutine(IncreaseScore(score));
  OnBestScoreChanged(bestScore);
  OnNumBlockMaxChanged(numBlockMax);
}

void StateGame::OnBestScoreChanged(int64_t value) { view_->top.txtBestScore->SetNumber(value); }

// One label does two jobs. In Classic a value of 3 reads "x 3" in the larger size; in other modes
// the value is ignored and the label reads "Best".
void StateGame::OnNumBlockMaxChanged(int value) {
  Text& label = *view_->top.txtNumBlock20;
  const bool isClassic = GameManager::I().currentMode == Mode::Classic;
  label.SetFontSize(isClassic ? kGoalCountFontSize : kBestLabelFontSize);
  label.SetText(isClassic ? "x " + std::to_string(value) : "Best");
}

void StateGame::UpdateUIBlockMax(int value) {
  view_->top.uiBlockMax->SetValue(value, kHolderFontSize);
  // The tutorial's block shows the highest number that can be reached, whatever value was passed
  // in.
  view_->tutorial.uiBlockMaxTutorial->SetValue(Constant::Live().HIGHEST_NUMBER_CAN_REACH,
                                               kGoalBlockFontSize);
}

Routine StateGame::IncreaseScore(int64_t score) {
  // Counting starts from the number on screen, so a new score carries on from there without a
  // jump.
  const int64_t start = currentDisplayScore_;
  for (float timer = 0; timer < Constant::INCREASE_SCORE_DURATION; timer += Time::Delta()) {
    const double progress = timer / Constant::INCREASE_SCORE_DURATION;
    // Halfway from 100 to 200 this shows 150. The cast drops the fraction, and false keeps the
    // celebration back until the count is over.
    UpdateScoreText(static_cast<int64_t>(std::lerp(start, score, progress)), false);
    co_await NextFrame();
  }
  // The loop ends without landing on the exact score, so the last call sets it. It is also the
  // call that lets the celebration start.
  UpdateScoreText(score, true);
}

void StateGame::UpdateScoreText(int64_t value, bool isFinishIncrease) {
  currentDisplayScore_ = value;
  view_->top.txtScore->SetNumber(value);
  // An equal value must pass. The steps of the count store the high score as they go, so the final
  // call can meet its own number there and still has to reach the celebration.
  if (value < GameData::GetHighScore()) return;
  GameData::SetHighScore(value);
  if (!isFinishIncrease) return;

  OnBestScoreChanged(value);
  if (GameManager::I().WaitToBeatHighScore() && !CheatManager::Flags().isCheatingMap) {
    // Raised before the routine starts, so that IsBusy holds the buttons from this moment.
    // ConfettiEffect lowers it.
    GameData::Flags().isPlayingAnimBestScore = true;
    StartRoutine(BestScoreAnim());
  }
}

Routine StateGame::BestScoreAnim() {
  // Ending the wait first keeps later counts in this game from starting the celebration again.
  GameManager::I().StopWaitToBeatHighScore();
  view_->top.anim->Play("bestscore");
  co_await Seconds(0.2f);
  co_await ConfettiEffect();
}

Routine StateGame::ConfettiEffect() {
  AudioManager::PlayEffect("win");
  co_await Seconds(0.5f);
  AudioManager::PlayEffect("ConfettiCannons", 0.1f);
  const Handle<ParticleSystem> confetti = SpawnConfetti(view_->exploseConfeti, kConfettiHeight);
  confetti->Play();
  co_await Seconds(4);
  GPoolManager::I().Despawn(&confetti->node());
  // This is the one place in the celebration that lowers the flag. If the routine ended early,
  // IsBusy would stay true and the shop and bottom bar would not respond.
  GameData::Flags().isPlayingAnimBestScore = false;
}

// Spawns the confetti out of sight, empties it and hands it back after 0.3 seconds, so that the
// pool already holds one when the first celebration asks for it.
void StateGame::PreInitParticleConffeti() {
  ParticleSystem& confetti = SpawnConfetti(view_->exploseConfeti, kOffScreenHeight);
  confetti.Clear();
  GPoolManager::I().Despawn(&confetti.node(), 0.3f);
}

}  // namespace tessory
