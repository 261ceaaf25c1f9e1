/*
 * Builds the node tree of the continue screen and hands its parts back as handles, without
 * connecting any clicks. BuildContinueView lays out the card, the breaking heart and the buttons
 * for paying or refusing. The methods of ButtonContinue later switch a built button between its
 * video face and its coin face. That choice is stored nowhere but in the active flag of the video
 * icon, which CurrentState reads back.
 */
#include "session/game_over/continue_view.h"

#include "art/fx.h"
#include "art/game_over.h"
#include "art/icons.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/animator.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"
#include "session/game_over/price_text.h"

namespace tessory {
namespace {

constexpr Vec2 kButtonSize{380, 96};
// The coin continue and the button that earns coins share this place. StateContinue shows the
// first only beside a video offer and the second only without one, so they don't overlap.
constexpr Vec2 kSecondButtonAt{0, -212};
constexpr float kHalfTilt = 9;

ButtonContinue AddButtonContinue(Node& card, Vec2 at) {
  ButtonContinue view{kit::AddButton(card, {.text = "PLAY ON", .fontSize = 36}, {at, kButtonSize})};
  view.button.label->node().SetAnchoredX(-62).SetSize({200, 60});
  Node& content = *view.button.content;
  // The icon and the price take the same room to the right of the label; UpdateUIState shows one
  // of them at a time.
  view.iconVideo = kit::AddIcon(content, art::icons::video, {108, 0}, 62);
  view.txtCoinToUse = kit::AddText(content, "", kit::Outlined(38), {{106, 0}, {128, 60}});
  view.button->interactableChanged.Connect(
      *view.iconVideo, [icon = view.iconVideo](bool on) { icon->grey = on ? 0 : 1; });
  return view;
}

ParticleSettings HeartShards() {
  return {.sprites = {art::fx::shard},
          .burst = 22,
          .duration = 0.3f,
          .lifetime = {0.5f, 0.9f},
          .speed = {120, 380},
          .size = {10, 22},
          .angle = {0, 360},
          .spin = {-400, 400},
          .shape = EmitterShape::Box,
          .shapeSize = {10, 120},
          .spread = 200,
          .gravity = 900,
          .palette = {Color::Hex(0xF5455F), Color::Hex(0xFF9AA8), Color::Hex(0xBE1738)},
          .alphaOverLife = {.fall = 0.6f, .end = 0}};
}

// The halves hinge on the heart's tip.
Node& AddHalf(Node& halves, Sprite sprite) {
  return kit::AddImage(halves, sprite, {{0, -86}}).node().SetPivot({0.5f, 0.06f});
}

void AddHeart(Node& card, ContinueView& view) {
  Node& root = kit::AddBox(card, "Heart", {{0, 146}});
  kit::AddGlow(root, {0, 0}, 330, 0.45f).SetColorWithOutAlpha(Color::Hex(0xFF8FA0));
  view.heart = kit::AddImage(root, art::game_over::heart_whole);
  Node& halves = root.AddChild("Halves");
  Node& left = AddHalf(halves, art::game_over::heart_left);
  Node& right = AddHalf(halves, art::game_over::heart_right);
  view.particleHeartExplosion = kit::AddParticles(root, HeartShards());
  view.particleTwinkle = kit::AddParticles(root, kit::Twinkle(260));
  // Holds the twinkle back until the 0.3 second burst of shards is over, as StateContinue starts
  // both together.
  view.particleTwinkle->settings.startDelay = 0.5f;
  view.particleTwinkle->settings.rate = 4;

  view.heartAnim = root.Add<Animator>();
  // Only hides the halves. Whether the heart beneath is whole or empty is chosen by
  // StateContinue::UpdateUIHeart.
  view.heartAnim->Define("whole", [&halves] {
    halves.SetActive(false);
    return Tween();
  });
  // Sets both halves upright first, so that a replay starts closed, then turns them to 9 and -9
  // degrees at the same time. The animator keeps copies of this lambda after the function returns;
  // it refers only to nodes under the heart's root, where the animator sits too.
  const auto open = [&](float seconds) {
    halves.SetActive(true);
    return Sequence(halves)
        .Append(RotateTo(left.SetLocalAngle(0), kHalfTilt, seconds).Ease(Ease::OutElastic))
        .Join(RotateTo(right.SetLocalAngle(0), -kHalfTilt, seconds).Ease(Ease::OutElastic));
  };
  view.heartAnim->Define("break", [open] { return open(0.9f); });
  // Ends in the same pose as "break", but too quickly to be seen moving, for a screen that is
  // shown at once.
  view.heartAnim->Define("broken", [open] { return open(0.01f); });
}

}  // namespace

void ButtonContinue::UpdateUIState(ButtonContinueState state) const {
  const bool isVideo = state == ButtonContinueState::Video;
  iconVideo->SetActive(isVideo);
  txtCoinToUse->SetActive(!isVideo);
  // An unavailable video greys the button afterwards.
  button->SetInteractable(true);
  const kit::Paint paint = isVideo ? kit::Paint::Green : kit::Paint::Blue;
  button.face->SetSprite(kit::FaceOf(paint));
  button.label->SetColor(kit::LabelColorOf(paint));
}

// Relies on UpdateUIState having set the icon's own flag, so no separate field has to be kept in
// step.
ButtonContinueState ButtonContinue::CurrentState() const {
  return iconVideo->node().IsActiveSelf() ? ButtonContinueState::Video : ButtonContinueState::Coin;
}

void ButtonContinue::SetTextCoinToUse(int value) const { txtCoinToUse->SetText(PriceText(value)); }

ContinueView BuildContinueView(Node& screen) {
  ContinueView view{.frame = BuildSlidingFrame(screen, sorting::kScreen)};
  Node& panel = *view.frame.panel;
  Node& card = *kit::AddPanel(panel, {"CONTINUE?", false}, {{0, 40}, {480, 630}}).root;
  AddHeart(card, view);
  kit::AddText(card, "The board is full!", kit::Ink(32), {{0, 22}, {420, 44}});
  kit::AddText(card, "Clear the smallest blocks and keep going", kit::Ink(20),
               {{0, -18}, {380, 30}})
      .SetColor(kit::kSoftInk);

  view.btnContinue = AddButtonContinue(card, {0, -102});
  view.shiny = view.btnContinue.button.face;
  view.btnContinueUseCoin = AddButtonContinue(card, kSecondButtonAt);
  view.btnGetCoin = AddButtonWatchRewardedVideo(card, "+", {kSecondButtonAt, {260, 88}});

  view.noThanks = kit::AddBareButton(panel, {{0, -330}, {260, 70}});
  kit::AddText(*view.noThanks.content, "No thanks", kit::Outlined(34));
  // Lets StateContinue refuse taps on this button alone while the screen comes and goes.
  view.buttonNoThank = view.noThanks->node().Add<CanvasGroup>();
  // Hangs on the screen and not on the panel, since StateContinue fades and scales it by itself.
  view.panelCoin = AddPanelCoin(screen, true);
  return view;
}

}  // namespace tessory
