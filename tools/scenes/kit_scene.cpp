// The widget kit, rich text, particles and eases on one screen.
#include "art/board.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

// Three samples of text: a heading, an outlined line with a sprite and a superscript, and a
// wrapped paragraph whose tags change colour and size midway.
void AddTexts(Node& panel) {
  kit::AddText(panel, "Combo 3", kit::Heading(46), {{-110, 318}, {220, 60}});
  kit::AddText(panel, "<sprite index=1> 240<sup>x2</sup>", kit::Outlined(36),
               {{115, 318}, {200, 60}});
  kit::AddText(panel,
               "Text <color=#C11200>wraps</color>, changes its <size=135%>size</size> and shrinks "
               "until it fits its box.",
               kit::Wrapped(kit::Ink(26)), {{0, 245}, {440, 72}});
}

// The confetti is held by reference in the click handler, so it must live as long as the button
// does. BuildKitScene puts it on the same screen.
void AddButtons(Node& panel, ParticleSystem& confetti) {
  const kit::PushButton party =
      kit::AddButton(panel, {"CONFETTI", art::icons::star}, {{-105, 155}, {250, 80}});
  const kit::PushButton other = kit::AddButton(
      panel, {"WATCH", art::icons::video, kit::Paint::Blue}, {{130, 155}, {200, 80}});
  party->OnClick("Kit.Confetti", [&confetti, other] {
    confetti.Play();
    // Flips the second button on each click, which shows its enabled and disabled looks in turn.
    other->SetInteractable(!other->interactable());
  });

  float x = -190;
  for (const Sprite icon : {art::icons::gift, art::icons::cup, art::icons::wheel}) {
    kit::AddBadge(kit::AddIconButton(panel, icon, {{x, 62}, {80, 84}})->node());
    // The icons stand at -190, -98 and -6, which leaves the right half of the row to the two
    // buttons below.
    x += 92;
  }
  kit::AddButton(panel, {.text = "GO", .paint = kit::Paint::Gold}, {{92, 62}, {92, 64}});
  kit::AddButton(panel, {.text = "NO", .paint = kit::Paint::Red}, {{188, 62}, {84, 64}});
}

// The blocks start together, cover the same way from -30 to 140 and take the same 1.4 seconds, so
// what differs between the rows is the ease alone.
void AddEases(Node& panel) {
  constexpr std::pair<const char*, Ease> kShown[] = {{"Linear", Ease::Linear},
                                                     {"InOutQuad", Ease::InOutQuad},
                                                     {"OutBack", Ease::OutBack},
                                                     {"OutElastic", Ease::OutElastic},
                                                     {"OutBounce", Ease::OutBounce}};
  Node& card = kit::AddImage(panel, art::ui::card, {{0, -215}, {460, 310}}).node();
  for (size_t i = 0; i < std::size(kShown); ++i) {
    // Five rows run from 114 down to -110. A sixth would land at -166, past the card's lower edge
    // at -155.
    const float y = 114 - 56.f * i;
    kit::AddText(card, kShown[i].first, kit::Ink(21, TextAlign::Left), {{-140, y}, {140, 40}});
    // Takes sprites 1, 3, 5, 7 and 9, so the classic set needs at least ten.
    Image& block = kit::AddIcon(card, art::board::classic[1 + 2 * i], {-30, y}, 48);
    MoveAnchoredX(block, 140, 1.4f).Ease(kShown[i].second).Loops(kForever);
  }
}

}  // namespace

void BuildKitScene(Node& scene) {
  Node& screen = scene.AddChild("Kit");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);
  kit::AddCounter(screen, art::icons::coin, {{125, -46}, {160, 44}, anchor::kTopLeft}, true)
      .text->SetNumber(240);

  const kit::Panel panel = kit::AddPanel(screen, {"WIDGET KIT"}, {{0, -60}, {540, 840}});
  AddTexts(*panel.root);
  AddEases(*panel.root);
  const kit::Bar bar = kit::AddBar(*panel.root, {{0, -18}, {440, 32}});
  bar.text->SetText("30/50");
  // The bar does not work this out from its text. 30 of 50 is 0.6, and the two must be changed
  // together.
  bar.fill->fillAmount = 0.6f;
  kit::AddParticles(screen, kit::Twinkle(300), {0, 350}).Play();
  // Unlike the twinkle above, the confetti is not started here. It waits for the button.
  AddButtons(*panel.root, kit::AddParticles(screen, kit::Confetti(), {0, 100}));
}

}  // namespace tessory
