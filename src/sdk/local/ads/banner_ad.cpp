/*
 * Builds the banner strip and turns it through the tips in kLines. AddBannerAd makes a hidden
 * canvas and puts a BannerAd on its strip; Awake builds an empty line, fills it through ShowNext
 * and starts the timer. The timer and a tap both go on to ShowNext, which moves their shared
 * counter along.
 */
#include "art/icons.h"
#include "engine/tween/tween.h"
#include "sdk/local/ads/ad_screens.h"
#include "sdk/local/overlay/overlay.h"

namespace tessory::sdk {
namespace {

constexpr float kLineSeconds = 12;
constexpr float kFadeSeconds = 0.25f;

struct Line {
  Sprite icon;
  const char* text;
};

constexpr Line kLines[] = {
    {art::icons::star, "Three merges in one turn score a combo"},
    {art::icons::saw, "The saw breaks every joint on the board"},
    {art::icons::clock, "The clock refills the row timer"},
    {art::icons::coin, "Merge a block with a coin to earn it"},
    {art::icons::push_row, "Out of moves? Call the next row early"},
    {art::icons::target, "Daily goals fill three treasure chests"},
    {art::icons::key, "A key on a block unlocks a new look"},
    {art::icons::crown, "Make a 25 to unlock Endless mode"},
};

// A strip with one tip, and the next after a while or a tap.
class BannerAd final : public Component, public PointerListener {
 public:
  explicit BannerAd(Action onClicked) : onClicked_(std::move(onClicked)) {}

  void Awake() override {
    line_ = kit::AddGroup(node(), "Line");
    icon_ = kit::AddIcon(line_->node(), {}, {-244, 0}, 44);
    text_ = kit::AddText(line_->node(), "",
                         {.size = 22, .color = Color::Hex(0xF3DCAE), .align = TextAlign::Left},
                         {{30, 0}, {480, 44}});
    ShowNext();
    // The old line fades out before ShowNext swaps it. A tap swaps at once and leaves this timer
    // running, so a line brought up by a tap at second 10 stays for about 2 seconds.
    CallEvery(kLineSeconds, kLineSeconds,
              [this] { Fade(line_, 0, kFadeSeconds).OnComplete([this] { ShowNext(); }); });
  }

  void OnPointerClick(const Pointer&) override {
    onClicked_();
    ShowNext();
  }

 private:
  void ShowNext() {
    // The remainder wraps the counter: with 8 lines, the ninth call shows the first one again.
    const Line& line = kLines[shown_++ % std::size(kLines)];
    icon_->SetSprite(line.icon);
    text_->SetText(line.text);
    line_->alpha = 0;
    Fade(line_, 1, kFadeSeconds);
  }

  Action onClicked_;
  Handle<CanvasGroup> line_;
  Handle<Image> icon_;
  Handle<Text> text_;
  size_t shown_ = 0;
};

}  // namespace

Node& AddBannerAd(BannerEdge edge, Action onClicked) {
  Node& canvas = AddOverlayCanvas("Banner", 0);
  canvas.SetActive(false);
  const float y = edge == BannerEdge::Top ? 1 : 0;
  Image& strip = kit::AddDim(canvas, 1);
  strip.SetColor(Color::Hex(0x27160B));
  // Both anchors sit on one screen edge, so the strip spans the full width, and the pivot on the
  // same edge keeps it inside the screen.
  strip.node().SetAnchors({0, y}, {1, y}).SetPivot({0.5f, y}).SetSize({0, kit::kBannerHeight});
  strip.node().Add<BannerAd>(std::move(onClicked));
  return canvas;
}

}  // namespace tessory::sdk
