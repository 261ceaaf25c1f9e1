#include "session/launch_view.h"

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

constexpr Vec2 kLogoAt{0, 110};
// The shortest launch; the bar then creeps on for as long as it takes.
constexpr float kUsualSeconds = 3;

// The tiles drop in one by one, then a wave keeps running through them.
void AddLogo(Node& parent) {
  Node& logo = kit::AddBox(parent, "Logo", {kLogoAt});
  for (size_t i = 0; i < art::ui::logo_tile.size(); ++i) {
    const float k = i - 3.f;
    const Vec2 at{71.5f * k, 20 - 3.6f * k * k};
    Node& tile = kit::AddImage(logo, art::ui::logo_tile[i], {at}).node().SetLocalAngle(-5 * k);
    Scale(tile, 0, 0.4f).From().Ease(Ease::OutBack, 2.6f).Delay(0.07f * i);
    Sequence(tile)
        .Append(MoveAnchoredY(tile, at.y + 16, 0.18f).Ease(Ease::OutQuad).Loops(2, Loop::Yoyo))
        .AppendInterval(1.1f)
        .Delay(1 + 0.07f * i)
        .Loops(kForever);
  }
}

}  // namespace

LaunchView BuildLaunchView(Node& node) {
  kit::AddCanvas(node, sorting::kLaunchScreen);
  kit::AddBackdrop(node);
  kit::AddRays(node, kLogoAt, 860, 0.5f);
  AddLogo(node);
  kit::AddText(node, "Drag. Drop. Merge.", kit::Heading(34), {{0, -10}, {480, 50}});

  const kit::Bar bar = kit::AddBar(node, {{0, 190}, {340, 32}, anchor::kBottom});
  Fill(bar.fill, 0.9f, kUsualSeconds).Ease(Ease::OutSine);

  Animator& anim = node.Add<Animator>();
  anim.Define(std::string(kLaunchFadeOut), [bar] { return Fill(bar.fill, 1, 0.2f); });
  return {node.Add<CanvasGroup>(), anim};
}

}  // namespace tessory
