#pragma once

#include <string_view>

#include "engine/core/node.h"
#include "engine/gfx/sprite.h"

namespace tessory {

class Image;
class Text;

// The picture of one block on a screen, in the look that is in use.
class UIBlock final : public Component {
 public:
  UIBlock(Image& block, Image& infinity, Text& text);

  // A font size of 0 suits the block's size.
  void SetValue(int value, float fontSize = 0);
  // Never shows the infinity sign or the developers' star.
  void SetTextOnly(int value, float fontSize = 0);
  void SetText(Sprite sprite, std::string_view text, Color color);
  // For the start-from screen's block of that index.
  void DoAnimGrayScale(int startIndex, bool grey);

  Image& imgBlock() const { return *imgBlock_; }
  Text& textValue() const { return *textValue_; }

 private:
  Handle<Image> imgBlock_;
  Handle<Image> imgInfinity_;
  Handle<Text> textValue_;
};

UIBlock& AddUIBlock(Node& parent, Vec2 at, float size);

}  // namespace tessory
