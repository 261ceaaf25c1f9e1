#pragma once

#include <vector>

#include "engine/gfx/graphic.h"
#include "engine/gfx/sprite.h"

namespace tessory {

struct SpriteFrame;

// Each particle draws its own value from this range. One number stands for itself.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float low, float high) : min(low), max(high) {}

  constexpr Between operator*(float factor) const { return {min * factor, max * factor}; }

  float min, max;
};

// A factor over a particle's life: `start` at birth, 1 from `rise` to `fall`, `end` at death.
// {.end = 0} dwindles all its life; {.start = 0, .rise = 0.2f, .fall = 0.7f, .end = 0} pops in,
// stays and goes.
struct LifeCurve {
  float start = 1;
  float rise = 0;
  float fall = 0;
  float end = 1;

  float At(float life) const;
};

enum class EmitterShape { Point, Disc, Ring, Box };

// Lengths are in the node's units, times in seconds, angles in degrees.
struct ParticleSettings {
  // Each particle takes one at random.
  std::vector<Sprite> sprites;

  // At the start of each round.
  int burst = 0;
  // For each second, and for each unit that the node moves.
  float rate = 0;
  float rateOverDistance = 0;
  // Of one round of emitting.
  float duration = 1;
  bool looping = false;
  float startDelay = 0;

  Between lifetime = 1;
  Between speed = 0;
  // The width; the height follows the sprite's shape.
  Between size = 1;
  Between angle = 0;
  Between spin = 0;

  EmitterShape shape = EmitterShape::Point;
  // The shape's width and height.
  Vec2 shapeSize{0, 0};
  // Particles fly within `spread` degrees centred on `direction`. From a disc or a ring, a full
  // spread flies straight outwards.
  float direction = 90;
  float spread = 360;
  // Downwards.
  float gravity = 0;
  // The rate at which speed is lost: after 1 / drag seconds about a third is left.
  float drag = 0;

  // Each particle takes one at random, multiplied by `startColor`.
  std::vector<Color> palette;
  Color startColor = kWhite;
  LifeCurve sizeOverLife;
  LifeCurve alphaOverLife;
  // Turns a second about the particle's own x axis, for confetti.
  Between tumble = 0;
  // Points each particle's x axis along its flight, for sparks.
  bool alignToVelocity = false;

  // Particles stay where they were born when the node moves on.
  bool worldSpace = false;
  bool additive = false;
  // Plays whenever the node is activated.
  bool playOnActivation = true;
  // Goes on whatever the time scale.
  bool unscaledTime = false;
  int maxParticles = 500;
};

// Emits, moves and draws small pictures around its node's pivot. Deactivation clears it. Emission
// begins in the late update after Play, so the node may be placed and coloured after that call.
class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

  // Goes on after a pause; else starts emitting from the beginning, keeping live particles.
  void Play();
  // Stops emitting; live particles last out their lives.
  void Stop();
  // Freezes everything until Play.
  void Pause();
  // Removes the live particles.
  void Clear() { particles_.clear(); }

  // Emitting, or waiting out the start delay.
  bool IsPlaying() const { return emitting_ && !paused_; }
  // Has particles, or will emit more.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void SetStartColor(Color color) { settings.startColor = color; }
  void SetStartSize(Between size) { settings.size = size; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter, const Placement& placement) override;

  // Changes hold from the next particle on.
  ParticleSettings settings;
  // Multiplies the velocity of every particle; a negative one draws them back.
  float speedModifier = 1;
  // After it was played, when emission is over and the last particle has gone.
  Signal<> stopped;

 private:
  struct Particle {
    const SpriteFrame* frame;
    Vec2 position;
    Vec2 velocity;
    float gravity;
    Color color;
    float age, lifetime;
    float size;
    float angle, spin;
    float tumbleAngle, tumbleSpeed;
  };

  void Move(float seconds);
  void Emit(float seconds);
  // Spreads them over the way the node has just come, so that a fast trail has no gaps.
  void SpawnAlong(const Affine& toSpace, Vec2 moved, int count);
  void Spawn(const Affine& toSpace);
  void DrawParticle(Painter& painter, Placement space, const Particle& particle) const;

  std::vector<Particle> particles_;
  // Since the round began; negative in the start delay.
  float time_ = 0;
  // The part of a particle that the rates have earned so far.
  float owed_ = 0;
  // Where the node was in the last frame; nothing before the first frame of a play.
  std::optional<Vec2> lastPosition_;
  bool burstDue_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool stopUnreported_ = false;
};

}  // namespace tessory
