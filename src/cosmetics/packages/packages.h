#pragma once

#include <memory>
#include <string>

#include "screens/game_state.h"

namespace tessory {

class PanelCoin;
class Text;
struct PackagesView;

// The screen "Package": four tabs of looks to unlock and choose. It applies the choices as it
// closes.
class Packages final : public Screen<Packages> {
 public:
  explicit Packages(PackagesView view);
  ~Packages() override;

  // Whether the coins cover the next price of that tab, or of any.
  bool CanBuyAnyThing(int index) const;
  bool AnyThingToBuy() const;

  // ---- For the tabs and their cells.

  void UpdateCoin();
  // The coins fly to the price, unless `skip` is set; then `callback` runs.
  void UseCoin(const Text& txtPrice, Action callback, bool skip = false);
  void OutOfMoney();
  // This screen's own shield, which the unlock button can stand above.
  void EnableShield();
  void DisableShield();
  // That one together with the state machine's.
  void SetShields(bool up);
  void SetActiveButtonClose(bool isActive);
  PanelCoin& GetPanelCoin() const;

  void Awake() override;
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;

  // "Home" or "Play".
  std::string openFrom;
  // The tab to select on the next show; -1 for none.
  int PackageIndex = -1;
  // A key was collected: the next show offers a free block.
  bool willOpenPackageBlock = false;
  bool willUpdateBlocksData = false;
  // Runs in place of the return to the game.
  Action callbackAfterClose;

  Signal<> onShowPanel;
  Signal<> onClosePanel;

 private:
  void PlayAnimIn() override { ShowPanel(); }
  void PlayAnimOut() override { HidePanel(); }
  void InstantEnter() override;

  void ShowPanel();
  // Says whether this visit is for a free key.
  bool ChooseMode();
  void HidePanel();
  void OnHidden();
  void SetUIActiveToggle();
  void OnToggleGroupChanged(bool isOn);
  void OnButtonCloseClicked();
  void CheckWhenClose();

  std::unique_ptr<PackagesView> view_;
  // As of the last close.
  int usingItemInPackageThemes_ = 0;
};

void AddPackages(Node& scene);

}  // namespace tessory
