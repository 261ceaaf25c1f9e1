/*
 * Builds the node tree of the wheel's screen and returns handles to the parts that the screen's
 * logic drives. The sliding panel holds the wheel, gift track, title and buttons, while the
 * dimming, the coin display and the reward point hang on the outer node and do not move with it.
 */
#include "rewards/wheel/spinwheel_view.h"

#include "art/icons.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"
#include "rewards/wheel/spin_wheel.h"
#include "rewards/wheel/wheel_flourishes.h"
#include "rewards/wheel/wheel_rays.h"
#include "screens/widgets/button_disable.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"

namespace tessory {
namespace {

constexpr Vec2 kWheelCenter{0, -62};
constexpr Vec2 kButtonSize{244, 84};
constexpr float kButtonY = -398;

void AddSpinButtons(Node& panel, SpinwheelView& view) {
  view.bottomUI = kit::AddGroup(panel, "BottomUI");
  Node& bottom = view.bottomUI->node();
  view.buttonVideoSpin =
      AddButtonWatchRewardedVideo(bottom, "STOP", {{-130, kButtonY}, kButtonSize});

  view.btnSpinCoin =
      kit::AddButton(bottom, {.paint = kit::Paint::Blue}, {{130, kButtonY}, kButtonSize});
  AddButtonDisable(*view.btnSpinCoin);
  Node& face = *view.btnSpinCoin.content;
  // Copied from the video button's label so that the two buttons match. The alignment changes only
  // after txtStop has its style, so the price alone is set to the left.
  TextStyle style = view.buttonVideoSpin->button().label->style();
  view.txtStop = kit::AddText(face, "STOP", style, {{-54, 0}, {100, 56}});
  style.align = TextAlign::Left;
  view.txtCoinToUse = kit::AddText(face, "", style, {{58, 0}, {104, 56}});
  // Stays hidden until a coin payment moves it over the price.
  view.rtCoin = kit::AddIcon(face, art::icons::coin, {0, 0}, 42).node();
  view.rtCoin->SetActive(false);
}

}  // namespace

SpinwheelView BuildSpinwheelView(Node& node) {
  SpinwheelView view{.frame = BuildScreenFrame(node, sorting::kPanel)};
  view.overlay = kit::AddDim(node, 0);
  Node& panel = *view.frame.panel;
  // The panel starts at its hidden height, where the slide in picks it up.
  panel.SetAnchoredY(Constant::HIDE_YPOSITION).SetAsLastSibling();

  AddWheelRays(panel, kWheelCenter);
  view.spinwheel = BuildSpinWheel(panel, kWheelCenter);
  view.flourishes = WheelFlourishes::AddTo(panel, kWheelCenter);
  view.track = BuildGiftTrack(panel, {10, 250});
  kit::AddTitle(panel, "LUCKY WHEEL", {{0, 406}, {340, 72}});
  view.btnClose = kit::AddIconButton(panel, art::icons::close,
                                     {{-52, -50}, {62, 66}, anchor::kTopRight}, kit::Paint::Red);
  view.closeGroup = view.btnClose->node().Add<CanvasGroup>();
  AddSpinButtons(panel, view);
  // A child of the outer node, so its position does not depend on where the panel is in its slide.
  view.rectCenter = kit::AddBox(node, "Center", {{0, 120}});
  view.panelCoin = AddPanelCoin(node);
  return view;
}

}  // namespace tessory
