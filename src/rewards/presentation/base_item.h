#pragma once

#include <string_view>

#include "engine/gfx/image.h"

namespace tessory {

class Text;

// Anything whose icon the reward screen can fly.
class IBaseItem {
 public:
  virtual Node& GetRectTransformIcon() const { return GetImageIcon().node(); }
  // This and GetTextReward are null for an item without an amount text.
  virtual Node* GetRectTransformTextReward() const { return nullptr; }
  virtual Image& GetImageIcon() const = 0;
  virtual Text* GetTextReward() const { return nullptr; }
  virtual int GetItemType() const { return 0; }
  virtual int GetQuantity() const = 0;
  virtual std::string_view GetName() const = 0;

 protected:
  ~IBaseItem() = default;
};

}  // namespace tessory
