#pragma once

#include <memory>
#include <string>

#include "foundation/core/singleton.h"
#include "screens/menus/menu_views.h"

namespace tessory {

namespace sdk {
class WebView;
}

// Shows the privacy page in a web view, and turns its support link into a prepared mail.
class PolicyController final : public SceneSingleton<PolicyController> {
 public:
  explicit PolicyController(const PolicyView& view);
  ~PolicyController() override;

  void ShowPolicy();
  void HidePolicy();
  bool IsShowing() const { return webView_ != nullptr; }
  void LateUpdate() override;
  static void SendEmail();
  // From screen pixels to the canvas's units.
  static float ConvertScreenToGameWorld(float value);

  // A web address, or the name of one of the pages that ship with the game.
  std::string Url;

 private:
  void CreateWebView();
  std::string CopyLocalPage() const;

  PolicyView view_;
  std::unique_ptr<sdk::WebView> webView_;
};

}  // namespace tessory
