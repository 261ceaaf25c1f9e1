/*
 * Supplies particle settings for celebrations and adds the nodes that show them. The settings
 * functions only fill in a description, which a caller may adjust and then hand to AddParticles;
 * rays and glow are plain tinted images from AddLight and need no particle system.
 */
#include "engine/kit/sparkles.h"

#include "art/fx.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace tessory::kit {
namespace {

constexpr Color kWarmLight = Color::Hex(0xFFE2A0);
// One turn in 40 seconds is 9 degrees a second.
constexpr float kRaysTurnSeconds = 40;

Image& AddLight(Node& parent, Sprite sprite, Vec2 at, float diameter, float alpha) {
  Image& light = AddIcon(parent, sprite, at, diameter);
  light.SetColor(kWarmLight.WithAlpha(alpha));
  return light;
}

}  // namespace

// The burst is short but the paper lives up to 3.2 seconds, so a node removed sooner takes visible
// pieces with it.
ParticleSettings Confetti() {
  return {.sprites = {art::fx::confetti_rect, art::fx::confetti_rect, art::fx::confetti_curl},
          .burst = 90,
          .duration = 0.1f,
          .lifetime = {2.2f, 3.2f},
          .speed = {300, 1150},
          .size = {12, 22},
          .angle = {0, 360},
          .spin = {-300, 300},
          .spread = 130,
          .gravity = 620,
          .drag = 2.4f,
          .palette = {Color::Hex(0xF0484D), Color::Hex(0xFF8A3D), kGold, Color::Hex(0x96D93C),
                      Color::Hex(0x56CCF2), Color::Hex(0xA45BE8), Color::Hex(0xFF8FB8)},
          .alphaOverLife = {.fall = 0.75f, .end = 0},
          .tumble = {0.6f, 2.2f}};
}

// The circle bounds where stars appear, not where they end: at a speed of 22 for 1.1 seconds, one
// can drift about 24 units further. Size starts and ends at zero, so none pops in or out.
ParticleSettings Twinkle(float diameter) {
  return {.sprites = {art::fx::sparkle},
          .rate = 10,
          .looping = true,
          .lifetime = {0.6f, 1.1f},
          .speed = {4, 22},
          .size = {18, 42},
          .spin = {-50, 50},
          .shape = EmitterShape::Disc,
          .shapeSize = {diameter, diameter},
          .palette = {kWhite, kWarmLight},
          .sizeOverLife = {.start = 0, .rise = 0.35f, .fall = 0.45f, .end = 0}};
}

// Shorter lived than the confetti: its stars last at most 0.8 seconds.
ParticleSettings StarBurst() {
  return {.sprites = {art::fx::star, art::fx::sparkle},
          .burst = 18,
          .duration = 0.1f,
          .lifetime = {0.45f, 0.8f},
          .speed = {220, 520},
          .size = {16, 34},
          .angle = {0, 360},
          .spin = {-240, 240},
          .drag = 4,
          .palette = {kGold, kWarmLight, kWhite},
          .sizeOverLife = {.fall = 0.4f, .end = 0}};
}

ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, Vec2 at) {
  // Overrides whatever the caller chose. It must happen before the component receives the
  // settings, and as they were passed by value the caller's own copy is unchanged.
  settings.playOnActivation = false;
  return AddBox(parent, "Particles", {at}).Add<ParticleSystem>(std::move(settings));
}

Image& AddRays(Node& parent, Vec2 at, float diameter, float alpha) {
  Image& rays = AddLight(parent, art::fx::rays, at, diameter, alpha);
  // A whole turn ends at the angle where it began, so the endless loop shows no jump.
  RotateBy(rays, -360, kRaysTurnSeconds).Loops(kForever);
  return rays;
}

Image& AddGlow(Node& parent, Vec2 at, float diameter, float alpha) {
  return AddLight(parent, art::fx::glow, at, diameter, alpha);
}

}  // namespace tessory::kit
