/*
 * Opens and closes a sheet, and works out the coin flight to its counter. Both ways in start from
 * Open, which resets the dim, the counter and the gleam; SlideIn then animates to the state that
 * ShowAtOnce sets directly. Opening lowers the touch shield without raising it, while SlideOut
 * does both. The slide callbacks hold `this`, so a sheet must stay at one address while it moves.
 */
#include "rewards/presentation/reward_sheet.h"

#include "foundation/sorting_layers.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_slide.h"

namespace tessory {
namespace {

constexpr float kHiddenY = 1300;
constexpr float kCounterFade = 0.2f;
constexpr float kCoinScale = 1.1f;

void Open(const RewardSheet& sheet) {
  // A slide still under way would go on moving the panel against the new one.
  PanelSlide{sheet.panelMain, sheet.imgOverlay}.Stop();
  sheet.canvas->SetEnabled(true);
  sheet.imgOverlay->SetAlpha(0);
  sheet.panelCoin->FadePanel(0, 0, false);
  sheet.panelCoin->SetActiveOverrideSorting(false);
  sheet.shinyEffect.Play();
}

}  // namespace

void RewardSheet::SlideIn() const {
  Open(*this);
  PanelSlide{panelMain, imgOverlay}.In().OnComplete([this] {
    panelCoin->FadePanel(1, kCounterFade);
    StateManager::I().DisableShield();
  });
}

void RewardSheet::ShowAtOnce() const {
  Open(*this);
  imgOverlay->SetAlpha(PanelSlide::kDimAlpha);
  panelMain->SetAnchoredY(0);
  panelCoin->FadePanel(1, 0, false);
  StateManager::I().DisableShield();
}

void RewardSheet::SlideOut(float delay, Action onStart, Action onHidden) const {
  const PanelSlide slide{panelMain, imgOverlay, delay};
  slide.Stop();
  // Raised here rather than in the slide's start callback, so that touches are held off during the
  // delay too.
  StateManager::I().EnableShield();
  panelCoin->FadePanel(0, kCounterFade);
  slide.Out(kHiddenY)
      .OnStart(std::move(onStart))
      .OnComplete([this, onHidden = std::move(onHidden)] {
        // `onHidden` comes last, so that a shield or screen it puts up is not undone by this
        // clean-up.
        shinyEffect.Pause();
        canvas->SetEnabled(false);
        StateManager::I().DisableShield();
        onHidden();
      });
}

CoinFlight RewardSheet::FlightOf(int before, int amount, int numCoin) const {
  // Added in 64 bits and capped at the top: 2,147,483,600 coins plus 100 stops at 2,147,483,647
  // instead of overflowing.
  const int after = static_cast<int>(std::min<int64_t>(int64_t{before} + amount, INT32_MAX));
  return {.transformTarget = panelCoin->RtCoin(),
          .startPosition = rectCenter->Position(),
          .numCoin = numCoin,
          .textToIncrease = panelCoin->TxtCoin(),
          .start = before,
          .target = after,
          .coinScale = kCoinScale,
          .randomPosition = true};
}

RewardSheet BuildRewardSheet(Node& node, std::string title, const kit::Box& box) {
  RewardSheet sheet;
  sheet.canvas = kit::AddCanvas(node, sorting::kPanel);
  sheet.canvas->SetEnabled(false);
  sheet.imgOverlay = kit::AddDim(node, 0);
  sheet.panelMain = node.AddChild("Panel").Stretch().SetAnchoredY(kHiddenY);
  sheet.paper = kit::AddPanel(*sheet.panelMain, {std::move(title)}, box);
  sheet.rectCenter = kit::AddBox(node, "Center", {{0, 40}});
  sheet.panelCoin = AddPanelCoin(node);

  // Relies on the title's text lying directly on the ribbon, whose image the gleam crosses.
  Image& ribbon = *sheet.paper.title->node().Parent()->Get<Image>();
  sheet.shinyEffect = Sequence(ribbon)
                          .AppendInterval(0.8f)
                          .Append(Shine(ribbon, 1, 0.8f))
                          .AppendInterval(2.4f)
                          .Loops(kForever)
                          .Pause();
  return sheet;
}

}  // namespace tessory
