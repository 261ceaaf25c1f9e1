/*
 * Describes the board's particle effects as templates, each a list of layers. Small helpers return
 * the settings of one layer, such as a ring or a spray of chips, and the public functions combine
 * and adjust them. Polled and SelfDespawning then wrap the list into a template that adds the
 * layers to a new node. The order within a list matters, because the first layer stands for the
 * whole effect's length.
 */
#include "board/effects/effect_templates.h"

#include "art/board.h"
#include "art/fx.h"
#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "foundation/effects/particle_components.h"

namespace tessory {
namespace {

constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kCream = Color::Hex(0xFFF4D0);
constexpr Color kPaleWood = Color::Hex(0xF3D9A4);
constexpr Color kWood = Color::Hex(0xD09A55);
constexpr LifeCurve kLingerThenGo{.fall = 0.55f, .end = 0};
// For layers that throw out all their particles in one burst, so their length is almost entirely
// the particle's lifetime.
constexpr float kInstant = 0.05f;

// An effect that a new row waits for.
class AutoDestructParticle final : public AutoHideParticle2 {
 public:
  // Set on each enabling, so a copy that is reused from the pool makes the row wait just as a new
  // one does.
  void OnEnable() override { Board::I().timeEffect = 0.3f; }
};

// One ring that widens in place: size 2 grows from 0.7 to 2.16 cells while it fades. It is neither
// additive nor given a palette, so TintFor in the board's effects can recolour it.
ParticleSettings Ring(float size, float seconds, Color color = kWhite) {
  return {.sprites = {art::fx::ring},
          .burst = 1,
          .duration = kInstant,
          .lifetime = seconds,
          .size = size,
          .startColor = color,
          .sizeOverLife = {.start = 0.35f, .rise = 0.8f, .fall = 0.8f, .end = 1.08f},
          .alphaOverLife = {.fall = 0.25f, .end = 0}};
}

// One still flash that turns slowly as it fades. Being additive, it keeps the colour given here
// when a burst is tinted.
ParticleSettings Glint(Sprite sprite, float size, float seconds, Color color = kCream) {
  return {.sprites = {sprite},
          .burst = 1,
          .duration = kInstant,
          .lifetime = seconds,
          .size = size,
          .spin = 60,
          .startColor = color,
          .sizeOverLife = {.start = 0.5f, .rise = 0.3f},
          .alphaOverLife = {.fall = 0.2f, .end = 0},
          .additive = true};
}

// The speed is the upper limit and half of it the lower: 6.5 gives 3.25 to 6.5. Leave the palette
// empty for chips that should take the block's colour, since a palette shuts the tint out.
ParticleSettings Chips(int count, float speed, std::vector<Color> palette = {}) {
  return {.sprites = {art::fx::shard, art::board::chip, art::fx::dot},
          .burst = count,
          .duration = kInstant,
          .lifetime = {0.45f, 0.7f},
          .speed = {speed / 2, speed},
          .size = {0.13f, 0.3f},
          .angle = {0, 360},
          .spin = {-420, 420},
          .shape = EmitterShape::Ring,
          .shapeSize = {0.7f, 0.7f},
          .gravity = 9,
          .drag = 3.2f,
          .palette = std::move(palette),
          .sizeOverLife = kLingerThenGo};
}

ParticleSettings Sparkles(int count, float speed, Color color = kCream) {
  return {.sprites = {art::fx::sparkle},
          .burst = count,
          .duration = kInstant,
          .lifetime = {0.35f, 0.55f},
          .speed = {speed / 2, speed},
          .size = {0.22f, 0.42f},
          .spin = {-120, 120},
          .shape = EmitterShape::Ring,
          .shapeSize = {0.6f, 0.6f},
          .drag = 4.5f,
          .startColor = color,
          .sizeOverLife = {.start = 0.3f, .rise = 0.2f, .fall = 0.4f, .end = 0},
          .additive = true};
}

ParticleSettings Stars(int count, float speed) {
  ParticleSettings stars = Chips(count, speed, {kGold, kCream});
  stars.sprites = {art::fx::star};
  stars.size = {0.2f, 0.45f};
  // Outlasts the 0.7 seconds of Chips, which is why Stars can lead a list that also holds chips.
  stars.lifetime = {0.7f, 1};
  return stars;
}

// Unlike the bursts, this pours out steadily: 26 a second for 1.35 seconds is about 35 specks. The
// direction is in degrees, relative to the effect's own angle.
ParticleSettings SawDust(float direction) {
  return {.sprites = {art::fx::dot, art::board::sawdust, art::board::sawdust},
          .rate = 26,
          .duration = 1.35f,
          .lifetime = {0.3f, 0.5f},
          .speed = {1.5f, 3.6f},
          .size = {0.08f, 0.2f},
          .angle = {0, 360},
          .spin = {-300, 300},
          .direction = direction,
          .spread = 150,
          .gravity = 5,
          .drag = 2,
          .palette = {kPaleWood, kWood, kCream},
          .sizeOverLife = kLingerThenGo,
          .worldSpace = true};
}

// Played as one. The first must last longest, as its end is the effect's.
void AddLayers(Node& node, const std::vector<ParticleSettings>& layers) {
  for (const ParticleSettings& layer : layers) {
    // The first layer is recognised by its address, so the loop variable has to stay a reference.
    // That layer sits on the effect's own node and the others on children.
    Node& carrier = &layer == &layers.front() ? node : node.AddChild("Layer");
    carrier.Add<ParticleSystem>(layer);
  }
}

// For the bursts that BoardEffects keeps in a ParticlePooling, so no component is added to end
// them. The list moves into the function, which reads it again for every node it builds.
Template Polled(const char* name, std::vector<ParticleSettings> layers) {
  return {name, [layers = std::move(layers)](Node& node) { AddLayers(node, layers); }};
}

Template SelfDespawning(const char* name, std::vector<ParticleSettings> layers) {
  return {name, [layers = std::move(layers)](Node& node) {
            AddLayers(node, layers);
            // Goes on the same node as the first layer, whose end is the effect's. Every template
            // made this way also sets the board's timeEffect when it is enabled.
            node.Add<AutoDestructParticle>();
          }};
}

}  // namespace

Template MergeBurstTemplate() {
  // Chips lead because they live up to 0.7 seconds, against 0.55 for the sparkles. A tint reaches
  // the chips and the ring, while the glint and sparkles stay cream.
  return Polled("MergeBurst",
                {Chips(14, 6.5f), Ring(2, 0.32f),
                 Glint(art::fx::glow, 2.2f, 0.16f, kCream.WithAlpha(0.55f)), Sparkles(6, 5)});
}

Template GoalBurstTemplate() {
  return Polled("GoalBurst",
                {Stars(22, 10), Chips(18, 8), Ring(4.2f, 0.5f),
                 Glint(art::fx::rays, 5, 0.6f, kGold.WithAlpha(0.7f)), Sparkles(14, 9)});
}

Template StarBurstTemplate() {
  return Polled("StarBurst", {Stars(36, 11), Ring(4.2f, 0.5f, kGold), Sparkles(14, 9, kGold)});
}

Template RaiseBurstTemplate() {
  ParticleSettings rising = Chips(14, 3);
  // Reverses the pull that Chips sets, so the pieces are drawn upwards. They have no palette and
  // so take the raised block's colour.
  rising.gravity = -9;
  return SelfDespawning("RaiseBurst", {rising, Sparkles(6, 4)});
}

Template HolderBurstTemplate() {
  return SelfDespawning(
      "HolderBurst", {Stars(10, 4), Ring(1.8f, 0.35f, kGold), Glint(art::fx::flare, 2.4f, 0.35f)});
}

Template CoinBurstTemplate() {
  // The sparkles last up to 0.55 seconds and the ring 0.28, hence this order.
  return SelfDespawning("CoinBurst", {Sparkles(8, 3, kGold), Ring(1.1f, 0.28f, kGold)});
}

Template FlareTemplate() {
  return SelfDespawning("Flare", {Sparkles(10, 4), Glint(art::fx::flare, 2.6f, 0.3f)});
}

// Two equally long layers spray opposite ways along the cut, so either could come first.
Template SawDustTemplate() { return SelfDespawning("SawDust", {SawDust(0), SawDust(180)}); }

Template CutBurstTemplate() {
  ParticleSettings splinters = Chips(9, 4.5f, {kPaleWood, kWood});
  // A small, flat source keeps the splinters at the connector instead of the wide ring that Chips
  // uses around a block.
  splinters.shapeSize = {0.25f, 0.1f};
  splinters.size = {0.1f, 0.22f};
  splinters.worldSpace = true;
  // Exactly two pieces, one for each half of the connector, at one fixed size unlike the
  // splinters.
  ParticleSettings halves = Chips(2, 3, {kWhite});
  halves.sprites = {art::board::connector_half};
  halves.size = 0.28f;
  halves.shapeSize = splinters.shapeSize;
  halves.worldSpace = true;
  return Polled("CutBurst", {splinters, halves, Glint(art::fx::flare, 1.3f, 0.2f)});
}

ParticleSystem& AddStarTrail(Node& block) {
  return block.AddChild("Trail", /*active=*/false)
      .Add<ParticleSystem>(ParticleSettings{.sprites = {art::fx::sparkle, art::fx::star},
                                            .rateOverDistance = 6,
                                            .looping = true,
                                            .lifetime = {0.2f, 0.4f},
                                            .speed = {0.2f, 0.8f},
                                            .size = {0.15f, 0.35f},
                                            .spin = {-180, 180},
                                            .shape = EmitterShape::Disc,
                                            .shapeSize = {0.6f, 0.6f},
                                            .palette = {kGold, kCream},
                                            .sizeOverLife = {.end = 0},
                                            .worldSpace = true});
}

}  // namespace tessory
