/*
 * Runs the cosmetics screen: it slides the panel in and out, switches between the tabs and leads
 * back to the home screen or the game. ShowPanel asks ChooseMode whether this is an ordinary visit
 * or a free block unlock, and sets up the block page for it before the slide starts. HidePanel
 * passes on what changed during the visit, while OnHidden does the work that waits until the panel
 * is gone. Shields go up before each slide and come down once it ends. The theme in use is
 * remembered from one close to the next.
 */
#include "cosmetics/packages/packages.h"

#include "board/board.h"
#include "cosmetics/looks/skin_manager.h"
#include "cosmetics/packages/button_package.h"
#include "cosmetics/packages/packages_view.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/presentation/effect_use_coin.h"
#include "screens/canvas_fake_background.h"
#include "screens/shop/shop_visit.h"
#include "screens/shop/state_shop.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_coin.h"
#include "screens/widgets/panel_slide.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

using PackageConstant::kTabCount;

constexpr float kCoinFadeTime = 0.2f;
constexpr float kInactiveCloseAlpha = 0.4f;
// Added to each position from the table, so {-3, 347} becomes {-3, 325}.
constexpr Vec2 kBadgeDrop{0, -22};
constexpr float kBlockListWidth = 2330;

}  // namespace

Packages::Packages(PackagesView view)
    : SceneSingleton(view.frame), view_(std::make_unique<PackagesView>(std::move(view))) {}

Packages::~Packages() = default;

void Packages::Awake() {
  GameState::Awake();
  // HidePanel passes this value on at the first close; later closes use the one that OnHidden
  // stores.
  usingItemInPackageThemes_ = PageViewThemeMgr::I().UsingItem();
  view_->buttonClose->OnClick("Packages.OnButtonCloseClicked", [this] { OnButtonCloseClicked(); });
  for (const Handle<Toggle>& toggle : view_->toggles) {
    toggle->OnChange("Packages.OnToggleGroupChanged",
                     [this](bool isOn) { OnToggleGroupChanged(isOn); });
  }
}

void Packages::OnEnter(bool isAnim) {
  GameData::SetDidOpenPackages();
  canPlaySound = false;
  CanvasFakeBackground::I().SetActiveCanvas(true, false);
  // A slide from an earlier enter or exit may still be running and would go on moving the panel or
  // fading the overlay.
  KillTweens(panel());
  KillTweens(view_->imgOverlay);
  GameState::OnEnter(isAnim);
}

void Packages::OnExit(bool isAnim) {
  CanvasFakeBackground::I().SetActiveCanvas(false, false);
  GameState::OnExit(isAnim);
}

// Sets the end state of the slide directly: overlay dimmed, panel at its resting place, shield
// down. With no slide to wait for, it also calls the after-in callback itself.
void Packages::InstantEnter() {
  UpdateCoin();
  DisableShield();
  view_->imgOverlay->SetAlpha(PanelSlide::kDimAlpha);
  PageViewBlockMgr::I().PlayAnimationLightBlocks();
  panel().SetAnchoredPosition({0, 0});
  GetPanelCoin().FadePanel(1, kCoinFadeTime, false);
  CallCallbackAfterIn();
}

void Packages::ShowPanel() {
  GameData::SetDidShowButtonPackage();
  // Cleared for each visit, so that HidePanel refreshes the block colors only if the flag was
  // raised since.
  willUpdateBlocksData = false;
  SetUIActiveToggle();
  onShowPanel.Emit();
  UpdateCoin();
  canvas().SetEnabled(true);
  GameEventLog::TrackShowPackage();

  // The mode must be known before the block page and the close button are set up, and choosing it
  // may also switch the tab.
  const bool isFree = ChooseMode();
  PageViewBlockMgr& blocks = PageViewBlockMgr::I();
  blocks.unlockFree = isFree;
  blocks.SetActiveUIForUnlockFree(isFree);
  SetActiveButtonClose(!isFree);
  GetPanelCoin().SetActiveOverrideSorting(false);
  StateManager::I().EnableShield();
  blocks.PlayAnimationLightBlocks();

  // The mode is captured by value because ChooseMode has already cleared the request by the time
  // the slide ends.
  PanelSlide{panel(), view_->imgOverlay}.In().OnComplete([this, isFree] {
    PageViewBlockMgr::I().SetContentWidth(kBlockListWidth);
    GetPanelCoin().FadePanel(1, kCoinFadeTime);
    StateManager::I().DisableShield();
    CallCallbackAfterIn();
    if (isFree) PageViewBlockMgr::I().ShowHand();
  });
}

bool Packages::ChooseMode() {
  if (!willOpenPackageBlock) {
    if (PackageIndex >= 0 && PackageIndex < kTabCount) {
      // The request is used up as it is read: an index of 2 opens that tab once, and the -1 left
      // behind lets the next visit keep whichever tab is on.
      view_->toggles[std::exchange(PackageIndex, -1)]->SetOn(true);
    }
    return false;
  }
  const bool isFree = !PageViewBlockMgr::I().IsUnlockedAllItem();
  // willOpenPackageBlock is still set at this point, which keeps OnToggleGroupChanged from playing
  // the button sound for a switch the player did not make. It is cleared only afterwards.
  if (isFree) view_->toggles[PackageConstant::kBlocksTab]->SetOn(true);
  // With every number unlocked the key has nothing to open.
  if (!isFree) Board::I().SpendKey();
  willOpenPackageBlock = false;
  return isFree;
}

void Packages::HidePanel() {
  PageViewThemeMgr::I().CheckToUpdateTheme(usingItemInPackageThemes_);
  onClosePanel.Emit();
  // Done once on closing, however many changes raised the flag during the visit.
  if (willUpdateBlocksData) SkinManager::I().UpdateBlockColorDatas();
  StateManager::I().UpdateTheme();
  GetPanelCoin().FadePanel(0, kCoinFadeTime);
  // An instant switch lowers the state machine's shield at once; this screen's own stays up.
  SetShields(true);

  if (GameManager::I().state() == State::Playing) {
    StateManager::I().GetStateGame().UpdateUIButtonBottom();
    ButtonPackage::I().SetScale(1);
  }
  PanelSlide{panel(), view_->imgOverlay}.Out(PackagesView::kHiddenY).OnComplete([this] {
    OnHidden();
  });
}

void Packages::OnHidden() {
  PageViewBlockMgr::I().StopAnimationLightBlocks();
  SetShields(false);
  CallCallbackAfterOut();
  // The page moves back to the selected item after the slide, when the panel is already out of
  // view, and the result is the theme that the next close starts from.
  usingItemInPackageThemes_ = PageViewThemeMgr::I().GoToPageHasSelectedItem();
  // On the way to the shop, the request waits for the real close.
  if (!willDisableCanvas) DailyGoals::ShowPanelIfRequested();
  canvas().SetEnabled(false);
}

void Packages::SetUIActiveToggle() {
  // Stops at the first toggle that is on; if none is, the last tab counts as selected.
  int selected = 0;
  while (selected + 1 < kTabCount && !view_->toggles[selected]->IsOn()) ++selected;
  // Recorded before the loop, which reads the same record to decide on the badges.
  PackagePrefsData::SetClickedTab(selected);

  for (int index = 0; index < kTabCount; ++index) {
    PageViewMgr& page = *view_->pages[index];
    const TabView& tab = page.View();
    const bool isSelected = index == selected;
    // Pages that are not selected are made transparent and let touches through, so they do not
    // cover the selected one.
    tab.canvasGroup->alpha = isSelected ? 1 : 0;
    tab.canvasGroup->blocksRaycasts = isSelected;

    // Titles shift with the selection: the title of tab 0 sits at -158.2 while it is selected and
    // at -165.1 while another tab is.
    const float x = PackageConstant::TEXT_TITLE_POSITION[selected][index];
    page.UpdateTextTitle(isSelected);
    PlaceTab(*view_->toggles[index], *tab.txtTitle, x, isSelected);

    // A tab has news until it is first opened, and after that while the coins suffice and
    // something in it is still locked.
    const bool hasNews =
        !PackagePrefsData::IsClickedTab(index) || (CanBuyAnyThing(index) && !page.IsUnlockedAll());
    tab.exclamationPoint->SetActive(!isSelected && hasNews);
    tab.exclamationPoint->SetAnchoredPosition(
        PackageConstant::EXCLAMATION_POINT_POSITION[selected][index] + kBadgeDrop);
  }
}

void Packages::OnToggleGroupChanged(bool isOn) {
  // Only the toggle that comes on does the work; the one going off needs no second update or
  // sound.
  if (!isOn) return;
  if (!willOpenPackageBlock) AudioManager::PlayEffect("button");
  SetUIActiveToggle();
}

bool Packages::CanBuyAnyThing(int index) const {
  const PageViewMgr& page = *view_->pages[index];
  // Three started packages give index 2, and none gives 0, so the price is taken from the first
  // package then. This relies on packages being started in order.
  const int lastStarted = std::max(page.packagesData.GetNumOfUnlocked() - 1, 0);
  return GameData::GetCoin() >= page.PriceOf(page.packagesData.packageDatas[lastStarted]);
}

bool Packages::AnyThingToBuy() const {
  for (int index = 0; index < kTabCount; ++index) {
    if (CanBuyAnyThing(index)) return true;
  }
  return false;
}

// Opened from the game, the screen closes through CheckWhenClose; opened from home, it announces
// the new state and then loads it. Any other origin leaves the button without effect.
void Packages::OnButtonCloseClicked() {
  if (openFrom == "Play") return CheckWhenClose();
  if (openFrom != "Home") return;
  PostEvent(EventID::OnStateChanged, State::Home);
  StateManager::I().LoadNextStateInstant("Home");
}

void Packages::CheckWhenClose() {
  // Calling a copy lets the action assign callbackAfterClose while it runs.
  if (const Action instead = callbackAfterClose) {
    instead();
    SetCallback([this] { callbackAfterClose = nullptr; }, true);
  } else {
    PostEvent(EventID::OnAnimBoosterIn, 0.f);
    StateManager::I().LoadNextStateInstant("Game");
    // A screen that took the game during the slide, such as a booster's tip, keeps it.
    SetCallback(
        [closedIn = GameManager::I().state()] {
          GameManager& session = GameManager::I();
          if (session.state() == closedIn) session.SetState(State::Playing);
        },
        true);
  }
  // Sent on both paths, so that listeners get the balance left after the visit.
  PostEvent(EventID::OnCoinValueChanged, GameData::GetCoin());
}

void Packages::OutOfMoney() {
  // Raised before the shop opens, because OnHidden reads it to tell this exit from a real close.
  willDisableCanvas = true;
  StateShop::I().OnSetActiveSound(false);
  OpenShop("home");
}

void Packages::UpdateCoin() { GetPanelCoin().UpdateText(); }

// With skip set, the callback runs at once and no coin flies; otherwise it is handed to the
// animation.
void Packages::UseCoin(const Text& txtPrice, Action callback, bool skip) {
  if (skip) return callback();
  // A price begins with its coin.
  EffectUseCoin::I().PlayAnimationUseCoin(GetPanelCoin().RtCoin().Position(),
                                          txtPrice.CharacterPosition(0), nullptr,
                                          std::move(callback));
}

void Packages::EnableShield() { view_->panelShield->raycastTarget = true; }
void Packages::DisableShield() { view_->panelShield->raycastTarget = false; }

// Handles the shields of this screen and of the state machine together. Lowering them also
// restores the close button, which a free unlock had dimmed; raising them leaves the button as it
// is.
void Packages::SetShields(bool up) {
  if (up) {
    EnableShield();
    return StateManager::I().EnableShield();
  }
  DisableShield();
  StateManager::I().DisableShield();
  SetActiveButtonClose(true);
}

void Packages::SetActiveButtonClose(bool isActive) {
  view_->buttonCloseGroup->alpha = isActive ? 1 : kInactiveCloseAlpha;
}

PanelCoin& Packages::GetPanelCoin() const { return *view_->panelCoin; }

void AddPackages(Node& scene) {
  Node& node = scene.AddChild("Package");
  node.Add<Packages>(BuildPackagesView(node));
}

}  // namespace tessory
