#pragma once

#include "engine/core/node.h"

namespace tessory {

class Button;
class Image;
class Text;
class Toggle;

// The widgets of one cell. Those that its kind has no use for are empty.
struct CellView {
  Handle<Node> mRootObj;
  Handle<Image> mIcon;
  Handle<Text> mName;
  Handle<Image> mPanelLock, mLockIcon;
  Handle<Button> mButton;
  Handle<Toggle> mToggle;
  Handle<Text> mPrice;
  Handle<Node> mTag;
  Handle<Text> mTxtTip, mTxtComingSoon;
};

inline constexpr float kSlotCoverAlpha = 0.6f;

// Each adds the cell at that place of a page.
CellView BuildThemeCell(Node& page, int place);
CellView BuildEffectCell(Node& page, int place);
CellView BuildBlockCell(Node& page, int place);
CellView BuildCollectionCell(Node& page, int place);

// Makes a card a toggle, which shows a golden rim and a tick while it is on.
Toggle& AddChoiceToggle(Node& card);

}  // namespace tessory
