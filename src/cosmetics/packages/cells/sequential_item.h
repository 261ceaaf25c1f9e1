#pragma once

#include "cosmetics/packages/cells/base_page_item.h"

namespace tessory {

class SequentialTab;

// The cell of a theme or an effect. Only the next item in the row is on offer.
class SequentialItem : public BasePageItem {
 public:
  SequentialItem(CellView view, SequentialTab& tab);

  void SetUpUi(const PackageData& skinData) override;
  void InitListeners() override;

 protected:
  virtual void OnPageItemToggleClick(bool isOn);

 private:
  // The prefix of its handlers' names.
  virtual std::string Kind() const = 0;
  virtual void TrackPurchase() const = 0;

  void OnPageItemButtonClick();
  void BuyWithCoins();
  void CountVideo();
  Routine Celebrate();
  Routine PlayAnimationUnlock();

  Handle<SequentialTab> tab_;
};

class ThemeItem final : public SequentialItem {
 public:
  using SequentialItem::SequentialItem;

  // A press may choose the theme, whose background then shows at once: it is read as the finger
  // comes down.
  void Update() override;

 private:
  std::string Kind() const override { return "ThemeItem"; }
  void TrackPurchase() const override;
};

class EffectItem final : public SequentialItem {
 public:
  using SequentialItem::SequentialItem;

  void SetUpUi(const PackageData& skinData) override;

 private:
  std::string Kind() const override { return "EffectItem"; }
  void TrackPurchase() const override;
  void OnPageItemToggleClick(bool isOn) override;
};

}  // namespace tessory
