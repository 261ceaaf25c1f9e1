#pragma once

#include "foundation/core/singleton.h"
#include "foundation/game_types.h"

namespace tessory {

class Image;
class Text;

// What the dimmed layer shows while a booster acts on the board: its icon and an instruction.
class BoosterOverlay final : public SceneSingleton<BoosterOverlay> {
 public:
  struct View {
    Handle<Image> imgLight, imgIcon;
    Handle<Node> panelText;
    Handle<Text> txtTitle, txtDescription;
  };

  explicit BoosterOverlay(View view) : view_(std::move(view)) {}

  // The clock has no overlay, and changes nothing.
  void SetUIBooster(BoosterType type);
  void StopAnimLight();
  Node& RtIcon() const;

 private:
  View view_;
};

// Fills `parent`, which covers the screen in the units of the in-game bars.
BoosterOverlay& BuildBoosterOverlay(Node& parent);

}  // namespace tessory
