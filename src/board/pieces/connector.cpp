/*
 * Holds a peg halfway between two blocks and plays its removal by a saw. Pegs come from a pool, so
 * Init must run on each use to set the blocks and reset the look. BeSawn waits for the saw's
 * strokes, fades the peg and hands it back.
 */
#include "board/pieces/connector.h"

#include <algorithm>

#include "art/board.h"
#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/dynamic_grid.h"
#include "board/effects/board_effects.h"
#include "board/pieces/saw.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "foundation/core/g_pool_manager.h"

namespace tessory {

Template Connector::MakeTemplate() {
  return {"Connector", [](Node& node) {
            node.Add<Connector>(node.SetSize({0.6f, 0.5f}).Add<Image>(art::board::connector));
          }};
}

Connector::Connector(Image& sp) : sp_(sp) {}

void Connector::Init(Block& first, Block& second) {
  first_ = first;
  second_ = second;
  joinsRow_ = first.Position().row == second.Position().row;
  // A tween left from an earlier use could overwrite the values set below.
  KillTweens(sp_);
  sp_->SetColor(kWhite);
  sp_->grey = 0;
  sp_->sorting = sorting::kConnector;
  node().SetAngle(joinsRow_ ? 0 : 90).SetLocalScale(DynamicGrid::CellDistance());
  // Places the peg at once, so that it is not seen where it last stood.
  LateUpdate();
}

void Connector::LateUpdate() {
  // Without both blocks there is no middle, and the peg stays where it is.
  if (!first_ || !second_) return;
  node().SetPosition((first_->node().Position() + second_->node().Position()) / 2.f);
  // The fainter block decides: with alphas of 1 and 0.3 the peg shows at 0.3.
  sp_->tint.a = std::min(first_->view().body->alpha, second_->view().body->alpha);
}

void Connector::PlayAnimDestroy(int sawIndex) { StartRoutine(BeSawn(sawIndex)); }

Routine Connector::BeSawn(int sawIndex) {
  const Vec2 position = node().Position();
  BoardEffects& effects = Board::I().effects();
  // The cut runs along the gap between the two blocks.
  const float cutAngle = joinsRow_ ? 90 : 0;
  const Handle<Saw> saw = effects.SpawnSaw();
  // Position and angle are copied, as the callback runs later, after the saw's opening delay.
  const Tween strokes = saw->Cut(position, cutAngle, sawIndex, [&effects, position, cutAngle] {
    effects.SpawnParticleDust(position, cutAngle);
  });
  co_await strokes;
  effects.SpawnParticleDestroyConnector(position, cutAngle);
  co_await Fade(sp_, 0, 0.2f);
  GPoolManager::I().Despawn(&node());
}

}  // namespace tessory
