#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tessory::sdk {

// A page shown over the game, which goes on running and keeps the margins. Hidden at first.
class WebView {
 public:
  // Any may be left empty. None runs after the view is destroyed.
  struct Listener {
    std::function<void(const std::string& message)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void(const std::string& url)> onLoaded;
    // Also for a tapped link that is not a page, such as a mail address.
    std::function<void(const std::string& url)> onStarted;
  };

  // Makes the page send its user agent as a message.
  static constexpr char kReportUserAgent[] = "host.call('ua=' + navigator.userAgent)";

  virtual ~WebView() = default;
  // In screen pixels.
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void SetVisible(bool visible) = 0;
  // An http, https or file address. If it cannot be loaded, the view tells the player so.
  virtual void LoadUrl(const std::string& url) = 0;
  virtual void EvaluateScript(const std::string& script) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual std::unique_ptr<WebView> CreateView(WebView::Listener listener) = 0;
};

}  // namespace tessory::sdk
