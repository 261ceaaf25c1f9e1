/*
 * Builds the node tree of the game screen and returns handles to the parts that other code shows,
 * moves or fills. BuildGameView makes the frame first, since its panel is the parent of the bars,
 * dial, prompts and overlays. Several parts start hidden, by alpha, scale, an inactive node or a
 * disabled canvas, often by more than one of these, and whoever shows them has to undo each.
 * Touches on the board's area go through BoardTouchSurface to Board.
 */
#include "session/game_screen/game_view.h"

#include "art/icons.h"
#include "art/ui.h"
#include "board/board.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"
#include "services/promotion/button_more_games.h"
#include "services/promotion/promotion_view.h"
#include "session/boosters/booster_overlay.h"

namespace tessory {
namespace {

// The board's cells and half of its frame.
constexpr kit::Box kBoardBox{{0, 28}, {940, 1380}};

// Hands its touches to the board.
class BoardTouchSurface final : public Component, public PointerListener {
 public:
  // The board is given world positions, so it need not know which surface was touched.
  void OnPointerDown(const Pointer& pointer) override { Board::I().OnPointerDown(pointer.world); }
  void OnPointerDrag(const Pointer& pointer) override {
    Board::I().OnPointerDragging(pointer.world);
  }
  void OnPointerUp(const Pointer&) override { Board::I().OnPointerEndDrag(); }
};

// Used twice with the same box, on the panel and inside the booster overlay, so both cover the
// same cells.
Graphic& AddBoardTouchSurface(Node& parent) {
  Node& node = kit::AddBox(parent, "PanelTouch", kBoardBox);
  node.Add<BoardTouchSurface>();
  return node.Add<TouchArea>();
}

// Showing the panel takes three steps: make it active, raise its alpha and let it be interactable.
// The button sits on the group's own node, not on the text.
TapPanelView AddTapPanel(Node& panel, std::string name, float dim) {
  CanvasGroup& group = kit::AddGroup(panel, std::move(name));
  group.alpha = 0;
  group.interactable = false;
  kit::AddDim(group.node(), dim);
  Button& button = group.node().Add<Button>();
  group.SetActive(false);
  return {group, button};
}

// A node that swells and shrinks gently, for as long as it is shown.
Node& AddPulse(Node& parent, Vec2 at) {
  // The tween scales this parent node, which leaves the scale of the text beneath it free.
  Node& node = kit::AddBox(parent, "Pulse", {at});
  Scale(node, 1.06f, 0.7f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  return node;
}

// The text also names the panel, so it is copied there first and moved into the label afterwards.
TapPanelView BuildPrompt(Node& panel, std::string text) {
  TapPanelView view = AddTapPanel(panel, text, 0.45f);
  view.text = kit::AddText(AddPulse(view.group->node(), {0, 250}), std::move(text),
                           kit::Heading(104), {.size = {780, 160}});
  return view;
}

TutorialView BuildTutorial(Node& panel) {
  TutorialView view{.goalOverlay = AddTapPanel(panel, "GoalOverlay", 0.72f)};
  Node& overlay = view.goalOverlay.group->node();
  view.goalOverlay.text = kit::AddText(overlay, "", kit::Outlined(72), {{0, -215}, {840, 110}});
  kit::AddText(AddPulse(overlay, {0, -390}), "Tap to play", kit::Heading(64));

  constexpr Vec2 kGoalAt{0, 130};
  view.lights = {kit::AddGlow(panel, kGoalAt, 760, 0), kit::AddRays(panel, kGoalAt, 900, 0)};
  for (const Handle<Image>& light : view.lights) light->SetActive(false);
  view.zBlock = kit::AddBox(panel, "GoalBlock", {kGoalAt}).SetLocalScale(0);
  // The inner node holds the enlargement, so the outer one can grow from 0 to 1 and the block
  // still ends at 1.25 times its size.
  view.uiBlockMaxTutorial =
      AddUIBlock(view.zBlock->AddChild("Large").SetLocalScale(1.25f), {0, 0}, 182);
  view.zBlock->SetActive(false);

  view.txtTutorial =
      kit::AddText(panel, "", kit::Wrapped(kit::Outlined(71.8f)), {{0, 440}, {820, 340}});

  // The button rises with part of the spare height: a panel 200 units taller than the layout has
  // 100 to spare, which puts it at 892.
  view.canvasGroupButtonSkip =
      kit::AddGroup(panel, "Skip", {{375, 862 + SpareHeight(panel) * 0.3f}, {1, 1}});
  view.canvasGroupButtonSkip->alpha = 0;
  view.skip = kit::AddButton(AddMenuSpace(view.canvasGroupButtonSkip->node()),
                             {"SKIP", art::icons::skip, kit::Paint::Wood}, {.size = {138, 58}});
  view.canvasGroupButtonSkip->SetActive(false);
  return view;
}

BoosterOverlayView BuildOverlay(Node& panel) {
  CanvasGroup& group = kit::AddGroup(panel, "BoosterOverlay");
  group.alpha = 0;
  Canvas& canvas = group.node().Add<Canvas>(sorting::kBoosterOverlay);
  canvas.SetEnabled(false);
  BoosterOverlayView view{canvas, group};
  view.overlay = BuildBoosterOverlay(group.node());
  // This second surface stays disabled, like the canvas above it, until the overlay is in use.
  view.eventTrigger = AddBoardTouchSurface(group.node());
  view.eventTrigger->SetEnabled(false);
  return view;
}

// It takes the banner's place, over the game-over screen.
void BuildPromotion(Node& panel, GameView& view) {
  Node& node = kit::AddBox(panel, "Promotion", {{0, 14}, {}, anchor::kBottom}).SetLocalScale(0);
  node.Add<Canvas>(sorting::kBannerFrame + 1);
  view.canvasGroupNewGameGif = node.Add<CanvasGroup>();
  view.btnNewGameGif =
      BuildVideoPromotion(AddMenuSpace(node).AddChild("Card").SetPivot(anchor::kBottom));
}

// Fired from over the board, the paper rains down on it.
void BuildConfetti(Node& node) {
  // The template has no panel above it to set its scale, so the camera's size of a menu unit is
  // applied here.
  node.SetLocalScale(MainCamera().WorldPerUnit(kMenuLayout));
  ParticleSettings paper = kit::Confetti();
  paper.spread = 200;
  paper.speed = paper.speed * 0.7f;
  node.Add<ParticleSystem>(std::move(paper)).sorting = sorting::kGameScreen + 20;
}

}  // namespace

// Children are measured in menu units. A size in bar units must be divided by kHudPerMenuUnit
// before it is used in here, as BuildBottomBar does for its push-row button.
Node& AddMenuSpace(Node& parent) {
  return parent.AddChild("MenuSpace").SetLocalScale(kHudPerMenuUnit);
}

// Half the height beyond the layout, which is the share above or below the centre. A panel shorter
// than the layout gives 0, so nothing is pulled inwards.
float SpareHeight(const Node& panel) { return std::fmax(0, panel.Size().y - kHudLayout.y) / 2; }

GameView BuildGameView(Node& screen) {
  GameView view{.frame = BuildScreenFrame(screen, sorting::kGameScreen, kHudLayout)};
  Node& panel = *view.frame.panel;
  view.panelTouch = AddBoardTouchSurface(panel);
  view.top = BuildTopBar(panel);
  view.dial = BuildDial(panel);
  view.bottom = BuildBottomBar(panel);
  view.tutorial = BuildTutorial(panel);
  view.tapToPlay = BuildPrompt(panel, "Tap to play");
  view.tapToContinue = BuildPrompt(panel, "Tap to continue");
  view.boosterOverlay = BuildOverlay(panel);
  BuildPromotion(panel, view);
  // Kept as a template, so no paper falls until one is spawned from it.
  view.exploseConfeti = Template("Confetti", BuildConfetti);
  return view;
}

}  // namespace tessory
