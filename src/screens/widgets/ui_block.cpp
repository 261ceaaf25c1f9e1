/*
 * Paints a block from the current skin in layers: SetText resets picture, text and infinity sign,
 * SetTextOnly picks the skin's values for a number, and SetValue adds the special cases on top. A
 * block can therefore be given a new value at any time.
 */
#include "screens/widgets/ui_block.h"

#include "art/board.h"
#include "cosmetics/looks/block_text.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"

namespace tessory {
namespace {

// As fractions of the block's width.
constexpr float kFontSize = 0.54f;
constexpr float kFaceRise = 0.04f;
// On a block 100 wide, one digit gets size 54 and two digits about 50.1.
constexpr float kTwoDigitFactor = 0.9285f;
constexpr int kFirstStar = 25;

}  // namespace

UIBlock::UIBlock(Image& block, Image& infinity, Text& text)
    : imgBlock_(block), imgInfinity_(infinity), textValue_(text) {}

void UIBlock::SetValue(int value, float fontSize) {
  // Runs first because it hides the infinity sign and shows the text again, undoing what an
  // earlier high value left.
  SetTextOnly(value, fontSize);
  if (value >= Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS) {
    textValue_->SetActive(false);
    imgInfinity_->SetActive(true);
    // The text already has this value's colour, so the sign matches it though the text is hidden.
    imgInfinity_->SetColorWithOutAlpha(textValue_->color());
  }
  if (!CheatManager::Flags().isCheatingStarIsNumber15) return;
  if (!GameData::IsEndless() && value >= kFirstStar) textValue_->SetText("<sprite=0>");
  imgBlock_->SetAlpha(0);
  textValue_->node().SetLocalScale(1.7f);
}

void UIBlock::SetTextOnly(int value, float fontSize) {
  SkinManager& skins = SkinManager::I();
  // Values count from 1 and the skin's entries from 0, so value 1 takes entry 0.
  SetText(skins.GetBlockSprite(value - 1), BlockText(value), skins.GetTextColor(value - 1));
  if (fontSize == 0) fontSize = node().Size().x * kFontSize;
  // The reduction from 10 upwards applies to a size passed by the caller too.
  textValue_->SetFontSize(value < 10 ? fontSize : fontSize * kTwoDigitFactor);
}

void UIBlock::SetText(Sprite sprite, std::string_view text, Color color) {
  imgBlock_->SetSprite(sprite);
  imgInfinity_->SetActive(false);
  textValue_->SetActive(true);
  textValue_->SetText(text);
  textValue_->SetColorWithOutAlpha(color);
}

void UIBlock::DoAnimGrayScale(int startIndex, bool grey) {
  const int index = Constant::START_FROM_INDEX.at(startIndex) - 1;
  SkinManager& skins = SkinManager::I();
  Grey(imgBlock_, grey ? 1 : 0, 0.15f);
  // The text changes colour at once, while the picture takes 0.15 seconds.
  textValue_->SetColorWithOutAlpha(grey ? skins.GetTextGrayScaleColor(index)
                                        : skins.GetTextColor(index));
}

UIBlock& AddUIBlock(Node& parent, Vec2 at, float size) {
  Image& block = kit::AddIcon(parent, art::board::classic[0], at, size);
  // The face sits a little above the centre: 4 units on a block of size 100.
  const Vec2 middle{0, size * kFaceRise};
  Image& infinity = kit::AddIcon(block.node(), art::board::infinity, middle, size * 0.66f);
  infinity.SetActive(false);
  Text& text =
      kit::AddText(block.node(), "", {.size = size * kFontSize}, {middle, Vec2{0.8f, 0.7f} * size});
  return block.node().Add<UIBlock>(block, infinity, text);
}

}  // namespace tessory
