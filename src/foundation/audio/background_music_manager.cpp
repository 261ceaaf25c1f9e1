/*
 * Runs the one music track through the device and fades it with tweens owned by the manager. Start
 * loads the track; until then Started returns null, and the calls that play, pause or fade do
 * nothing. fadingOut_ lets FadeIn tell music on its way out from music it should leave alone.
 */
#include "foundation/audio/background_music_manager.h"

#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/record/preference_keys.h"
#include "platform/audio.h"

namespace tessory {
namespace {

// Set when the music is off.
constexpr FlagKey PREFS_KEY{"background_music"};
constexpr float defaultVolumn = 1;

platform::Audio& Source() { return Device().audio; }

Tween FadeVolume(Component& owner, float volume) {
  // The old tween must go, or two would write the volume and an old fade-out would still pause the
  // music. The new one starts at the present volume to avoid a jump: a fade-out turned round at
  // 0.4 rises from 0.4 to 1.
  KillTweens(owner);
  return Animate(owner, Source().MusicVolume(), volume, Constant::ANIMATION_DURATION,
                 [](float value) { Source().SetMusicVolume(value); })
      .InGameTime();
}

}  // namespace

void BackgroundMusicManager::Start() {
  // Play does nothing until this is set.
  initializationComplete_ = true;
  Source().LoadMusic("Musics/music.ogg");
  if (GetBackgroundMusic()) Play();
}

void BackgroundMusicManager::OnApplicationPause(bool paused) {
  if (paused) {
    heldByPause_ = IsPlaying();
    Pause();
  } else if (std::exchange(heldByPause_, false)) {
    // Not Play(), which would end a fade and reset the volume.
    Source().PlayMusic();
  }
}

BackgroundMusicManager* BackgroundMusicManager::Started() {
  BackgroundMusicManager* manager = Find();
  return manager && manager->initializationComplete_ ? manager : nullptr;
}

void BackgroundMusicManager::Play() {
  BackgroundMusicManager* manager = Started();
  if (!manager) return;
  // An earlier fade may have left it silent.
  KillTweens(*manager);
  manager->fadingOut_ = false;
  Source().SetMusicVolume(defaultVolumn);
  Source().PlayMusic();
}

void BackgroundMusicManager::Pause() {
  if (IsPlaying()) Source().PauseMusic();
}

bool BackgroundMusicManager::IsPlaying() { return Started() && Source().IsMusicPlaying(); }

void BackgroundMusicManager::FadeIn() {
  BackgroundMusicManager* manager = Started();
  if (!manager) return;
  if (!GetBackgroundMusic()) return Pause();
  if (!std::exchange(manager->fadingOut_, false) && IsPlaying()) return;
  Source().PlayMusic();
  FadeVolume(*manager, defaultVolumn);
}

void BackgroundMusicManager::FadeOut() {
  if (!IsPlaying()) return;
  // Stays set after the pause, until Play or FadeIn clears it.
  I().fadingOut_ = true;
  FadeVolume(I(), 0).OnComplete(Pause);
}

void BackgroundMusicManager::SetBackgroundMusic(bool isMute) { PREFS_KEY.Set(isMute); }
bool BackgroundMusicManager::GetBackgroundMusic() { return !PREFS_KEY.IsSet(); }

}  // namespace tessory
