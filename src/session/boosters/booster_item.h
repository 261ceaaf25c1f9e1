#pragma once

#include "engine/core/component.h"
#include "foundation/game_types.h"
#include "foundation/record/save_load_item_data.h"

namespace tessory {

class Canvas;
class CanvasGroup;
class CustomBaseButton;
class Image;
class Text;

// The item that holds a booster's stock.
ItemPrefsEntry StockOf(BoosterType type);

// A button of the booster bar. A tap asks the game screen to use the booster or, with none in
// stock, opens the shop.
class BoosterItem final : public Component {
 public:
  struct View {
    Handle<CustomBaseButton> button;
    Handle<CanvasGroup> group;
    Handle<Canvas> canvas;
    Handle<Image> imgIcon, imgCoin, imgLock;
    Handle<Text> txtPrice;
  };

  BoosterItem(BoosterType type, View view) : boosterType_(type), view_(std::move(view)) {}
  void Awake() override;

  BoosterType Type() const { return boosterType_; }
  void SetIsUnlocked(bool unlocked);
  void SetActiveState(bool isActive);
  void UpdateActiveState();
  // Whether a tap would be answered with more than the decline.
  bool AcceptsTap() const;

  // Prices do not rise with use: the count stays 0, and setting it only refreshes the label.
  int UseCount() const { return 0; }
  void SetUseCount(int) { RefreshUseCount(); }
  void IncreaseUseCount() { RefreshUseCount(); }
  void ResetUseCount() { RefreshUseCount(); }
  void RefreshUseCount();
  int GetCurrentPrice() const;
  int GetPreviousPrice() const { return GetCurrentPrice(); }

  // Pays for one use: true when it took coins, false when it took one from the stock.
  bool SubtractCoin();
  void OnBoosterClicked();

  void SetUIFreeBooster();
  void SetInitScale(float scale);
  // Lifts the button above a tip's overlay.
  void SetEnableOverrideSorting(bool isLifted);
  Image& ImgIcon() const { return *view_.imgIcon; }
  Image& ImgCoin() const { return *view_.imgCoin; }
  Image& ImgLock() const { return *view_.imgLock; }

  bool isUnlocked = false;
  bool interactable = true;

 private:
  int Stock() const;
  bool HasNothingToCut() const;
  void ShowLabel(std::string_view text, bool withCoin);

  BoosterType boosterType_;
  View view_;
};

// Fills `place`, which is in the units of the in-game bars.
BoosterItem& BuildBoosterItem(Node& place, BoosterType type);

}  // namespace tessory
