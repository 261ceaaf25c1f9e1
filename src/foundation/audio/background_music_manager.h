#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

// The music loop, with its switch and the fades that screens ask for. Nothing plays before its
// start.
class BackgroundMusicManager final : public SceneSingleton<BackgroundMusicManager> {
 public:
  static void Play();
  static void Pause();
  static bool IsPlaying();
  static void FadeIn();
  static void FadeOut();

  // Only stores the switch; the caller starts or pauses the music.
  static void SetBackgroundMusic(bool isMute);
  // True when the music is on.
  static bool GetBackgroundMusic();

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  static BackgroundMusicManager* Started();

  bool initializationComplete_ = false;
  bool fadingOut_ = false;
  bool heldByPause_ = false;
};

}  // namespace tessory
