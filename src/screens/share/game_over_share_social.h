#pragma once

#include "engine/core/template.h"
#include "platform/image/bitmap.h"
#include "screens/share/share_card_view.h"

namespace tessory {

// The picture of a finished game. Each SetText lays it out, saves it and opens the share sheet; the
// card goes back to its pool when the player returns, or leaves before the picture is saved.
class GameOverShareSocial final : public Component {
 public:
  static Template MakeTemplate();
  explicit GameOverShareSocial(ShareCardView view) : view_(std::move(view)) {}

  void SetBlock(int value);
  void SetText(int64_t score, int numBlockMax, int highestNumber);
  void SetText(std::string_view time, std::string_view bestTime, std::string_view worldRecord);
  void SetText2(std::string_view count, std::string_view bestCount, std::string_view worldRecord);
  void SetText(std::string_view text);

  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShareRecords(const ShareCardView::Records& records, std::array<std::string_view, 3> values);
  Routine CaptureAndShare(Handle<Node> layout);
  platform::Bitmap Capture();
  void HoldEndScreen();
  void LetGoOfEndScreen();

  ShareCardView view_;
  // The picture is being made; the sheet or the alert is not up yet.
  bool isSaving_ = false;
};

}  // namespace tessory
