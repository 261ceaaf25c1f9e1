/*
 * Turns HTML into a PageLayout by way of litehtml. ParsedPage::Read applies the built-in style and
 * parses the text, and litehtml asks the Recorder for fonts and text widths. LayOut then renders
 * and draws the document, and the Recorder's draw callbacks append fills, pictures and text runs
 * to its page instead of painting. Links are read from the laid-out elements at the end, and the
 * page is moved out to the caller, which leaves the Recorder's own page spent.
 */
#include "sdk/local/pages/page_layout.h"

#include <litehtml/litehtml.h>

#include "art/ui.h"
#include "engine/core/per_run.h"
#include "engine/gfx/sprite_library.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace tessory::sdk {
namespace {

namespace lh = litehtml;

constexpr int kBodyFontSize = 20;
constexpr int kLargestFontSize = 96;
constexpr float kLineHeight = 1.3f;
constexpr std::string_view kSpriteScheme = "sprite:";

// Links are blocks so that each has one rectangle to tap.
constexpr char kDefaultStyle[] = R"(
  html, body, div, p, h1, h2, h3, h4, ul, ol, hr, section, article, header, footer, main, nav,
  blockquote, pre { display: block }
  head, script, style, title, meta, link { display: none }
  body { margin: 8px 12px 20px; color: #563D2B }
  p, ul, ol { margin: 10px 0 }
  h1 { font-size: 36px; margin: 12px 0 }
  h2, h3, h4 { font-size: 25px; margin: 20px 0 8px; color: #B8382B }
  b, strong { color: #B8570F }
  ul, ol { padding-left: 26px; list-style-type: disc }
  li { display: list-item; margin: 6px 0 }
  a, img, br { display: inline-block }
  a { color: #1670B8 }
  table { display: table; border-collapse: separate; border-spacing: 0 }
  tbody { display: table-row-group }
  tr { display: table-row }
  td, th { display: table-cell; vertical-align: middle })";

Rect ToRect(const lh::position& at) {
  return {Vec2(at.left(), at.top()), Vec2(at.right(), at.bottom())};
}

Color ToColor(lh::web_color color) {
  return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

// Cuts "sprite:icons/coin" down to "icons/coin" and looks that up. An address without the scheme
// gives nothing, so get_image_size reports it as zero by zero and draw_background adds no picture.
std::optional<Sprite> FindSprite(std::string_view address) {
  if (!address.starts_with(kSpriteScheme)) return std::nullopt;
  return PerRun<SpriteLibrary>().Find(address.substr(kSpriteScheme.size()));
}

// Measures for litehtml and notes down what it draws. A font's handle is its size.
class Recorder final : public lh::document_container {
 public:
  explicit Recorder(int width) : width_(width) {}

  // What has been drawn so far.
  PageLayout& Page() { return page_; }
  int Width() const { return width_; }

  // The clamped size is returned as the handle, so text_width and draw_text get it back without a
  // table of fonts, and delete_font has nothing to release. Family, weight and style are ignored.
  lh::uint_ptr create_font(const char*, int size, int, lh::font_style, unsigned,
                           lh::font_metrics* metrics) override {
    size = std::clamp(size, 1, kLargestFontSize);
    metrics->height = std::lround(size * kLineHeight);
    // Puts the capitals in the middle of the line. At size 20 the line is 26 high; were the
    // capitals 0.7 em tall, the ascent would be (26 + 14) / 2 = 20 and the descent 6, with 6 units
    // free above the capitals and 6 below.
    metrics->ascent = std::lround((metrics->height + size * font_.CapHeight()) / 2);
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = size / 2;
    return size;
  }

  int text_width(const char* text, lh::uint_ptr size) override {
    float ems = 0;
    for (std::string_view rest = text; !rest.empty();) {
      ems += font_.Advance(font_.Find(TakeCharacter(rest)));
    }
    // Rounded once for the whole text, so that the error does not grow with the number of
    // characters.
    return std::lround(ems * size);
  }

  // litehtml draws a line in pieces. Joining neighbours into the latest run keeps the number of
  // text nodes down, since AddRun makes one for each run.
  void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr size, lh::web_color color,
                 const lh::position& at) override {
    PageLayout::Run word{ToRect(at), text, static_cast<float>(size), ToColor(color)};
    if (page_.runs.empty() || !Continues(page_.runs.back(), word)) {
      return page_.runs.push_back(std::move(word));
    }
    page_.runs.back().text += word.text;
    page_.runs.back().rect.max = word.rect.max;
  }

  void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
    const Rect dot = Rect::Around(ToRect(marker.pos).Center(), {14, 14});
    page_.pictures.push_back({dot, art::ui::dot_on});
  }

  void get_image_size(const char* address, const char*, lh::size& size) override {
    const std::optional<Sprite> sprite = FindSprite(address);
    const Vec2 units = sprite ? PerRun<SpriteLibrary>().Size(*sprite) : Vec2(0, 0);
    size.width = units.x;
    size.height = units.y;
  }

  // The page itself always lies on the game's paper, and a picture fills its element.
  void draw_background(lh::uint_ptr, const lh::background_paint& paint) override {
    if (paint.is_root) return;
    const Rect rect = ToRect(paint.clip_box);
    if (paint.color.alpha > 0) {
      const float radius = paint.border_radius.top_left_x;
      page_.fills.push_back({rect, ToColor(paint.color), radius});
    }
    if (const auto sprite = FindSprite(paint.image)) page_.pictures.push_back({rect, *sprite});
  }

  void get_client_rect(lh::position& client) const override { client = {0, 0, width_, width_}; }
  void get_media_features(lh::media_features& media) const override {
    media.type = lh::media_type_screen;
    media.width = media.height = media.device_width = media.device_height = width_;
  }
  // 12 points give 16 pixels. The integer division rounds down, so 10 points give 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return kBodyFontSize; }
  const char* get_default_font_name() const override { return "game"; }

  // What a plain page of text does without.
  void delete_font(lh::uint_ptr) override {}
  void load_image(const char*, const char*, bool) override {}
  void draw_borders(lh::uint_ptr, const lh::borders&, const lh::position&, bool) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const lh::document::ptr&, const lh::element::ptr&) override {}
  void on_anchor_click(const char*, const lh::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, lh::text_transform) override {}
  void import_css(std::string&, const std::string&, std::string&) override {}
  void set_clip(const lh::position&, const lh::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  lh::element::ptr create_element(const char*, const lh::string_map&,
                                  const lh::document::ptr&) override {
    return nullptr;
  }

 private:
  // A word continues the run if it starts exactly at its top right corner. After a run from (12,
  // 8) to (60, 34), a word at (60, 8) joins it, while one on the next line or in another colour
  // starts a new run.
  static bool Continues(const PageLayout::Run& run, const PageLayout::Run& word) {
    return run.size == word.size && run.color == word.color &&
           Vec2(run.rect.max.x, run.rect.min.y) == word.rect.min;
  }

  PageLayout page_;
  int width_;
  const Font& font_ = PerRun<Font>();
};

}  // namespace

// The document points at its container and its context, so all three live together.
class ParsedPage::Reading {
 public:
  explicit Reading(int width) : recorder(width) {}

  // Members are destroyed from the last to the first, so the document goes while the recorder and
  // the context that it points at still exist. Keep it last.
  Recorder recorder;
  lh::context context;
  lh::document::ptr document;
};

ParsedPage::ParsedPage(int width) : reading_(std::make_unique<Reading>(width)) {}

ParsedPage::~ParsedPage() = default;

void ParsedPage::Read(const std::string& html) {
  // The style has to come first, because creating the document already applies it.
  reading_->context.load_master_stylesheet(kDefaultStyle);
  reading_->document =
      lh::document::createFromUTF8(html.c_str(), &reading_->recorder, &reading_->context);
}

PageLayout ParsedPage::LayOut() {
  const lh::document::ptr& document = reading_->document;
  PageLayout& page = reading_->recorder.Page();
  if (!document || !document->root()) return std::move(page);

  const int width = reading_->recorder.Width();
  document->render(width);
  page.height = document->height();
  // litehtml skips elements outside the clip, so it spans the full height to record also what the
  // player has yet to scroll to. The height is known only after render.
  const lh::position whole{0, 0, width, document->height()};
  document->draw(0, 0, 0, &whole);
  for (const lh::element::ptr& link : document->root()->select_all("a[href]")) {
    page.links.push_back({ToRect(link->get_placement()), link->get_attr("href", "")});
  }
  return std::move(page);
}

}  // namespace tessory::sdk
