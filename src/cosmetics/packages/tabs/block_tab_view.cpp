/*
 * Builds the parts of the block-skin tab that surround its list: the tray of package cards, the
 * preview with its glow and sparkles, the unlock button, the tutorial hand and the points a key
 * flies through. BuildBlockTabView must run first, as AddPackageCards hangs its cards on the tray
 * that the view then holds.
 */
#include "cosmetics/packages/tabs/block_tab_view.h"

#include "art/icons.h"
#include "art/packages.h"
#include "art/ui.h"
#include "cosmetics/packages/cells/cell_view.h"
#include "engine/kit/sparkles.h"
#include "engine/ui/toggle.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"
#include "session/tutorial/hand_tutorial.h"

namespace tessory {
namespace {

constexpr Vec2 kCardSize{142, 112};
constexpr float kCardPitch = 152;
constexpr Vec2 kPreviewAt{-150, -304};
constexpr Vec2 kButtonAt{72, -306};

PackageCard AddCard(Node& tray, float x, const PackageData& package) {
  Node& node = kit::AddImage(tray, art::ui::card, {{x, 0}, kCardSize}).node();
  kit::AddIcon(node, package.cover, {0, 14}, 78);
  kit::AddText(node, package.itemName, kit::Ink(17), {{0, -35}, {124, 0}});

  Image& lock = kit::AddImage(node, art::ui::rounded, {.size = kCardSize});
  lock.SetColor(Color::Hex(0xA8651E, 0.3f));
  kit::AddIcon(lock.node(), art::icons::lock, {40, 6}, 40);
  Image& tickBox =
      kit::AddImage(node, art::ui::marker_off, {{-16, -16}, {34, 34}, anchor::kTopRight});
  return {AddChoiceToggle(node), lock.node(), tickBox.node()};
}

}  // namespace

BlockTabView BuildBlockTabView(Node& tab, Node& list) {
  BlockTabView view;
  view.canvasGroupScrollView = list.Add<CanvasGroup>();
  view.panelToggleSkin = kit::AddImage(tab, TrayOf(-1), {{0, 178}, {480, 140}});

  Image& light = kit::AddIcon(tab, art::packages::light, kPreviewAt, 190);
  view.rtLight = light.node();
  view.uiBlock = AddUIBlock(tab, kPreviewAt, 92);
  ParticleSystem& sparkles = kit::AddParticles(tab, kit::Twinkle(140), kPreviewAt);
  // Because of this flag, switching the node on is what starts the burst; until then it stays off.
  sparkles.settings.playOnActivation = true;
  sparkles.SetActive(false);
  view.sparkles = sparkles.node();

  const kit::PushButton button = kit::AddButton(tab, {"Open"}, {kButtonAt, {280, 92}});
  Canvas& canvas = button->node().Add<Canvas>(sorting::kPanel + 1);
  canvas.overrideSorting = false;
  view.buttonUnlockNewBlock = {button, canvas};

  view.handTutorial = AddHandTutorial(tab, 110);
  view.handTutorial->node().SetAnchoredPosition(kButtonAt + Vec2(84, -4));
  view.handTutorial->node().Add<Canvas>(sorting::kPanel + 2);
  // Set at the button's own position, so that the key takes off from the button.
  view.rtKey = kit::AddBox(tab, "KeyStart", {kButtonAt});
  view.rtMiddlePoint = kit::AddBox(tab, "KeyMiddle", {{-60, -200}});
  return view;
}

void AddPackageCards(BlockTabView& view, const PackagesData& packages) {
  // Centres the row on the tray: three packages start at -(3 - 1) * 152 / 2 = -152 and go on to 0
  // and 152.
  float x = -(packages.Count() - 1) * kCardPitch / 2;
  for (const PackageData& package : packages.packageDatas) {
    view.cards.push_back(AddCard(view.panelToggleSkin->node(), x, package));
    x += kCardPitch;
  }
}

Sprite TrayOf(int package) {
  // The shift by one gives -1 the first sprite and package 0 the second; the remainder wraps round
  // when packages outnumber sprites.
  return art::packages::tray[(package + 1) % std::size(art::packages::tray)];
}

}  // namespace tessory
