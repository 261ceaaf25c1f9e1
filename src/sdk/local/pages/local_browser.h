#pragma once

#include "sdk/web/web_view.h"

namespace tessory::sdk {

// Shows plain pages in the game's own look. A tapped web link opens in the player's browser.
class LocalBrowser final : public Browser {
 public:
  std::unique_ptr<WebView> CreateView(WebView::Listener listener) override;
};

}  // namespace tessory::sdk
