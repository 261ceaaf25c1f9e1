/*
 * Builds the node tree of the end screen and returns handles to the parts that are filled in or
 * animated later. One card holds the trophy row, the scores and the replay button, and three small
 * buttons stand below on the panel. The numbers start at "0", and no clicks are connected here.
 */
#include "session/game_over/end_view.h"

#include "art/game_over.h"
#include "art/icons.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/animator.h"
#include "engine/ui/layout_row.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/sorting_layers.h"
#include "screens/share/game_over_share_social.h"
#include "screens/widgets/sunburst.h"
#include "screens/widgets/ui_block.h"

namespace tessory {
namespace {

constexpr Vec2 kTrophyAt{0, 168};
constexpr float kBlockScale = 1.9f;

// Returns the row, which BuildEndView passes on as the part that swells in the closing animation.
Node& AddTrophy(Node& card, EndView& view) {
  Image& light = AddSunburst(card, kTrophyAt, 330);
  light.SetColor(kit::kGold);
  view.transformLight = light.node();
  // The lowest sibling, so that the light stays behind the row and the scores.
  view.transformLight->SetSiblingIndex(0);

  Node& row = kit::AddBox(card, "BlockMax", {kTrophyAt, {400, 130}});
  view.canvasBlockMax = row.Add<Canvas>(sorting::kScreen + 1);
  // The layer above the screen's takes effect only once this is turned on; until then the row
  // sorts with its card.
  view.canvasBlockMax->overrideSorting = false;
  row.Add<LayoutRow>(RowStyle{.spacing = 10});
  Node& block = kit::AddBox(row, "Block", {.size = {126, 126}});
  // The scale sits on a child, so the row still measures the 126 box. The block fills it: 66 * 1.9
  // is about 125.
  view.uiBlockMax = AddUIBlock(block.AddChild("Enlarged").SetLocalScale(kBlockScale), {0, 0}, 66);
  view.imgCrown = kit::AddIcon(block, art::icons::crown, {-50, 60}, 70);
  view.imgCrown->node().SetLocalAngle(28);
  view.txtXSign = kit::AddText(row, "x", kit::Heading(48));
  view.txtNumBlock20 = kit::AddText(row, "0", kit::Heading(76));

  view.twinkleStar = kit::AddBox(card, "Twinkle", {kTrophyAt});
  view.twinkleStar->Add<ParticleSystem>(kit::Twinkle(250));
  // Keeps the stars away until the node is switched on.
  view.twinkleStar->SetActive(false);
  return row;
}

void AddScores(Node& card, EndView& view) {
  view.lines = {kit::AddImage(card, art::game_over::flourish, {{0, 62}}),
                kit::AddImage(card, art::game_over::flourish, {{0, -108}})};
  kit::AddText(card, "SCORE", kit::Ink(26), {{0, 24}}).SetColor(kit::kSoftInk);
  view.txtScore = kit::AddText(card, "0", kit::Heading(88), {{0, -42}, {400, 104}});

  Node& best = kit::AddBox(card, "Best", {{0, -160}, {400, 60}});
  best.Add<LayoutRow>(RowStyle{.spacing = 12});
  kit::AddIcon(best, art::icons::cup, {0, 0}, 56);
  kit::AddText(best, "BEST", kit::Ink(26)).SetColor(kit::kSoftInk);
  view.txtBest = kit::AddText(best, "0", kit::Ink(42));
}

// The animator keeps these lambdas, and with them the references to both nodes. That holds because
// the nodes sit under the same card as the animator.
void DefineAnimations(Animator& anim, Node& trophy, Node& replay) {
  // Puts both nodes back to full size, which a swell that was cut short would have left enlarged.
  anim.Define("default", [&] {
    trophy.SetLocalScale(1);
    replay.SetLocalScale(1);
    return Tween();
  });
  anim.Define("numblock_end_anim", [&] {
    // Two yoyo loops go up and back, so each swell takes 0.3 seconds and ends at the size it began
    // with. The sound falls between the two, as the replay button starts.
    return Sequence(trophy)
        .Append(Scale(trophy, 1.25f, 0.15f).Ease(Ease::OutQuad).Loops(2, Loop::Yoyo))
        .AppendCallback([] { AudioManager::PlayEffect("ButtonGameOver"); })
        .Append(Scale(replay, 1.1f, 0.15f).Ease(Ease::OutQuad).Loops(2, Loop::Yoyo));
  });
}

}  // namespace

EndView BuildEndView(Node& screen) {
  EndView view{.frame = BuildSlidingFrame(screen, sorting::kScreen)};
  Node& panel = *view.frame.panel;
  Node& card = *kit::AddPanel(panel, {"GAME OVER", false}, {{0, 90}, {480, 680}}).root;
  Node& content = kit::AddBox(card, "Content", {{0, 14}});
  // Puts the content beneath whatever else the card holds.
  content.SetSiblingIndex(0);
  Node& trophy = AddTrophy(content, view);
  AddScores(content, view);
  view.replay = kit::AddButton(card, {"REPLAY", art::icons::replay}, {{0, -246}, {330, 98}});

  const auto addSmall = [&](Sprite icon, float x, kit::Paint paint) {
    return kit::AddIconButton(panel, icon, {{x, -316}, {96, 98}}, paint);
  };
  view.home = addSmall(art::icons::home, -130, kit::Paint::Wood);
  view.buttonShare = addSmall(art::icons::share, 0, kit::Paint::Blue);
  view.leaderboard = addSmall(art::icons::podium, 130, kit::Paint::Wood);

  view.anim = card.Add<Animator>();
  DefineAnimations(*view.anim, trophy, view.replay->node());
  view.shareCard = GameOverShareSocial::MakeTemplate();
  return view;
}

}  // namespace tessory
