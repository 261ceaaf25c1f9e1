#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/game_state.h"

namespace tessory {

struct SettingView;

// The popup "Setting": the switches, help, the privacy page and the player's id.
class StateSetting final : public Screen<StateSetting> {
 public:
  static constexpr std::string_view PLAYER_ID_TEMPLATE_STRING = "User ID: [PLAYER_ID]";

  explicit StateSetting(const SettingView& view);
  ~StateSetting() override;

  void Start() override;
  void OnEnter(bool isAnim) override;
  // Only while the privacy page is open, which the key closes. Otherwise it is Home's.
  bool AnswersBackKey() const override;
  void OnCloseClicked();
  void OnCopyClicked();
  void SetId(std::string_view id);
  static void CopyToClipboard(const std::string& text);

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override;

  std::unique_ptr<const SettingView> view_;
  std::string pseudoId_;
  Tween copiedNotice_;
};

}  // namespace tessory
