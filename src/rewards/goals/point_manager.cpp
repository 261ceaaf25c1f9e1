/*
 * Builds the numbered discs of a milestone bar and switches them between lit and unlit.
 * AddPointManager creates them unlit with empty text, so Init has to supply the numbers.
 */
#include "rewards/goals/point_manager.h"

#include "art/ui.h"
#include "engine/kit/kit.h"

namespace tessory {
namespace {

constexpr TextGradient kLitGradient{Color::Hex(0x9A4A08), Color::Hex(0x5C2600)};

}  // namespace

void Point::SetValue(int value) const { txtValue->SetNumber(value); }

void Point::SetHighlightPoint(bool on) const {
  point->SetSprite(on ? art::ui::marker_on : art::ui::marker_off);
  txtValue->SetColor(on ? kWhite : kit::kOutline);
  txtValue->SetGradient(on ? std::optional(kLitGradient) : std::nullopt);
}

void PointManager::Init(std::span<const int> values) {
  // Surplus values are ignored.
  for (size_t i = 0; i < points_.size(); ++i) points_[i].SetValue(values[i]);
}

void PointManager::SetHighLight(int index) {
  // The counter is signed on purpose: compared with an unsigned one, -1 would become a huge number
  // and light every marker. With index 1, markers 0 and 1 are lit.
  for (int i = 0; i < std::ssize(points_); ++i) points_[i].SetHighlightPoint(i <= index);
}

PointManager& AddPointManager(Node& parent, std::span<const Vec2> positions, float size) {
  Node& root = kit::AddBox(parent, "Points");
  std::vector<Point> points;
  for (Vec2 at : positions) {
    Image& disc = kit::AddIcon(root, art::ui::marker_off, at, size);
    const kit::Box inside{{0, 0.02f * size}, {0.7f * size, 0}};
    // The number is a child of its disc and sized in proportion to it.
    points.push_back({disc, kit::AddText(disc.node(), "", kit::Ink(0.46f * size), inside)});
  }
  PointManager& manager = root.Add<PointManager>(std::move(points));
  manager.SetHighLight(-1);
  return manager;
}

}  // namespace tessory
