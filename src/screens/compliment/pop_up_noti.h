#pragma once

#include <memory>
#include <string_view>

#include "screens/game_state.h"

namespace tessory {

struct NotiView;

// The popup "PopupNoti": one message about Endless mode. What its close does depends on which.
class PopUpNoti final : public Screen<PopUpNoti> {
 public:
  explicit PopUpNoti(const NotiView& view);
  ~PopUpNoti() override;

  // Posts the message and opens the popup.
  static void Show(std::string_view message);

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override { OnCloseClicked(); }
  bool AnswersBackKey() const override { return true; }
  void UpdateTextNoti(std::string_view message);
  void OnCloseClicked();

  // One-shot. At the close of the "unlocked" and the "first time" message.
  Action callbackAfterPopupNoti;
  // One-shot. After that, for the "unlocked" message only.
  Action callbackAfterClosePopUpNoti;

 private:
  void RegisterEvent() override;
  void PlayAnimIn() override;
  void PlayAnimOut() override;
  void OnClosed();

  std::unique_ptr<const NotiView> view_;
};

}  // namespace tessory
