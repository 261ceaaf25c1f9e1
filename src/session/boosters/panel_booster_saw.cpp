/*
 * Shows two saws at work side by side, one across a row of two blocks and one across a column.
 * PlayAnimation resets both cuts and starts StartSaws, which after the delay starts one endless
 * PlayAnimationSaw for each. The two keep the same timing, so only one of them plays the sound.
 * StopAnimation kills the tweens, removes that sound and hides the panel.
 */
#include "session/boosters/panel_booster_saw.h"

#include "art/board.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/demo_blocks.h"

namespace tessory {
namespace {

using Constant::HAND_SAW_SPEED;

constexpr float kStrokeOffset = 10;
constexpr float kStrokeSeconds = 1 / 12.f;
constexpr int kStrokes = 11;
constexpr float kFadeSeconds = 0.15f;

ParticleSettings WoodBits(Sprite sprite) {
  return {.sprites = {sprite},
          .lifetime = {0.3f, 0.6f},
          .speed = {60, 170},
          .size = {7, 14},
          .angle = {0, 360},
          .spin = {-300, 300},
          .gravity = 380,
          .alphaOverLife = {.fall = 0.6f, .end = 0}};
}

// `axis` is the blocks'; the saw cuts across it.
PanelBoosterSaw::Cut AddCut(Node& panel, float x, Axis axis) {
  Node& place = kit::AddBox(panel, "Cut", {{x, 0}});
  PanelBoosterSaw::Cut cut{.connector = AddJoinedPair(place, axis)};
  Node& line = place.AddChild("Line").SetLocalAngle(axis == Axis::Horizontal ? 90 : 0);
  cut.saw = kit::AddImage(line, art::board::saw, {.size = {135, 54}});
  cut.saw->node().SetPivot({0.42f, 0.3f});

  ParticleSettings dust = WoodBits(art::board::sawdust);
  dust.rate = 36;
  // Lasts 11 strokes of 1/12 s, about 0.92 s at speed 1. The sawing has one more stroke, the first
  // pull to the side, so the dust stops coming just before the cut is through.
  dust.duration = kStrokes * kStrokeSeconds / HAND_SAW_SPEED;
  cut.dust = kit::AddParticles(place, dust);
  ParticleSettings chips = WoodBits(art::board::chip);
  chips.burst = 12;
  chips.startColor = Color::Hex(0xC98A4B);
  cut.chips = kit::AddParticles(place, chips);
  return cut;
}

}  // namespace

void PanelBoosterSaw::PlayAnimation(float delay) {
  StopAnimation();
  SetActive(true);
  for (const Cut& cut : {view_.vertical, view_.horizontal}) {
    cut.saw->node().SetLocalScale(0);
    cut.saw->SetAlpha(1);
    cut.connector->SetAlpha(1);
  }
  StartRoutine(StartSaws(delay));
}

void PanelBoosterSaw::StopAnimation() {
  // A hidden panel returns here, so that stopping it does not also remove a sound of the same name
  // that was started elsewhere.
  if (!node().IsActiveSelf()) return;
  KillTweens(view_.rtLight);
  for (const Cut& cut : {view_.vertical, view_.horizontal}) {
    KillAllTweens(cut.saw);
    KillAllTweens(cut.connector);
  }
  AudioManager::RemoveEffect("handsawing");
  SetActive(false);
}

Routine PanelBoosterSaw::StartSaws(float delay) {
  co_await Seconds(delay);
  KeepTurningSlowly(view_.rtLight);
  StartRoutine(PlayAnimationSaw(view_.vertical, false));
  StartRoutine(PlayAnimationSaw(view_.horizontal, true));
}

// The cut is taken by value, which keeps its handles in the coroutine's frame across the waits.
Routine PanelBoosterSaw::PlayAnimationSaw(Cut cut, bool withSound) {
  Node& saw = cut.saw->node();
  while (true) {
    // Back to the middle, since the last round ended off centre: an odd number of passes from -10
    // ends at 10.
    Scale(saw.SetAnchoredX(0), 1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(0.4f / HAND_SAW_SPEED);
    if (withSound) AudioManager::PlayEffect("handsawing", 0, 0.7f, HAND_SAW_SPEED);
    cut.dust->Play();
    co_await MoveAnchoredX(saw, -kStrokeOffset, kStrokeSeconds).Speed(HAND_SAW_SPEED);
    co_await MoveAnchoredX(saw, kStrokeOffset, kStrokeSeconds)
        .Loops(kStrokes, Loop::Yoyo)
        .Speed(HAND_SAW_SPEED);

    cut.chips->Play();
    Fade(cut.saw, 0, kFadeSeconds);
    co_await Fade(cut.connector, 0, 0.2f);
    // Shrunk to nothing while transparent, so that the saw can regain its alpha unseen and pop up
    // again in the next round. The connector is back 1.15 s from here and the saw's wait ends at
    // 1.55 s, which leaves the joint whole for 0.4 s.
    saw.SetLocalScale(0);
    Fade(cut.connector, 1, kFadeSeconds).Delay(1);
    co_await Fade(cut.saw, 1, kFadeSeconds).Delay(1.4f);
  }
}

PanelBoosterSaw& AddPanelBoosterSaw(Node& parent) {
  Node& node = parent.AddChild("PanelBoosterSaw", false);
  // The cuts are named after the saw's direction, so the vertical one goes through a horizontal
  // pair. The braces are evaluated from left to right, which adds the sunburst before the cuts.
  return node.Add<PanelBoosterSaw>(PanelBoosterSaw::View{AddSunburst(node, {0, 0}, 200).node(),
                                                         AddCut(node, -90, Axis::Horizontal),
                                                         AddCut(node, 96, Axis::Vertical)});
}

}  // namespace tessory
