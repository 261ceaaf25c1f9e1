/*
 * Reads the touch effects from a table and hands out particles of the one in use. An entry becomes
 * motion settings, which are turned into a burst or a trail, wrapped in a template and given to a
 * pool. Each request looks up the chosen item afresh, so a new choice counts from the next request
 * on.
 */
#include "cosmetics/looks/effect_manager.h"

#include "board/board_sorting.h"
#include "board/dynamic_grid.h"
#include "cosmetics/packages/page_view_effects_mgr.h"
#include "foundation/table.h"

namespace tessory {
namespace {

constexpr Sorting kTapSorting = sorting::kMergeEffect;
// Behind the held block, so that its number stays readable.
constexpr Sorting kTrailSorting = sorting::kHeldBlock + -1;
constexpr float kMergeGrowth = 1.4f;

Between ReadRange(const TableEntry& entry) {
  const std::vector<float> ends = entry.List(&TableEntry::AsFloat);
  // Equal ends pass, which gives a fixed value.
  entry.Require(ends.size() == 2 && ends[0] <= ends[1], "must be a lowest and a highest value");
  return {ends[0], ends[1]};
}

// The key may be absent: a tilt of 15 gives -15 to 15, and no tilt gives 0 to 0.
Between ReadSwing(const TableEntry& entry, std::string_view key) {
  const float most = entry.Has(key) ? entry[key].AsFloat() : 0;
  return {-most, most};
}

ParticleSettings ReadMotion(const TableEntry& entry) {
  return {.sprites = entry["sprites"].List(&TableEntry::AsSprite),
          .lifetime = ReadRange(entry["lifetime"]),
          .speed = ReadRange(entry["speed"]),
          .size = ReadRange(entry["size"]),
          .angle = ReadSwing(entry, "tilt"),
          .spin = ReadSwing(entry, "spin"),
          .gravity = entry["gravity"].AsFloat(),
          .drag = entry["drag"].AsFloat(),
          .sizeOverLife = {.start = 0.3f, .rise = 0.15f, .fall = 0.55f, .end = 0.35f},
          .alphaOverLife = {.fall = 0.65f, .end = 0},
          .worldSpace = true};
}

ParticleSettings ReadBurst(const TableEntry& entry, float growth) {
  ParticleSettings burst = ReadMotion(entry);
  burst.burst = entry["count"].AsInt();
  burst.duration = 0.1f;
  burst.shape = EmitterShape::Ring;
  burst.shapeSize = Vec2(0.4f);
  // Growth acts on speed alone: at 1.4 a range of 2 to 3 becomes 2.8 to 4.2, with count and size
  // as before.
  burst.speed = burst.speed * growth;
  return burst;
}

ParticleSettings ReadTrail(const TableEntry& entry) {
  ParticleSettings trail = ReadMotion(entry);
  // A trail emits over time and also over distance, until it is stopped.
  trail.looping = true;
  trail.rate = entry["perSecond"].AsFloat();
  trail.rateOverDistance = entry["perCell"].AsFloat();
  trail.shape = EmitterShape::Disc;
  trail.shapeSize = Vec2(0.8f);
  return trail;
}

Template TemplateOf(ParticleSettings settings, Sorting sorting) {
  return {"TouchEffect", [settings = std::move(settings), sorting](Node& node) {
            node.Add<ParticleSystem>(settings).sorting = sorting;
          }};
}

}  // namespace

Effect::Effect(const TableEntry& entry)
    : TapEffectPool(TemplateOf(ReadBurst(entry["tap"], 1), kTapSorting)),
      DragEffectPool(TemplateOf(ReadTrail(entry["trail"]), kTrailSorting)),
      MergeEffectPool(TemplateOf(ReadBurst(entry["tap"], kMergeGrowth), kTapSorting)) {}

EffectManager::EffectManager()
    : effects_(TableEntry::Load("touch_effects.json").List([](const TableEntry& entry) {
        return Effect(entry);
      })) {}

void EffectManager::Awake() {
  dragEffectHolder_ = node().AddChild("DragEffectHolder");
  // A scene without a grid leaves the holder's scale alone.
  if (DynamicGrid::Find()) dragEffectHolder_->SetLocalScale(DynamicGrid::cellScale);
}

Effect* EffectManager::ChosenEffect() {
  const PageViewEffectsMgr* tab = PageViewEffectsMgr::Find();
  const int item = tab ? tab->UsingItem() : 0;
  // Items count from 1 and records from 0: item 3 gives record 2, while 0 or a number past the end
  // gives null.
  return item >= 1 && item <= std::ssize(effects_) ? &effects_[item - 1] : nullptr;
}

ParticleSystem* EffectManager::GetTapParticle() {
  Effect* effect = ChosenEffect();
  return effect ? &effect->TapEffectPool.Get() : nullptr;
}

ParticleSystem* EffectManager::GetTrailEffect() {
  Effect* effect = ChosenEffect();
  if (!effect) return nullptr;
  ParticleSystem& trail = effect->DragEffectPool.Get();
  // Keeping the local transform lets the holder's scale act on the trail, which so follows the
  // cell size.
  trail.node().SetParentKeepingLocal(*dragEffectHolder_);
  return &trail;
}

}  // namespace tessory
