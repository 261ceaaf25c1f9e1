/*
 * Turns a promotion record into a picture or video on a button and a link to the store. Awake
 * starts a routine that offers the remote record to LoadData until it is accepted, which sets
 * appID_ and starts the download. When the image has loaded, the action from Announce raises a
 * per-run flag that tells the rest of the game the promotion can be shown. A press uses appID_ to
 * build the store address.
 */
#include "services/promotion/button_more_games.h"

#include "engine/core/device.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "platform/system.h"
#include "services/analytics/game_event_log.h"
#include "services/promotion/www_gif_image.h"
#include "services/promotion/www_image.h"
#include "services/remote/firebase_remote_config_mgr.h"

namespace tessory {
namespace {

constexpr float kPictureRetrySeconds = 2;
constexpr float kVideoRetrySeconds = 20;

// The action keeps a reference to the flag, so the flag must outlive it. The callers pass members
// of Flags(), which last for the run.
Action Announce(bool& isReady) {
  return [&isReady] {
    Log::Warn("<color=green>Hurray! You can show promo</color>");
    isReady = true;
  };
}

}  // namespace

ButtonMoreGames::ButtonMoreGames(Button& button, WWWImage* image)
    : wwwImage_(image), button_(button) {
  button.OnClick("ButtonMoreGames.ShowGame", [this] { ShowGame(); });
  button.SetInteractable(false);
}

bool ButtonMoreGames::LoadData(const std::string& record) {
  const auto promotion = PromotionRecord::ReadPicture(record);
  // Leaves before anything is changed, so a refused record keeps the earlier appID_ and picture.
  if (!promotion || !Device().system.IsNetworkReachable()) return false;
  appID_ = promotion->appID;
  wwwImage_->LoadUrl(*promotion);
  return true;
}

void ButtonMoreGames::ShowGame() const {
  GameEventLog::LogPressButton("newgame_clicked");
  const std::string store = Device().settings.GetString("promotion.storeHost");
  // With no store host in the settings the press is still logged, but nothing opens.
  if (store.empty()) return;
  Device().system.OpenUrl(fmt::format("{}/store/apps/details?id={}", store, appID_));
}

void ButtonMoreGames::SetButtonInteractable(bool interactable) {
  if (button_) button_->SetInteractable(interactable);
}

// Takes a pointer so that each round reads the current text. A copy would offer the same record
// forever and miss a remote value that arrives later.
Routine ButtonMoreGames::LoadUntilTaken(const std::string* remoteRecord, float retrySeconds) {
  while (!LoadData(*remoteRecord)) co_await Seconds(retrySeconds);
}

void ButtonShowNewGame::Awake() {
  // Set before loading starts, so that a quick load cannot finish unannounced.
  wwwImage_->delegateImageLoaded = Announce(Flags().canShowPromo);
  StartRoutine(LoadUntilTaken(&FirebaseRemoteConfigMgr::Values().newGame, kPictureRetrySeconds));
}

// The base gets no picture, which works because LoadData is overridden here and the rest of the
// base never touches wwwImage_.
ButtonShowNewGameGif::ButtonShowNewGameGif(Button& button, WWWGifImage& video, Text& appName)
    : ButtonMoreGames(button, nullptr), wwwGifImage(video), txtAppName_(appName) {}

void ButtonShowNewGameGif::Awake() {
  wwwGifImage->delegateImageLoaded = Announce(Flags().canShowGifPromo);
  StartRoutine(LoadUntilTaken(&FirebaseRemoteConfigMgr::Values().newGameGif, kVideoRetrySeconds));
}

bool ButtonShowNewGameGif::LoadData(const std::string& record) {
  const bool isOnline = Device().system.IsNetworkReachable();
  // Offline, the record kept in Prefs stands in for the remote one, so a video can be offered
  // without a network, unlike a picture.
  const auto promotion = PromotionRecord::ReadVideo(
      isOnline ? record : Prefs().GetString(WWWGifImage::kCachedRecordKey));
  if (!promotion) return false;
  txtAppName_->SetText(promotion->name);
  appID_ = promotion->appID;
  wwwGifImage->LoadUrl(*promotion);
  return true;
}

}  // namespace tessory
