// A chart of a few dozen draws of the wheel, to get a feel for its weights. R draws again.
#include <array>

#include "art/ui.h"
#include "engine/core/device.h"
#include "engine/kit/kit.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "rewards/wheel/spin_wheel_datas.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

// The number of draws that fills a bar completely: a count of 6 shows a fifth of it.
constexpr int MAX = 30;
// One colour for each row, in prize order. More than PRIZE_COUNT entries would not compile, while
// missing ones would silently be zero.
constexpr std::array<uint32_t, SpinWheelDatas::PRIZE_COUNT> kColors{
    0x004c6d, 0x006386, 0x007b9f, 0x0094b6, 0x00aecb, 0x00c9df, 0x00e4f0, 0x00ffff};

class RandomDataManager final : public Component {
 public:
  void Awake() override {
    for (size_t i = 0; i < kColors.size(); ++i) AddRow(i);
    // The rows have to exist first, because ShowDraws copies the handles that AddRow leaves in
    // bars_.
    CallAfter(0.1f, [this] { ShowDraws(); });
  }

  void Update() override {
    if (!IsKeyDown('r')) return;
    // The scene is found before the screen is destroyed, since the way to it leads through the
    // screen's node.
    Node& scene = *node().Parent()->Parent();
    node().Parent()->Destroy();
    BuildTestRandomScene(scene);
  }

 private:
  void AddRow(size_t index) {
    const SpinwheelData& segment = datas_.spinwheelDatas[index];
    // Rows go down the panel in steps of 82, so index 0 is at 290 and index 7 at -284, each with
    // its bar 32 below the label.
    const float y = 290 - 82 * static_cast<float>(index);
    const std::string label = std::string(GetItemName(segment.type)) + " x" +
                              std::to_string(segment.quantity) + ", weight " +
                              std::to_string(datas_.ratios[index]);
    kit::AddText(node(), label, kit::Ink(20, TextAlign::Left), {{0, y}, {420, 28}});
    const kit::Bar& bar = bars_[index] = kit::AddBar(node(), {{0, y - 32}, {420, 32}});
    bar.fill->SetSprite(art::ui::rounded);
    bar.fill->SetColor(Color::Hex(kColors[index]));
  }

  void ShowDraws() {
    // Counts are floats because they serve as the end values of the animation; the tween passes
    // fractions, which the label rounds.
    std::array<float, SpinWheelDatas::PRIZE_COUNT> counts{};
    for (int draw = 0; draw <= MAX; ++draw) ++counts[PickSegment(datas_.ratios, Rng())];
    for (size_t i = 0; i < counts.size(); ++i) {
      Animate(*this, 0, counts[i], 0.5f, [bar = bars_[i]](float count) {
        bar.text->SetNumber(std::lround(count));
        bar.fill->fillAmount = Clamp01(count / MAX);
      }).Delay(0.05f * static_cast<float>(i));
    }
  }

  // Segments, ratios, colours and bars share one index.
  SpinWheelDatas datas_ = SpinWheelDatas::Load();
  std::array<kit::Bar, SpinWheelDatas::PRIZE_COUNT> bars_;
};

}  // namespace

void BuildTestRandomScene(Node& scene) {
  Node& screen = scene.AddChild("TestRandom");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);
  kit::AddPanel(screen, {.title = "WHEEL DRAWS", .closable = false}, {.size = {510, 780}})
      .root->Add<RandomDataManager>();
}

}  // namespace tessory
