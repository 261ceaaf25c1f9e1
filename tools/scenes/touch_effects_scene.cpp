// Previews each touch effect under the finger, on a background of any colour.
#include <fmt/core.h>

#include "art/icons.h"
#include "cosmetics/looks/effect_manager.h"
#include "scenes/developer_scenes.h"
#include "scenes/form_fields.h"

namespace tessory {
namespace {

// The values are used as indices into kTypeNames and the pools in OnPointerDown, and they place
// the buttons: 180 * (type - 1) gives -180, 0 and 180. Reordering them means changing all of
// these.
enum EffectType { kTap, kMerge, kDrag };

class TouchEffectPreview final : public Component, public PointerListener {
 public:
  void Start() override {
    Node& controls = SceneRoot().AddChild("Controls");
    kit::AddCanvas(controls, {1, 0});
    title_ = kit::AddText(controls, "", kit::Heading(36), {{0, -60}, {340, 50}, anchor::kTop});
    kit::AddIconButton(controls, art::icons::back, {{-230, -60}, {72, 76}, anchor::kTop})
        ->OnClick("test.DecreaseIndex", [this] { Step(-1); });
    kit::AddIconButton(controls, art::icons::next, {{230, -60}, {72, 76}, anchor::kTop})
        ->OnClick("test.IncreaseIndex", [this] { Step(1); });
    for (const EffectType type : {kTap, kMerge, kDrag}) {
      kit::AddButton(controls, {kTypeNames[type], {}, kit::Paint::Blue},
                     {{180.f * (type - 1), 140}, {168, 72}, anchor::kBottom})
          ->OnClick("test.SwitchParticleType", [this, type] {
            effectType_ = type;
            // A step of zero keeps the effect and only rewrites the title with the new type.
            Step(0);
          });
    }
    AddColorField(controls, "background #RRGGBB", -140, MainCamera().background);
    AddColorField(controls, "merge #RRGGBB", 140, particleColor_);
    Step(0);
  }

  // Spawns from the current effect's pool for the chosen type. Only a drag effect is remembered in
  // dragParticle_; tap and merge effects stay where they were spawned.
  void OnPointerDown(const Pointer& pointer) override {
    Effect& effect = EffectManager::I().Effects()[curIndex_];
    ParticlePooling* pools[] = {&effect.TapEffectPool, &effect.MergeEffectPool,
                                &effect.DragEffectPool};
    ParticleSystem& particles = pools[effectType_]->Spawn();
    particles.node().SetPosition(pointer.world);
    // The colour is applied at spawning, so a newly typed one shows from the next touch. The other
    // two types keep their own colours.
    if (effectType_ == kMerge) particles.SetStartColor(particleColor_);
    if (effectType_ == kDrag) dragParticle_ = particles;
  }

  void OnPointerDrag(const Pointer& pointer) override {
    if (dragParticle_) dragParticle_->node().SetPosition(pointer.world);
  }

  void OnPointerUp(const Pointer&) override {
    // Emptying the handle ends the following at once. The test is on the handle and not on
    // effectType_, so the trail stops even if the type has changed since the touch began.
    if (const auto trail = std::exchange(dragParticle_, nullptr)) trail->Stop();
  }

 private:
  static constexpr const char* kTypeNames[] = {"TAP", "MERGE", "DRAG"};

  // Moves through the effects without wrapping: with 3 effects, a step forward from index 2 stays
  // there and the title still says 3 / 3. The clamp needs at least one effect in the list.
  void Step(int by) {
    const int count = static_cast<int>(EffectManager::I().Effects().size());
    curIndex_ = std::clamp(curIndex_ + by, 0, count - 1);
    title_->SetText(fmt::format("{} {} / {}", kTypeNames[effectType_], curIndex_ + 1, count));
  }

  // The handler keeps a reference to `color` and writes straight into it, so the colour must
  // outlive the field's connection. Text that does not parse leaves the colour as it was.
  void AddColorField(Node& controls, const char* hint, float x, Color& color) {
    AddTextField(controls, hint, {{x, 56}, {264, 56}, anchor::kBottom})
        .changed.Connect(*this, [&color](const std::string& text) {
          color = Color::Parse(text).value_or(color);
        });
  }

  Handle<Text> title_;
  Handle<ParticleSystem> dragParticle_;
  Color particleColor_ = kWhite;
  EffectType effectType_ = kTap;
  int curIndex_ = 0;
};

}  // namespace

void BuildTouchEffectsScene(Node& scene) {
  // Start and OnPointerDown both reach the effects through EffectManager::I(), so the manager has
  // to be there before the preview runs.
  scene.AddChild("EffectManager").Add<EffectManager>();
  Node& surface = scene.AddChild("Surface");
  kit::AddCanvas(surface, {});
  surface.Add<TouchArea>();
  surface.Add<TouchEffectPreview>();
}

}  // namespace tessory
