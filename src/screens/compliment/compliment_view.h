#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class ParticleSystem;
class UIBlock;

// A sheet that sets this game's figure beside the player's best and the leaderboard's.
struct RecordSheet {
  Handle<CanvasGroup> group;
  Handle<UIBlock> goalBlock;
  Handle<Text> current, best, worldRecord, worldRecordTitle;
};

struct ComplimentView {
  ScreenFrame frame;
  Handle<Image> overlay;
  Handle<CanvasGroup> group;
  // What is drawn over the goal block.
  Handle<Canvas> canvasChild;
  Handle<Node> panelBlock, glow;
  Handle<Image> light;
  Handle<UIBlock> block;
  Handle<Text> praise;
  Handle<ParticleSystem> confettiCannon, firework;
  RecordSheet bestTime, blockCount;
  Handle<CanvasGroup> nextGroup;
  kit::PushButton next;
};

ComplimentView BuildComplimentView(Node& node);

}  // namespace tessory
