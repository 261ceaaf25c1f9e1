#include "sdk/local/pages/local_browser.h"

#include <algorithm>

#include "art/ui.h"
#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/stage.h"
#include "engine/tween/tween.h"
#include "platform/system.h"
#include "sdk/local/overlay/overlay.h"
#include "sdk/local/pages/page_view.h"
#include "sdk/web/web.h"

namespace tessory::sdk {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr float kTimeoutSeconds = 10;
constexpr size_t kLargestPage = 256 * 1024;
// Layout recurses, so tags nested without end would overflow the stack.
constexpr int kMostTags = 2000;
// Over the banner, under what takes over the screen.
constexpr int kOrder = 50;
constexpr float kPaperInset = 8;

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string PathOf(std::string_view fileUrl) {
  constexpr std::string_view kSpace = "%20";
  std::string path(fileUrl.substr(kFileScheme.size()));
  for (size_t at = 0; (at = path.find(kSpace, at)) != path.npos;) {
    path.replace(at, kSpace.size(), " ");
  }
  return path;
}

// By value, since the listener may destroy the view that holds it.
void Tell(std::function<void(const std::string&)> listener, const std::string& text) {
  if (listener) listener(text);
}

class LocalWebView final : public WebView, public Object {
 public:
  explicit LocalWebView(Listener listener)
      : listener_(std::move(listener)), root_(AddOverlayCanvas("WebView", kOrder)) {
    frame_ = root_->AddChild("Frame").Stretch().SetClipsChildren(true);
    kit::AddBackdrop(*frame_);
    paper_ = kit::AddPanel(*frame_, {.closable = false}, {}).root;
    FitPaper();
    root_->SetActive(false);
  }
  ~LocalWebView() override {
    if (root_) root_->Destroy();
  }

  void SetMargins(int left, int top, int right, int bottom) override {
    const Vec2 pixels = root_->stage().camera().ScreenPixels();
    frame_->SetAnchors(Vec2(left, bottom) / pixels, Vec2(1, 1) - Vec2(right, top) / pixels);
    FitPaper();
  }

  void SetVisible(bool visible) override { root_->SetActive(visible); }

  void LoadUrl(const std::string& url) override {
    Node& page = NewPage();
    Image& spinner = kit::AddImage(page, art::ui::spinner);
    RotateBy(spinner, -360, 1).Loops(kForever);
    // A request belongs to its page, and so ends with the next request or with the view.
    RunOnMainThread([this, page = Handle<Node>(page), url] {
      if (page) Fetch(url);
      if (page) Tell(listener_.onStarted, url);
    });
  }

  // No script runs here, so only the one question that the game asks is answered.
  void EvaluateScript(const std::string& script) override {
    if (script != kReportUserAgent) return;
    RunOnMainThread([self = Handle<LocalWebView>(this)] {
      if (self) Tell(self->listener_.onMessage, "ua=Tessory/" TESSORY_VERSION);
    });
  }

 private:
  // As wide as the menus at most, so that lines stay short enough to read on a wide display.
  void FitPaper() {
    const float width = std::min(frame_->Size().x, kMenuLayout.x) - 2 * kPaperInset;
    paper_->SetAnchors({0.5f, 0}, {0.5f, 1}).SetSize({width, -2 * kPaperInset});
  }

  Node& NewPage() {
    if (page_) page_->Destroy();
    page_ = paper_->AddChild("Page").Stretch({26, 25}).SetAnchoredY(4);
    return *page_;
  }

  void Fetch(const std::string& url) {
    if (!url.starts_with(kFileScheme)) {
      return WebGet(*page_, {url, kTimeoutSeconds, kLargestPage}, [this, url](const auto& answer) {
        answer.Ok() ? Show(url, answer.body) : Fail(answer.error);
      });
    }
    RunOnMainThread([this, page = page_, url] {
      if (!page) return;
      const std::optional<std::string> html = ReadLocalPage(PathOf(url));
      html ? Show(url, *html) : Fail("cannot read " + url);
    });
  }

  void Show(const std::string& url, const std::string& html) {
    if (std::ranges::count(html, '<') > kMostTags) return Fail("the page is too complex");
    AddPage(NewPage(), html, [this](const std::string& link) { Follow(link); });
    Tell(listener_.onLoaded, url);
  }

  void Fail(const std::string& error) {
    AddMissingPage(NewPage());
    Tell(listener_.onError, error);
  }

  void Follow(const std::string& url) {
    if (IsWebAddress(url)) Device().system.OpenUrl(url);
    RunOnMainThread([self = Handle<LocalWebView>(this), url] {
      if (self) Tell(self->listener_.onStarted, url);
    });
  }

  Listener listener_;
  Handle<Node> root_, frame_, paper_, page_;
};

}  // namespace

std::unique_ptr<WebView> LocalBrowser::CreateView(WebView::Listener listener) {
  return std::make_unique<LocalWebView>(std::move(listener));
}

}  // namespace tessory::sdk
