/*
 * Builds the screen on which the player picks the first number, and restyles its parts afterwards.
 * BuildStartFromView stacks three choices at the centre of one well, and ShowChoices spreads out
 * those in use. SetUpUi then gives the play button its look for a free, a video or a coin start.
 */
#include "session/game_over/start_from_view.h"

#include "art/board.h"
#include "art/icons.h"
#include "art/ui.h"
#include "foundation/record/game_data.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"
#include "session/game_manager.h"
#include "session/game_over/price_text.h"
#include "session/game_over/start_from_rules.h"

namespace tessory {
namespace {

// The choices share the layout's width, less this.
constexpr float list3spacing = -129.15f;
// A larger cut than for three, as half of the width would otherwise set two choices much further
// apart.
constexpr float list2spacing = -226.5f;
constexpr float kBlockSize = 108;
constexpr Color kWell = Color::Hex(0x3E2616);

}  // namespace

void ButtonStartFrom::SetUpUi(ButtonStartFromState state, int index) const {
  const bool isVideo = state == ButtonStartFromState::Video;
  const bool isCoin = state == ButtonStartFromState::Coin;
  const kit::Paint paint = isCoin ? kit::Paint::Blue : kit::Paint::Green;
  button.face->SetSprite(kit::FaceOf(paint));
  button.icon->SetActive(!isCoin);
  button.icon->SetSprite(isVideo ? art::icons::video : art::icons::play);
  button.label->SetText(isVideo ? Constant::STRING_WATCH : Constant::STRING_PLAY);
  button.label->SetColor(kit::LabelColorOf(paint));
  // Moves left to leave room for the price, or a little right to make room for the icon.
  button.label->node().SetAnchoredX(isCoin ? -66 : 30);

  txtCoin->SetActive(isCoin);
  // Filled in for each state, even for index 0, where StartPrice returns the second point's price.
  // Only the coin state shows it.
  txtCoin->SetText(PriceText(StartPrice(index, GameManager::I().currentMode)));
  const int videos = GameData::GetNumVideoToWatch();
  // The badge is for the third point, and a single video needs no number.
  numVideoToWatch.root->SetActive(isVideo && index == 2 && videos > 1);
  numVideoToWatch.text->SetNumber(videos);
}

void StartFromView::ShowChoices(int count) const {
  // Expects a count from 1 to 3, as it divides by it.
  const float pitch = (kMenuLayout.x + (count == 2 ? list2spacing : list3spacing)) / count;
  for (int i = 0; i < std::ssize(choices); ++i) {
    choices[i].button->SetActive(i < count);
    // Centres the row: three choices stand at -pitch, 0 and pitch, two at half a pitch to either
    // side.
    choices[i].button->node().SetAnchoredX(pitch * (i - (count - 1) / 2.f));
  }
}

StartFromView BuildStartFromView(Node& screen) {
  StartFromView view{.frame = BuildSlidingFrame(screen, sorting::kScreen)};
  Node& card = *kit::AddPanel(*view.frame.panel, {"START FROM", false}, {{0, 20}, {540, 500}}).root;
  kit::AddText(card, "Choose your first number", kit::Ink(28), {{0, 152}, {460, 40}});

  Image& well = kit::AddImage(card, art::ui::rounded, {{0, 24}, {468, 180}});
  well.SetColor(kWell);
  for (StartFromView::Choice& choice : view.choices) {
    choice.button = kit::AddBareButton(well.node(), {.size = {140, 160}});
    choice.block = AddUIBlock(*choice.button.content, {0, 0}, kBlockSize);
  }
  view.imgDashedLine = kit::AddIcon(well.node(), art::board::guide_square, {0, 0}, 142);
  view.imgDashedLine->SetAlpha(0);

  ButtonStartFrom& play = view.btnStartFrom;
  play.button = kit::AddButton(card, {"PLAY", art::icons::play}, {{0, -146}, {330, 100}});
  play.txtCoin = kit::AddText(*play.button.content, "", kit::Outlined(40), {{72, 0}, {130, 60}});
  // Hangs on the icon, so it disappears with it in the coin state.
  play.numVideoToWatch = kit::AddBadge(play.button.icon->node());
  return view;
}

}  // namespace tessory
