// A stress test: many copies of one spinning block, and the frame rate they leave.
#include "app/cheat_panel.h"
#include "art/board.h"
#include "engine/kit/kit.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

constexpr int kCopies = 500;

// Makes its copies as it wakes, then removes itself.
class Cloner final : public Component {
 public:
  Cloner(Template obj, int total) : obj_(std::move(obj)), total_(total) {}

  void Awake() override {
    for (int i = 0; i < total_; ++i) obj_.Instantiate(node());
    Destroy();
  }

 private:
  Template obj_;
  int total_;
};

void BuildSpinningBlock(Node& node) {
  Random& random = EffectRng();
  node.SetSize({44, 44}).SetAnchor({random.Value(), random.Value()});
  node.Add<Image>(random.Pick(art::board::classic));
  RotateBy(node, 360, random.Range(2.f, 6.f)).Loops(kForever);
}

}  // namespace

void BuildClonerScene(Node& scene) {
  Node& screen = scene.AddChild("Cloner");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);
  screen.Add<Cloner>(Template("Block", BuildSpinningBlock), kCopies);
  AddFrameRateOverlay(scene);
}

}  // namespace tessory
