/*
 * Builds the screens that lie over the game, and the toasts. Open overlays form a stack for each
 * run: OpenHidden pushes one and covers the game, PopIn reveals it, and Close takes it off,
 * uncovers the game and fades it out. Ask builds a question on top of this and reports the answer
 * through onClosed. Toasts stay outside the stack, so they neither cover the game nor react to the
 * back key.
 */
#include "sdk/local/overlay/overlay.h"

#include "art/ui.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace tessory::sdk {
namespace {

// The banner lies below all of these.
constexpr int kFirstOverlayOrder = 100;
constexpr int kToastOrder = 1000;
constexpr float kFadeSeconds = 0.15f;
constexpr float kToastSeconds = 2.6f;
constexpr float kToastMargin = 12;
constexpr float kToastHeight = 98;
// From the left edge of the toast.
constexpr float kToastIconX = 66;
constexpr float kToastTextLeft = 107;
constexpr float kToastTextRight = 35;

struct OpenOverlays {
  std::vector<Handle<Overlay>> stack;
};

}  // namespace

Node& AddOverlayCanvas(std::string name, int order) {
  Node& node = Runtime::Current().Overlay().Root().AddChild(std::move(name));
  kit::AddCanvas(node, {0, order});
  return node;
}

Overlay& Overlay::Open(std::string name) {
  Overlay& overlay = OpenHidden(std::move(name));
  overlay.PopIn();
  return overlay;
}

Overlay& Overlay::OpenHidden(std::string name) {
  auto& stack = PerRun<OpenOverlays>().stack;
  // The order grows with the stack: the first overlay gets 100, and one opened over it gets 101.
  Node& node =
      AddOverlayCanvas(std::move(name), kFirstOverlayOrder + static_cast<int>(stack.size()));
  node.Add<CanvasGroup>().alpha = 0;
  kit::AddDim(node, 0.8f);

  Overlay& overlay = node.Add<Overlay>();
  overlay.content_ = node.AddChild("Content").Stretch();
  stack.emplace_back(overlay);
  // Each Cover is matched by the one Uncover in Close.
  Runtime::Current().Cover();
  return overlay;
}

void Overlay::PopIn() {
  CanvasGroup& group = *node().Get<CanvasGroup>();
  // The tweens below start from the given values and run to the current ones, so alpha has to be 1
  // before the fade is made.
  group.alpha = 1;
  Fade(group, 0, kFadeSeconds).From();
  Scale(content_, 0.92f, 0.25f).From().Ease(Ease::OutBack);
}

std::string Overlay::TopName() {
  // An overlay leaves the stack as soon as it closes, so one that is still fading out is not named
  // here.
  const auto& stack = PerRun<OpenOverlays>().stack;
  return stack.empty() ? "" : stack.back()->node().Name();
}

Node& Overlay::AddPanel(std::string title, Vec2 size) {
  const kit::Panel panel = kit::AddPanel(Content(), {std::move(title)}, {{0, -12}, size});
  BindClose(*panel.close);
  return *panel.root;
}

void Overlay::BindClose(Button& button) {
  button.OnClick("Overlay.Close", [this] { Close(); });
}

void Overlay::BindAccept(Button& button, Action action) {
  button.OnClick("Overlay.Accept", [this, action = std::move(action)] {
    // The action comes first, so that onClosed can already see what it changed.
    if (action) action();
    Close();
  });
}

void Overlay::Close() {
  // The node outlives this call by the length of the fade, so Close may be called again. Only the
  // first call finds the overlay on the stack; later ones stop here and cannot uncover the game
  // twice.
  if (!std::erase(PerRun<OpenOverlays>().stack, Handle<Overlay>(this))) return;
  // What it was still making ready, such as a picture to show, is no longer wanted.
  StopAllRoutines();
  Runtime::Current().Uncover();
  RunOnce(onClosed);

  CanvasGroup& group = *node().Get<CanvasGroup>();
  // Lets touches through to what lies below while the overlay fades.
  group.blocksRaycasts = false;
  Fade(group, 0, kFadeSeconds).OnComplete([this] { node().Destroy(); });
}

// Older overlays are updated first, so one key closes only one.
void Overlay::Update() {
  const auto& stack = PerRun<OpenOverlays>().stack;
  if (closable && !stack.empty() && stack.back().Get() == this && IsBackKeyDown()) Close();
}

void Ask(const Question& question, std::function<void(bool)> onAnswer) {
  Overlay& overlay = Overlay::Open(question.name);
  Node& panel =
      *kit::AddPanel(overlay.Content(), {question.title, false}, {.size = {500, 480}}).root;
  kit::AddIcon(panel, question.icon, {0, 122}, 100);
  kit::AddText(panel, question.text, kit::Wrapped(kit::Ink(27)), {{0, -16}, {420, 156}});

  // Shared by the callbacks, which run after Ask has returned. It turns true only through the
  // accept button of a two-button question, so declining or using the back key reports false.
  const auto accepted = std::make_shared<bool>(false);
  if (onAnswer) overlay.onClosed = [onAnswer, accepted] { onAnswer(*accepted); };
  if (question.decline.empty()) {
    return overlay.BindClose(*kit::AddButton(panel, {question.accept}, {{0, -156}, {230, 84}}));
  }
  overlay.BindClose(*kit::AddButton(panel, {question.decline, {}, kit::Paint::Wood, 28},
                                    {{-110, -156}, {208, 84}}));
  overlay.BindAccept(
      *kit::AddButton(panel, {.text = question.accept, .fontSize = 28}, {{110, -156}, {208, 84}}),
      [accepted] { *accepted = true; });
}

// Across the whole top of the screen, so that it hides the buttons there rather than half of them.
void ShowToast(Sprite icon, std::string text) {
  Node& canvas = AddOverlayCanvas("Toast", kToastOrder);
  Node& card = kit::AddImage(canvas, art::ui::bubble, {{0, 60}, {0, kToastHeight}, anchor::kTop})
                   .node()
                   .SetAnchors(anchor::kTopLeft, anchor::kTopRight)
                   .SetSize({-2 * kToastMargin, kToastHeight});
  kit::AddIcon(card, icon, {kToastIconX, 3}, 60).node().SetAnchor(anchor::kLeft);
  // The text stretches with the card between two margins. On a card 600 wide it is 600 - 142 = 458
  // wide and shifted right by 36, so it runs from 107 to 565, which leaves 35 at the right.
  kit::AddText(card, std::move(text), kit::Wrapped(kit::Ink(23, TextAlign::Left)))
      .node()
      .SetAnchors(anchor::kLeft, anchor::kRight)
      .SetSize({-kToastTextLeft - kToastTextRight, 66})
      .SetAnchoredPosition({(kToastTextLeft - kToastTextRight) / 2, 3});
  // The card slides in, rests and slides out, 3.15 seconds in all, and then the canvas made for it
  // is destroyed.
  Sequence(card)
      .Append(MoveAnchoredY(card, -58, 0.3f).Ease(Ease::OutBack))
      .AppendInterval(kToastSeconds)
      .Append(MoveAnchoredY(card, 60, 0.25f).Ease(Ease::InBack))
      .OnComplete([&canvas] { canvas.Destroy(); });
}

}  // namespace tessory::sdk
