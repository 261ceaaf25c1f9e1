/*
 * Acts out a tip on a small board in an endless loop of coroutines. Awake draws the panel and the
 * cells once; Play then builds the pieces under a fresh set_ node, awaits the steps in turn, fades
 * the set out and destroys it. The actors_ list keeps the order of the tip's pieces, since steps
 * name pieces by index. No game rules are checked here: a scene does just what its steps say.
 */
#include "sdk/local/ads/tip_play.h"

#include <algorithm>

#include "art/board.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"

namespace tessory::sdk {
namespace {

constexpr int kCells = 4;
constexpr float kCell = 104;
constexpr float kBlock = 96;
constexpr Vec2 kFingertip{0.33f, 0.97f};
// These take a dark number.
constexpr int kPaleBlocks[]{1, 2, 5, 8, 10, 13, 16, 18, 20, 23, 25};

// Positions are measured from the centre of the board: (0, 0) gives (-156, -156), and (3, 2) gives
// (156, 52).
Vec2 PlaceOf(Vec2 cell) { return (cell - (kCells - 1) / 2.f) * kCell; }

}  // namespace

void TipPlay::Awake() {
  kit::AddImage(node(), art::ui::panel_dark, {{0, -4}, {kCells * kCell + 56, kCells * kCell + 62}});
  for (int i = 0; i < kCells * kCells; ++i) {
    kit::AddIcon(node(), art::board::cell, PlaceOf({i % kCells, i / kCells}), kBlock)
        .SetAlpha(0.05f);
  }
  StartRoutine(Play());
}

Routine TipPlay::Play() {
  for (;;) {
    SetUp();
    co_await Fade(set_->Add<CanvasGroup>(), 0, 0.25f).From();
    for (const Tip::Step& step : tip_.steps) co_await Act(step);
    co_await Seconds(1.6f);
    co_await Fade(*set_->Get<CanvasGroup>(), 0, 0.2f);
    set_->Destroy();
  }
}

void TipPlay::SetUp() {
  set_ = node().AddChild("Set");
  actors_.clear();
  for (const Tip::Piece& piece : tip_.pieces) {
    Image& face = kit::AddIcon(*set_, {}, PlaceOf(piece.place), kBlock);
    Actor actor{piece.value, face, kit::AddText(face.node(), "", {.size = 46}, {{0, 4}, {70, 60}})};
    if (piece.joinedTo >= 0) {
      // The other piece must be in actors_ by now, which is why it has to be listed earlier. As
      // its child, this piece moves with it.
      face.node().SetParent(actors_[piece.joinedTo].face->node());
      const Vec2 between = (tip_.pieces[piece.joinedTo].place - piece.place) * kCell / 2.f;
      actor.joint = kit::AddImage(face.node(), art::board::connector, {between, {34, 44}}).node();
    }
    ShowValue(actors_.emplace_back(actor));
  }
  hand_ = kit::AddIcon(*set_, art::icons::hand, {0, -160}, 96);
  hand_->node().SetPivot(kFingertip);
  hand_->SetAlpha(0);
}

void TipPlay::ShowValue(const Actor& actor) {
  // Values start at 1, and the sprites must reach index 24, because merging two 24s makes a 25.
  actor.face->SetSprite(art::board::classic[actor.value - 1]);
  actor.number->SetNumber(actor.value);
  actor.number->SetColor(std::ranges::count(kPaleBlocks, actor.value) ? kit::kInk : kWhite);
}

Routine TipPlay::Act(const Tip::Step& step) {
  // A Cheer step leaves the index at 0 and still takes this reference, so a tip needs at least one
  // piece. The list keeps its size until the next SetUp, so references last through the awaits.
  Actor& piece = actors_[step.piece];
  switch (step.kind) {
    case Tip::Step::Drag: co_await Drag(piece.face->node(), PlaceOf(step.to)); break;
    case Tip::Step::Fall:
      co_await MoveLocal(piece.face, PlaceOf(step.to), 0.15f).Ease(Ease::InQuad);
      break;
    case Tip::Step::Merge: co_await Merge(piece, actors_[step.other]); break;
    case Tip::Step::Saw: co_await Saw(piece); break;
    case Tip::Step::Cheer: Cheer(step.words);
  }
}

Routine TipPlay::Drag(Node& piece, Vec2 to) {
  const Vec2 grip{14, -16};
  Fade(hand_, 1, 0.15f);
  co_await MoveLocal(hand_, piece.LocalPosition() + grip, 0.35f).Ease(Ease::OutQuad);
  co_await Scale(hand_, 0.86f, 0.1f);
  // Hand and piece travel for the same time with the same ease, which keeps the finger on the
  // block, so awaiting one of them is enough.
  MoveLocal(hand_, to + grip, 0.55f).Ease(Ease::InOutSine);
  co_await MoveLocal(piece, to, 0.55f).Ease(Ease::InOutSine);
  Scale(hand_, 1, 0.1f);
  Fade(hand_, 0, 0.15f);
}

// A merge frees whatever was joined to the piece.
Routine TipPlay::Merge(Actor& piece, Actor& other) {
  for (Actor& actor : actors_) {
    if (!actor.joint || actor.face->node().Parent() != &piece.face->node()) continue;
    actor.joint->Destroy();
    actor.face->node().SetParent(*set_);
  }
  piece.face->node().SetAsLastSibling();
  const Vec2 place = other.face->node().LocalPosition();
  co_await MoveLocal(piece.face, place, 0.16f).Ease(Ease::InQuad);
  other.face->SetActive(false);
  // The actor keeps its new value, so chained merges build up: a 3 that takes in a 3, a 4 and a 5
  // ends as 6.
  ++piece.value;
  ShowValue(piece);
  kit::AddParticles(*set_, kit::StarBurst(), place).Play();
  co_await Scale(piece.face, 1.25f, 0.11f).Loops(2, Loop::Yoyo);
}

Routine TipPlay::Saw(Actor& piece) {
  // The joint hangs under the piece's face, so its position is converted to the space of the set,
  // where the saw moves. The piece must still have its joint here.
  const Vec2 joint = set_->WorldToLocal(piece.joint->Position());
  Image& saw = kit::AddIcon(*set_, art::icons::saw, joint + Vec2{30, 40}, 150);
  co_await Scale(saw, 0, 0.25f).From().Ease(Ease::OutBack);
  co_await MoveLocal(saw, joint + Vec2{-6, 12}, 0.14f).Ease(Ease::InOutSine).Loops(6, Loop::Yoyo);
  piece.joint->Destroy();
  // Back under the set, the piece can take board positions in a Fall or Merge that follows.
  piece.face->node().SetParent(*set_);
  saw.node().SetAsLastSibling();
  kit::AddParticles(*set_, kit::StarBurst(), joint).Play();
  co_await Scale(saw, 0, 0.2f).Ease(Ease::InBack);
}

void TipPlay::Cheer(const char* words) {
  Text& text = kit::AddText(*set_, words, kit::Heading(60), {{0, 1.45f * kCell}, {380, 80}});
  Scale(text, 0, 0.35f).From().Ease(Ease::OutBack);
}

}  // namespace tessory::sdk
