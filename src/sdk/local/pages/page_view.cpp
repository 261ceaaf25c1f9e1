/*
 * Builds the nodes that show a page inside a box. AddPage parses the HTML on another thread, and
 * in the next frame lays it out and adds a scroll area with nodes for the fills, pictures, texts
 * and links. ReadLocalPage gets HTML from the disk, and AddMissingPage fills the box with a notice
 * instead.
 */
#include "sdk/local/pages/page_view.h"

#include <future>
#include <memory>

#include "art/icons.h"
#include "art/ui.h"
#include "engine/core/device.h"
#include "engine/kit/kit.h"
#include "platform/storage/files.h"
#include "sdk/local/local_support.h"
#include "sdk/local/pages/page_layout.h"
#include "sdk/local/scroll_area.h"

namespace tessory::sdk {
namespace {

constexpr float kRoundedSpriteRadius = 18;
// A line of text is a small target for a finger.
constexpr Vec2 kLinkReach{16, 20};

// Page coordinates run down and node positions up, so y changes sign. A rect from (10, 20) to
// (110, 60) gets its centre at (60, -40) from the top left corner; with kLinkReach its size grows
// from 100 by 40 to 116 by 60.
kit::Box BoxOf(const Rect& rect, Vec2 extra = {0, 0}) {
  return {rect.Center() * Vec2(1, -1), rect.Size() + extra, anchor::kTopLeft};
}

void AddFill(Node& content, const PageLayout::Fill& fill) {
  const bool rounded = fill.radius > 0;
  Image& image =
      kit::AddImage(content, rounded ? art::ui::rounded : art::ui::white, BoxOf(fill.rect));
  image.SetColor(fill.color);
  // A radius of 9 scales the sprite's corners by 9 / 18 = 0.5.
  if (rounded) image.sliceScale = fill.radius / kRoundedSpriteRadius;
}

void AddRun(Node& content, const PageLayout::Run& run) {
  const TextStyle style{
      .size = run.size, .color = run.color, .align = TextAlign::Left, .shrinkToFit = false};
  kit::AddText(content, run.text, style, BoxOf(run.rect));
}

void AddLayout(Node& box, const PageLayout& page, const LinkHandler& onLink) {
  ScrollView& scroll = AddScrollArea(box);
  scroll.SetContentLength(page.height);
  Node& content = scroll.Content();
  for (const auto& fill : page.fills) {
    if (!fill.rect.IsEmpty()) AddFill(content, fill);
  }
  for (const auto& picture : page.pictures) {
    if (!picture.rect.IsEmpty()) kit::AddImage(content, picture.sprite, BoxOf(picture.rect));
  }
  for (const auto& run : page.runs) AddRun(content, run);
  for (const auto& link : page.links) {
    kit::AddBareButton(content, BoxOf(link.rect, kLinkReach))
        ->OnClick("Page.OpenLink", [onLink, url = link.url] { onLink(url); });
  }
}

}  // namespace

std::optional<std::string> ReadLocalPage(const std::string& path) {
  constexpr std::string_view kPlaceholder = "{support.email}";
  std::optional<std::string> html = platform::ReadFile(path);
  if (!html) return html;
  const std::string address = SupportEmail();
  // Goes on behind the inserted address, so that the text just put in is not searched again.
  for (size_t at = 0; (at = html->find(kPlaceholder, at)) != html->npos; at += address.size()) {
    html->replace(at, kPlaceholder.size(), address);
  }
  return html;
}

void AddPage(Node& box, const std::string& html, const LinkHandler& onLink) {
  // Reading takes over a millisecond, so it runs aside while the page opens. The next frame waits
  // for it if it must, which keeps the page's frame the same in every run.
  const auto page = std::make_shared<ParsedPage>(box.Size().x);
  // The callback keeps a copy, because the last future of a std::async task waits for the task
  // when released. Without that copy AddPage itself would block until the reading ended.
  const std::shared_future<void> reading =
      std::async(std::launch::async, [page, html] { page->Read(html); }).share();
  box.Add<Component>().CallAfter(0, [&box, page, reading, onLink] {
    // LayOut needs the finished document. This also rethrows whatever Read threw.
    reading.get();
    AddLayout(box, page->LayOut(), onLink);
  });
}

void AddMissingPage(Node& box) {
  kit::AddIcon(box, art::icons::alert, {0, 90}, 110);
  kit::AddText(box, "This page could not be loaded.", kit::Ink(28), {{0, -10}, {440, 40}});
  kit::AddText(box, "Please try again later.", {.size = 22, .color = kit::kSoftInk}, {{0, -52}});
}

}  // namespace tessory::sdk
