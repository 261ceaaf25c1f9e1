/*
 * Drives the settings popup: it shows the player's id, copies it on request and opens the help and
 * privacy pages. Start asks the analytics service for the id, the answer waits in pseudoId_, and
 * OnEnter puts it on the panel through SetId. Both slides end by lowering StateManager's shield
 * and then running the stored callback.
 */
#include "screens/menus/state_setting.h"

#include "foundation/constant.h"
#include "platform/machine.h"
#include "platform/system.h"
#include "screens/menus/menu_views.h"
#include "screens/menus/policy_controller.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_slide.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/support/help_shift_manager.h"

namespace tessory {
namespace {

constexpr std::string_view kIdPlaceholder = "[PLAYER_ID]";
constexpr std::string_view kNoId = "Not Set!";
constexpr std::string_view kTapToCopy = "TAP TO COPY";
constexpr float kCopiedSeconds = 1.5f;

}  // namespace

StateSetting::StateSetting(const SettingView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<SettingView>(view)) {
  view.close->OnClick("StateSetting.OnCloseClicked", [this] { OnCloseClicked(); });
  view.copy->OnClick("StateSetting.OnCopyClicked", [this] { OnCopyClicked(); });
  view.help->OnClick("HelpShiftManager.ShowFAQs", [] { HelpShiftManager::I().ShowFAQs(); });
  view.contact->OnClick("HelpShiftManager.ShowConversation",
                        [] { HelpShiftManager::I().ShowConversation(); });
  view.privacy->OnClick("PolicyController.ShowPolicy", [] { PolicyController::I().ShowPolicy(); });
}

StateSetting::~StateSetting() = default;

void StateSetting::Start() {
  // The answer may come after the screen is gone, so the callback holds a Handle and checks it
  // before writing. An id that arrives while the popup is open shows at the next entry.
  PerRun<sdk::Services>().cloudAnalytics->GetAppInstanceId(
      [self = Handle<StateSetting>(this)](const sdk::Outcome& outcome, const std::string& id) {
        if (self && outcome.IsCompleted()) self->pseudoId_ = id;
      });
}

void StateSetting::OnEnter(bool isAnim) {
  view_->switches.UpdateState();
  GameState::OnEnter(isAnim);
  SetId(pseudoId_);
}

bool StateSetting::AnswersBackKey() const { return PolicyController::I().IsShowing(); }

void StateSetting::OnCloseClicked() { StateManager::I().ExitPopUp(); }

// An empty id gives "User ID: Not Set!" and no copy hint. OnCopyClicked looks for that same text
// to refuse the copy.
void StateSetting::SetId(std::string_view id) {
  std::string line(PLAYER_ID_TEMPLATE_STRING);
  line.replace(line.find(kIdPlaceholder), kIdPlaceholder.size(), id.empty() ? kNoId : id);
  view_->playerId->SetText(line);
  view_->tapToCopy->SetText(id.empty() ? "" : kTapToCopy);
}

void StateSetting::OnCopyClicked() {
  const std::string& line = view_->playerId->text();
  if (line.find(kNoId) != std::string::npos) return;
  CopyToClipboard(line);
  view_->tapToCopy->SetText("COPIED!");
  // Without this, a second tap one second after the first would lose its notice after half a
  // second, when the first timer ends.
  copiedNotice_.Kill();
  copiedNotice_ =
      DelayedCall(*this, kCopiedSeconds, [this] { view_->tapToCopy->SetText(kTapToCopy); });
}

void StateSetting::CopyToClipboard(const std::string& text) { Device().system.SetClipboard(text); }

void StateSetting::PlayAnimIn() {
  panel().SetAnchoredY(Constant::HIDE_YPOSITION3);
  PanelSlide{panel(), view_->overlay}.In().OnComplete([this] {
    StateManager::I().DisableShield();
    CallCallbackAfterIn();
  });
}

void StateSetting::PlayAnimOut() {
  PanelSlide{panel(), view_->overlay}.Out(Constant::HIDE_YPOSITION3).OnComplete([this] {
    StateManager::I().DisableShield();
    CallCallbackAfterOut();
  });
}

}  // namespace tessory
