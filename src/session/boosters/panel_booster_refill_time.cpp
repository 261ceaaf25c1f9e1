/*
 * Loops a small dial that empties and refills, built from stacked images. PlayAnimation goes
 * through StopAnimation first, which kills the images' tweens, then sets the opening picture and
 * starts the loop, which awaits Refill in each round. A round lasts about 3 s: 0.5 holding, 0.8
 * emptying, 0.75 refilling and 1 at rest.
 */
#include "session/boosters/panel_booster_refill_time.h"

#include "art/game.h"
#include "art/icons.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"

namespace tessory {
namespace {

constexpr float kStartFill = 0.2f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kDialSize = 170;
constexpr Color kRunningOut = Color::Hex(0xF0484D);

}  // namespace

void PanelBoosterRefillTime::PlayAnimation(float delay) {
  StopAnimation();
  view_.imgProgressbar->fillAmount = kStartFill;
  view_.imgProgressbar->SetAlpha(1);
  view_.imgProgressbar->flashAmount = 1;
  view_.imgLight->SetAlpha(0);
  view_.imgClock->SetAlpha(0);
  SetActive(true);
  StartRoutine(PlayLoopAnimation(delay));
}

void PanelBoosterRefillTime::StopAnimation() {
  for (const auto& image : {view_.imgLight, view_.imgProgressbar, view_.imgClock}) {
    KillTweens(image);
  }
  SetActive(false);
}

Routine PanelBoosterRefillTime::PlayLoopAnimation(float delay) {
  co_await Seconds(delay);
  Image& bar = *view_.imgProgressbar;
  while (true) {
    // The bar has faded out during the rest, so its jump from full back to a fifth goes unseen.
    bar.fillAmount = kStartFill;
    bar.flashAmount = 1;
    Fade(bar, 1, kFadeSeconds);
    co_await Fill(bar, 0, 0.8f).Delay(0.5f);
    co_await Refill();
    Fade(bar, 0, kFadeSeconds);
    co_await Seconds(1);
  }
}

Routine PanelBoosterRefillTime::Refill() {
  AudioManager::PlayEffect("ZMoveToHolder", 0, 0.7f);
  view_.particle->Play();
  // The clock's fades are not awaited and run beside the filling: it is gone after 0.55 s, while
  // the whole refill takes 0.3 + 0.15 + 0.3 = 0.75 s.
  Fade(view_.imgClock, 1, kFadeSeconds);
  Fade(view_.imgClock, 0, kFadeSeconds).Delay(0.4f);
  view_.imgProgressbar->flashAmount = 0;
  co_await Fill(view_.imgProgressbar, 1, 0.3f).Ease(Ease::OutQuad);
  co_await Fade(view_.imgLight, 1, kFadeSeconds);
  co_await Fade(view_.imgLight, 0, kFadeSeconds).Delay(kFadeSeconds);
}

PanelBoosterRefillTime& AddPanelBoosterRefillTime(Node& parent) {
  Node& node = parent.AddChild("PanelBoosterRefillTime", false);
  const auto addPart = [&](Sprite sprite) -> Image& {
    return kit::AddIcon(node, sprite, {0, 0}, kDialSize);
  };
  PanelBoosterRefillTime::View view;
  addPart(art::game::dial_face);
  view.imgProgressbar = addPart(art::game::dial_fill);
  view.imgProgressbar->fillMethod = FillMethod::Radial360;
  view.imgProgressbar->fillOrigin = FillOrigin::Top;
  // Filled anticlockwise from the top, a fifth covers the 72 degrees to the left of it, and
  // emptying moves the edge clockwise up to the top, like a hand.
  view.imgProgressbar->fillClockwise = false;
  view.imgProgressbar->flashColor = kRunningOut;
  view.imgLight = addPart(art::game::dial_fill);
  view.imgLight->flashAmount = 1;
  addPart(art::game::dial_glass);
  addPart(art::game::dial_hub);
  view.particle = kit::AddParticles(node, kit::StarBurst());
  view.imgClock = kit::AddIcon(node, art::icons::clock, {0, 4}, 96);
  return node.Add<PanelBoosterRefillTime>(view);
}

}  // namespace tessory
