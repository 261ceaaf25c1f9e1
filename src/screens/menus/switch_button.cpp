/*
 * Builds the rows of switches and draws them from the settings in GameData. The base class lays
 * out a row and, through IsOn, picks its icon, track and knob position; the derived classes supply
 * the setting and what a tap does. No row keeps a copy of its setting, so UpdateState must run
 * after a change made elsewhere.
 */
#include "screens/menus/switch_button.h"

#include "art/icons.h"
#include "art/ui.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

constexpr Vec2 kRowSize{392, 74};
// Rows are 74 high, so this pitch leaves a gap of 6.
constexpr float kRowPitch = 80;
constexpr float kKnobTravel = 24;

}  // namespace

void SwitchButton::Awake() {
  const kit::PushButton button = kit::AddBareButton(node(), {.size = kRowSize});
  Node& card = kit::AddImage(*button.content, art::ui::card, {.size = kRowSize}).node();
  icon_ = kit::AddIcon(card, look_.spriteOn, {-150, 2}, 50);
  kit::AddText(card, look_.label, kit::Ink(29, TextAlign::Left), {{-22, 2}, {180, 44}});
  track_ = kit::AddImage(card, art::ui::switch_on, {{132, 2}});
  knob_ = kit::AddImage(track_->node(), art::ui::switch_knob).node();
  button->OnClick(look_.handler, [this] { OnClick(); });
  UpdateState();
}

void SwitchButton::UpdateState() {
  // The handles are empty until Awake has built the row, so an earlier refresh is dropped here;
  // Awake ends with its own.
  if (!knob_) return;
  const bool on = IsOn();
  icon_->SetSprite(on ? look_.spriteOn : look_.spriteOff);
  track_->SetSprite(on ? art::ui::switch_on : art::ui::switch_off);
  // A quick second tap could otherwise leave two tweens pulling the knob to opposite sides.
  KillTweens(knob_);
  MoveAnchoredX(knob_, on ? kKnobTravel : -kKnobTravel, 0.12f).Ease(Ease::OutQuad);
}

SoundButton::SoundButton()
    : SwitchButton({"SoundButton.OnClick", "Sound", art::icons::sound_on, art::icons::sound_off}) {}

bool SoundButton::IsOn() const { return !GameData::GetIsMute(); }

void SoundButton::OnClick() {
  // IsOn is the reverse of the stored mute flag, so passing it unchanged flips the flag: with
  // sound on, mute becomes true.
  GameData::SetIsMute(IsOn());
  AudioManager::PlayEffect("button");
  UpdateState();
}

MusicButton::MusicButton()
    : SwitchButton({"MusicButton.OnClick", "Music", art::icons::music_on, art::icons::music_off}) {}

bool MusicButton::IsOn() const { return GameData::GetBackgroundMusic(); }

void MusicButton::UpdateState() {
  SwitchButton::UpdateState();
  // The music follows the setting even before Awake, when the base call returns early.
  if (!IsOn()) return BackgroundMusicManager::Pause();
  if (resumeMusic) BackgroundMusicManager::Play();
}

void MusicButton::OnClick() {
  const bool mute = IsOn();
  GameData::SetBackgroundMusic(mute);
  if (mute) GameEventLog::TrackMutedMusic();
  UpdateState();
}

VibrateButton::VibrateButton()
    : SwitchButton({"VibrateButton.OnClick", "Vibration", art::icons::vibrate_on,
                    art::icons::vibrate_off}) {}

bool VibrateButton::IsOn() const { return GameData::GetIsVibrate(); }

void VibrateButton::OnClick() {
  GameData::SetIsVibrate(!IsOn());
  UpdateState();
  Utilities::VibrateWeak();
}

void Switches::UpdateState() const {
  sound->UpdateState();
  music->UpdateState();
  vibrate->UpdateState();
}

Switches AddSwitches(Node& parent, float y) {
  return {kit::AddBox(parent, "Sound", {{0, y + kRowPitch}}).Add<SoundButton>(),
          kit::AddBox(parent, "Music", {{0, y}}).Add<MusicButton>(),
          kit::AddBox(parent, "Vibrate", {{0, y - kRowPitch}}).Add<VibrateButton>()};
}

}  // namespace tessory
