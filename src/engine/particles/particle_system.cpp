/*
 * Keeps a list of live particles and, once a frame, moves them, drops the dead and adds new ones.
 * LateUpdate runs the frame: Move ages what is alive, then Emit turns elapsed time and distance
 * into a number of particles, which SpawnAlong places and Spawn fills with rolled values. Play,
 * Stop and Pause spawn nothing themselves; they set the state that the next LateUpdate acts on.
 * Random values come from EffectRng, so that effects leave the game's own sequence alone.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/sprite_library.h"
#include "engine/math/random.h"
#include "engine/timing/time.h"

namespace tessory {
namespace {

constexpr float kFullTurn = 360;
// How much darker a tumbling particle is when seen edge on.
constexpr float kEdgeOnShade = 0.35f;

float Roll(Between range) { return EffectRng().Range(range.min, range.max); }

struct Launch {
  Vec2 position;
  Vec2 heading;
};

Launch RollLaunch(const ParticleSettings& settings) {
  const Vec2 half = settings.shapeSize / 2.f;
  // A spread of 60 around a direction of 90 gives headings from 60 to 120 degrees.
  const Vec2 heading = Heading(settings.direction + settings.spread * Roll({-0.5f, 0.5f}));
  // With a full spread the place follows the heading, so particles fly outwards; a narrower one
  // rolls the two apart.
  const Vec2 outwards = settings.spread >= kFullTurn ? heading : Heading(Roll({0, kFullTurn}));
  switch (settings.shape) {
    // The square root spreads particles evenly over the area: a quarter of them land within half
    // the radius, which holds a quarter of the disc. Without it they would crowd the centre.
    case EmitterShape::Disc: return {outwards * half * std::sqrt(Roll({0, 1})), heading};
    case EmitterShape::Ring: return {outwards * half, heading};
    case EmitterShape::Box: return {Vec2{Roll({-1, 1}), Roll({-1, 1})} * half, heading};
    case EmitterShape::Point: break;
  }
  return {{0, 0}, heading};
}

float ScaleOf(const Affine& transform) { return Length(transform.yAxis); }

}  // namespace

// With start 0, rise 0.2, fall 0.7 and end 0, a life of 0.1 gives 0.5, 0.5 gives 1 and 0.85 gives
// 0.5 again. A rise of 0 skips the first branch, so nothing is divided by it.
float LifeCurve::At(float life) const {
  if (life < rise) return Lerp(start, 1.f, life / rise);
  const float fallFrom = std::max(rise, fall);
  return life > fallFrom ? Lerp(1.f, end, (life - fallFrom) / (1 - fallFrom)) : 1;
}

void ParticleSystem::Play() {
  // Only a pause in the midst of emitting is resumed. Any other call starts a new round, even
  // while one is running.
  if (std::exchange(paused_, false) && emitting_) return;
  owed_ = 0;
  // An empty position tells Emit that this is the first frame, where it sets the clock to the
  // start delay.
  lastPosition_.reset();
  burstDue_ = emitting_ = stopUnreported_ = true;

  // About as many as can live at once: a burst of 10 and a rate of 20 with lives up to 2 seconds
  // reserve 51.
  const float expected = settings.burst + settings.rate * settings.lifetime.max + 1;
  particles_.reserve(static_cast<size_t>(Clamp(expected, 0, settings.maxParticles)));
}

// Ends a pause as well, or the live particles would stay frozen.
void ParticleSystem::Stop() { emitting_ = paused_ = false; }

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::OnEnable() {
  if (settings.playOnActivation) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  // Deactivation is not reported as a natural end.
  stopUnreported_ = false;
}

void ParticleSystem::LateUpdate() {
  if (paused_) return;
  const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // Moving comes first, so that new particles are first drawn at their birthplace with an age of
  // 0.
  Move(seconds);
  if (emitting_) Emit(seconds);
  // The flag drops before the listeners run, so one of them may call Play and have that play
  // reported in its turn.
  if (!IsAlive() && std::exchange(stopUnreported_, false)) stopped.Emit();
}

void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  // Exponential decay gives the same loss of speed over a second however many frames divide it.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= particle.gravity * seconds;
    particle.velocity *= keptSpeed;
    particle.position += particle.velocity * (speedModifier * seconds);
    particle.angle += particle.spin * seconds;
    particle.tumbleAngle += particle.tumbleSpeed * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  // Read now, so that a delay set just after activation still holds.
  if (!lastPosition_) time_ = -settings.startDelay;
  // Time within the delay earns nothing: going from -0.1 to 0.2 counts as 0.2 seconds.
  const float before = std::max(time_, 0.f);
  time_ += seconds;
  const Affine toWorld = node().ToWorld();
  const Vec2 moved = toWorld.origin - lastPosition_.value_or(toWorld.origin);
  lastPosition_ = toWorld.origin;
  if (time_ < 0) return;

  const Affine toSpace = settings.worldSpace ? toWorld : Affine{};
  if (std::exchange(burstDue_, false)) SpawnAlong(toSpace, {0, 0}, settings.burst);

  const float end = settings.looping ? time_ : std::min(time_, settings.duration);
  owed_ += settings.rate * std::max(end - before, 0.f);
  if (const float scale = ScaleOf(toWorld); scale > 0) {
    owed_ += settings.rateOverDistance * Length(moved) / scale;
  }
  // Caps what a long frame or a far jump can earn, before the conversion to int.
  owed_ = std::min<float>(owed_, settings.maxParticles);
  const int due = static_cast<int>(owed_);
  // The fraction is carried over, so a rate of 20 at 60 frames a second gives about one particle
  // every third frame.
  owed_ -= due;
  SpawnAlong(toSpace, settings.worldSpace ? moved : Vec2(0, 0), due);

  if (time_ < settings.duration) return;
  emitting_ = burstDue_ = settings.looping;
  // A looping round keeps its overshoot: with a duration of 1, a time of 1.05 becomes 0.05.
  // Emission was already paid up to 1.05, so the next frame neither loses nor repeats any.
  time_ = settings.duration > 0 ? std::fmod(time_, settings.duration) : 0;
}

void ParticleSystem::SpawnAlong(const Affine& toSpace, Vec2 moved, int count) {
  if (settings.sprites.empty()) return;
  count = std::min(count, settings.maxParticles - ParticleCount());
  for (int i = count - 1; i >= 0; --i) {
    Affine from = toSpace;
    // Four particles start 3/4, 1/2, 1/4 and 0 of the way back, the last one at the node itself. A
    // count of 0 or less never gets here.
    from.origin -= moved * (static_cast<float>(i) / count);
    Spawn(from);
  }
}

void ParticleSystem::Spawn(const Affine& toSpace) {
  Random& random = EffectRng();
  const Launch launch = RollLaunch(settings);
  const Color shade = settings.palette.empty() ? kWhite : random.Pick(settings.palette);
  const float tumbleSpeed = Roll(settings.tumble) * kFullTurn;
  const float scale = ScaleOf(toSpace);
  // Position and velocity pass through the transform, while gravity and size take only its scale.
  // Age is left out and so starts at 0.
  particles_.push_back({
      .frame = &PerRun<SpriteLibrary>().Frame(random.Pick(settings.sprites)),
      .position = toSpace.Apply(launch.position),
      .velocity = toSpace.ApplyToVector(launch.heading) * Roll(settings.speed),
      .gravity = settings.gravity * scale,
      .color = shade * settings.startColor,
      .lifetime = Roll(settings.lifetime),
      .size = Roll(settings.size) * scale,
      .angle = Roll(settings.angle),
      .spin = Roll(settings.spin),
      .tumbleAngle = tumbleSpeed != 0 ? Roll({0, kFullTurn}) : 0,
      .tumbleSpeed = tumbleSpeed,
  });
}

void ParticleSystem::Draw(Painter& painter, const Placement& placement) {
  Placement space = placement;
  // These particles already hold world positions; the node's transform would move them twice.
  if (settings.worldSpace) space.toWorld = {};
  for (const Particle& particle : particles_) DrawParticle(painter, space, particle);
}

void ParticleSystem::DrawParticle(Painter& painter, Placement space,
                                  const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  const float width = particle.size * settings.sizeOverLife.At(life);
  // Also keeps the division by `width` below from meeting a zero.
  if (width <= 0) return;

  const SpriteFrame& frame = *particle.frame;
  // Tumbling squashes the y axis by this cosine: 1 is face on, 0 is edge on and -1 shows the
  // picture flipped.
  const float facing = std::cos(Radians(particle.tumbleAngle));
  const float course =
      settings.alignToVelocity ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
  const Vec2 along = Heading(course + particle.angle);
  space.toWorld =
      space.toWorld * Affine{along, Vec2(-along.y, along.x) * facing, particle.position};

  const float light = 1 - kEdgeOnShade * (1 - std::abs(facing));
  const Color shade =
      color() * particle.color * Color{light, light, light, settings.alphaOverLife.At(life)};
  const Brush brush{.texture = &PerRun<SpriteLibrary>().PageOf(frame),
                    .texelsPerUnit = frame.texels.Size().x / width,
                    .grey = grey,
                    .additive = settings.additive};
  const Rect rect = Rect::Around({0, 0}, frame.size * (width / frame.size.x));
  painter.DrawRect(space, brush, rect, frame.texels, shade, shade);
}

}  // namespace tessory
