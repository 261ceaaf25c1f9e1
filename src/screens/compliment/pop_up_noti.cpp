/*
 * Shows a notice whose text also decides what happens on closing. Show sends the text by event and
 * asks for the popup; UpdateTextNoti lays it out, with the goal block in its gap if it is the
 * locked message. OnCloseClicked leaves the popup, and OnClosed then compares the text again to
 * choose the follow-up.
 */
#include "screens/compliment/pop_up_noti.h"

#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/compliment/notice_views.h"
#include "screens/return_to_game.h"
#include "screens/state_manager.h"
#include "screens/widgets/ui_block.h"

namespace tessory {
namespace {

constexpr float kOverlayAlpha = 0.7451f;
constexpr float kBlockFontSize = 52.55f;
// The space before the gap is as wide as this, and none follows it.
constexpr float kGapNudge = 5;

}  // namespace

PopUpNoti::PopUpNoti(const NotiView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<NotiView>(view)) {
  view.close->OnClick("PopUpNoti.OnCloseClicked", [this] { OnCloseClicked(); });
}

PopUpNoti::~PopUpNoti() = default;

void PopUpNoti::Show(std::string_view message) {
  // The text is posted before the popup loads, so RegisterEvent must have run by then for the
  // message to arrive.
  PostEvent(EventID::OnUpdateTextNoti, message);
  StateManager::I().LoadPopup("PopupNoti");
}

void PopUpNoti::RegisterEvent() {
  RegisterListener(*this, EventID::OnUpdateTextNoti,
                   [this](std::string_view message) { UpdateTextNoti(message); });
}

void PopUpNoti::UpdateTextNoti(std::string_view message) {
  const bool locked = message == Constant::STR_GET_25_TO_UNLOCK;
  view_->message->SetStyle(NoticeMessageStyle(locked));
  view_->message->SetText(message);
  view_->goal->SetActive(locked);
  view_->lock->SetActive(locked);
  if (!locked) return;
  // Style and text must be set by now, as the tab's position depends on both. The locked message
  // has to contain a tab for find to give a valid index.
  Node& goal = view_->goal->SetPosition(view_->message->CharacterPosition(message.find('\t')));
  goal.SetAnchoredX(goal.AnchoredPosition().x - kGapNudge);
}

void PopUpNoti::OnEnter(bool isAnim) {
  canPlaySound = false;
  view_->block->SetTextOnly(Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS, kBlockFontSize);
  canvas().SetEnabled(true);
  GameData::Flags().canUseBackButton = true;
  GameState::OnEnter(isAnim);
}

void PopUpNoti::OnExit(bool isAnim) {
  GameData::Flags().canUseBackButton = false;
  GameState::OnExit(isAnim);
}

void PopUpNoti::PlayAnimIn() {
  Fade(view_->overlay, kOverlayAlpha, Constant::ANIMATION_DURATION).Ease(Ease::OutBack);
  SlideIn([] { StateManager::I().DisableShield(); });
}

void PopUpNoti::PlayAnimOut() {
  Fade(view_->overlay, 0, Constant::ANIMATION_DURATION).Ease(Ease::InBack);
  SlideOut([] { StateManager::I().DisableShield(); });
}

void PopUpNoti::OnCloseClicked() {
  callbackAfterOut = [this] { OnClosed(); };
  StateManager::I().ExitPopUp();
}

void PopUpNoti::OnClosed() {
  const std::string& message = view_->message->text();
  // Only the unlocked message leads back to the game, after both callbacks. The first-opening one
  // runs a single callback, and others, such as the locked one, just hide the canvas.
  if (message == Constant::STR_ENDLESS_UNLOCKED) {
    ReturnToGame();
    RunOnce(callbackAfterPopupNoti);
    RunOnce(callbackAfterClosePopUpNoti);
    StateManager::I().LoadNextState("Game");
  } else if (message == Constant::STR_ENDLESS_FIRST_TIME_OPEN) {
    RunOnce(callbackAfterPopupNoti);
  }
  canvas().SetEnabled(false);
}

}  // namespace tessory
