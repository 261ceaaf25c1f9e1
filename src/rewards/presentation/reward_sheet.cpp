#include "rewards/presentation/reward_sheet.h"

#include "foundation/constant.h"
#include "foundation/sorting_layers.h"
#include "screens/state_manager.h"

namespace tessory {
namespace {

using Constant::ANIMATION_DURATION;

constexpr float kHiddenY = 1300;
constexpr float kDimAlpha = 0.8f;
constexpr float kCounterFade = 0.2f;
constexpr float kCoinScale = 1.1f;

void StopSliding(const RewardSheet& sheet) {
  KillTweens(sheet.imgOverlay);
  KillTweens(sheet.panelMain);
}

void Open(const RewardSheet& sheet) {
  StopSliding(sheet);
  sheet.canvas->SetEnabled(true);
  sheet.imgOverlay->SetAlpha(0);
  sheet.panelCoin->FadePanel(0, 0, false);
  sheet.panelCoin->SetActiveOverrideSorting(false);
  sheet.shinyEffect.Play();
}

}  // namespace

void RewardSheet::SlideIn() const {
  Open(*this);
  Fade(imgOverlay, kDimAlpha, ANIMATION_DURATION).Ease(Ease::OutBack);
  MoveAnchoredY(panelMain, 0, ANIMATION_DURATION).Ease(Ease::OutBack).OnComplete([this] {
    panelCoin->FadePanel(1, kCounterFade);
    StateManager::I().DisableShield();
  });
}

void RewardSheet::ShowAtOnce() const {
  Open(*this);
  imgOverlay->SetAlpha(kDimAlpha);
  panelMain->SetAnchoredY(0);
  panelCoin->FadePanel(1, 0, false);
  StateManager::I().DisableShield();
}

void RewardSheet::SlideOut(float delay, Action onStart, Action onHidden) const {
  StopSliding(*this);
  StateManager::I().EnableShield();
  panelCoin->FadePanel(0, kCounterFade);
  Fade(imgOverlay, 0, ANIMATION_DURATION).Ease(Ease::InBack).Delay(delay).OnStart(onStart);
  MoveAnchoredY(panelMain, kHiddenY, ANIMATION_DURATION)
      .Ease(Ease::InBack)
      .Delay(delay)
      .OnComplete([this, onHidden = std::move(onHidden)] {
        shinyEffect.Pause();
        canvas->SetEnabled(false);
        StateManager::I().DisableShield();
        onHidden();
      });
}

CoinFlight RewardSheet::FlightOf(int before, int amount, int numCoin) const {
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
