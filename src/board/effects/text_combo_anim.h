#pragma once

#include <string_view>

#include "foundation/core/polling_pool.h"

namespace tessory {

class Text;

// The text that pops up over the board for a combo. It plays when activated, and deactivates
// itself.
class TextComboAnim final : public Component {
 public:
  explicit TextComboAnim(Text& text);

  void OnEnable() override;
  void SetText(std::string_view text);
  bool IsUsing() const { return node().IsActive(); }

 private:
  Handle<Text> text_;
};

class TextComboPool final : public PollingPool<TextComboAnim> {
 public:
  TextComboPool();

 private:
  bool IsActive(const TextComboAnim& item) const override { return item.IsUsing(); }
};

}  // namespace tessory
