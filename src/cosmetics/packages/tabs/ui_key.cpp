/*
 * Builds the pooled key and flies it to a slot's lock, with a turning glow and a trail of
 * sparkles. PlayAnimation raises a flag shared through GameData, and Vanish lowers it some time
 * after arrival. IsPlaying reads that flag, so it speaks for all keys at once.
 */
#include "cosmetics/packages/tabs/ui_key.h"

#include "art/fx.h"
#include "art/icons.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"
#include "foundation/record/game_data.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kArrivalScale = 0.7f;
constexpr float kTrailOverrun = 0.05f;

ParticleSettings Trail() {
  return {.sprites = {art::fx::sparkle, art::fx::star},
          .rateOverDistance = 0.06f,
          .lifetime = {0.25f, 0.45f},
          .speed = {10, 60},
          .size = {14, 30},
          .palette = {kit::kGold, kWhite},
          .sizeOverLife = {.end = 0},
          .worldSpace = true};
}

void BuildKey(Node& node) {
  node.Add<Canvas>(sorting::kPanel + 3);
  ParticleSystem& trail = kit::AddParticles(node, Trail());
  Image& light = kit::AddIcon(node, art::fx::rays, {0, 0}, 200);
  light.SetColor(kit::kGold);
  node.Add<UIKey>(kit::AddIcon(node, art::icons::key, {0, 0}, 96), light, trail);
}

}  // namespace

UIKey::UIKey(Image& img, Image& imgLight, ParticleSystem& trail)
    : img_(img), imgLight_(imgLight), particle_(trail) {}

bool UIKey::IsPlaying() { return GameData::Flags().isPlayingAnimationKey; }

void UIKey::PlayAnimation(const std::array<Vec2, 3>& path, Action callback) {
  GameData::Flags().isPlayingAnimationKey = true;
  particle_->settings.duration = animationDuration + kTrailOverrun;
  particle_->Play();

  // A key from the pool may still have the tweens, scale and alpha of its last flight, so all are
  // reset before the new one.
  KillTweens(node());
  KillAllTweens(imgLight_);
  node().SetLocalScale(1).SetPosition(path[0]);
  img_->SetAlpha(1);
  imgLight_->SetAlpha(1);
  RotateBy(imgLight_, -240, 2).Loops(kForever, Loop::Incremental);
  // Shrinks only in the second half: a 0.6 s flight waits 0.3 s, then scales to 0.7 in 0.3 s.
  Scale(node(), kArrivalScale, animationDuration / 2).Delay(animationDuration / 2);
  MovePath(node(), {path[1], path[2]}, animationDuration)
      .OnComplete([this, callback = std::move(callback)] { StartRoutine(Vanish(callback)); });
}

Routine UIKey::Vanish(Action callback) {
  // The glow turns forever, so its spin has to be stopped by hand once it has faded.
  Fade(imgLight_, 0, kFadeTime).OnComplete([this] { KillTweens(imgLight_->node()); });
  Fade(img_, 0, kFadeTime);
  callback();
  particle_->Stop();
  // The callback has already run, but the key counts as playing for one more flight time, which
  // lets the trail die out and holds off another unlock.
  co_await RealSeconds(animationDuration);
  GameData::Flags().isPlayingAnimationKey = false;
  SetActive(false);
}

KeyPooling::KeyPooling() : PollingPool({"UIKey", BuildKey}) {}

}  // namespace tessory
