// Sound, music, haptics, buttons and the busy overlay.
#include <gmock/gmock.h>

#include "engine/kit/kit.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/constant.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/game_hooks.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/advanced_button.h"
#include "foundation/ui/game_theme.h"
#include "foundation/ui/restore_panel.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Music = BackgroundMusicManager;

// kMiddle falls on the buttons made below and kCorner outside them, so a move between the two
// leaves the button or enters it again.
constexpr PixelPoint kMiddle{270, 480}, kCorner{5, 5};

class FeedbackTest : public EngineTest {
 protected:
  // The initialiser of screen runs before this body, so the node exists when the canvas is added
  // to it. AudioManager is added before Init hands it the list of sounds.
  FeedbackTest() {
    InstallGameTheme();
    kit::AddCanvas(screen, {});
    Root().Add<AudioManager>();
    AudioManager::Init(Constant::SOUNDS);
  }

  // Hands over the sounds played since the last call and clears them, so a later check sees new
  // ones only.
  std::vector<std::string> Heard() { return machine.audio.TakePlayed(); }

  Node& screen = Root().AddChild("Screen");
};

TEST_F(FeedbackTest, EveryListedSoundIsBaked) {
  for (const std::string_view file : Constant::SOUNDS) {
    EXPECT_TRUE(platform::FileExists(platform::AssetPath("Musics/" + std::string(file)))) << file;
  }
}

TEST_F(FeedbackTest, MutingStopsNewEffectsButNotOneAlreadyDue) {
  // Delay 0.5, volume 0.7, rate 2. Muting is looked at when an effect is asked for, so ding still
  // plays later and Pop does not.
  AudioManager::PlayEffect("ding", 0.5f, 0.7f, 2);
  GameData::SetIsMute(true);
  AudioManager::PlayEffect("Pop");
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(0.5f);
  EXPECT_THAT(Heard(), ElementsAre("ding"));
  EXPECT_EQ(machine.audio.Streams().back().volume, 0.7f);
  EXPECT_EQ(machine.audio.Streams().back().rate, 2);
}

TEST_F(FeedbackTest, MusicThatWasFadedOutAlwaysComesBackAudible) {
  Root().Add<Music>();
  RunFrames(1);
  // One wait ends inside the fade and one after it; both ways back must restore full volume from
  // either state.
  for (const float seconds : {0.2f, 1.f}) {
    for (const auto resume : {Music::FadeIn, Music::Play}) {
      Music::FadeOut();
      RunSeconds(seconds);
      EXPECT_EQ(Music::IsPlaying(), seconds < Constant::ANIMATION_DURATION);
      resume();
      RunSeconds(1);
      EXPECT_TRUE(Music::IsPlaying());
      EXPECT_EQ(machine.audio.MusicVolume(), 1);
    }
  }
  // True means the music is off: after this, FadeIn does not bring it back.
  GameData::SetBackgroundMusic(true);
  Music::FadeIn();
  EXPECT_FALSE(Music::IsPlaying());
}

TEST_F(FeedbackTest, AButtonAnswersEachEntryAndReportsEvenWhenDisabled) {
  std::vector<std::string> reported;
  Hooks().buttonPressed = [&](std::string_view name) { reported.emplace_back(name); };
  const kit::PushButton button = kit::AddBareButton(screen, {.size = {200, 100}});
  button->OnClick("Test.Press", [] {});

  Touch(Input::PointerDown, kMiddle);
  // Leaving and coming back while held counts as a second entry, with its own sound and haptic.
  Touch(Input::PointerMove, kCorner);
  Touch(Input::PointerMove, kMiddle);
  RunSeconds(0.1f);
  EXPECT_THAT(Heard(), ElementsAre("button", "button"));
  EXPECT_EQ(machine.system.haptics.size(), 2);
  EXPECT_FLOAT_EQ(button.content->LocalScale().x, 0.92f);

  // Disabled while still held: the release and a later tap are both reported, without a sound, and
  // the content grows back from 0.92 to 1.
  button->SetInteractable(false);
  Touch(Input::PointerUp, kMiddle);
  Tap(kMiddle);
  RunSeconds(0.1f);
  EXPECT_EQ(button.content->LocalScale().x, 1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(reported, ElementsAre("Test.Press", "Test.Press"));
}

TEST_F(FeedbackTest, AKeyLikeButtonGoesDownAndHonoursTheVibrationSwitch) {
  GameData::SetIsVibrate(false);
  Node& node = kit::AddBox(screen, "Key", {.size = {200, 100}});
  Node& visual = kit::AddTouchArea(node).node();
  node.Add<Button>();
  node.Add<CustomAdvancedButton>(visual);
  Touch(Input::PointerDown, kMiddle);
  // The press moves the visual down by 22 at once, with no frame run in between.
  EXPECT_EQ(visual.AnchoredPosition().y, -22);
  Touch(Input::PointerUp, kMiddle);
  EXPECT_EQ(visual.AnchoredPosition().y, 0);
  EXPECT_THAT(Heard(), ElementsAre("ui_decline"));
  EXPECT_THAT(machine.system.haptics, IsEmpty());
}

TEST_F(FeedbackTest, TheBusyOverlayTimesOut) {
  AddRestorePanel(Root());
  RestorePanel::I().Show("LOADING...");
  // The time limit falls on frame 1750. The overlay stops counting as started there but stays
  // active a little longer, for less than a second.
  RunFrames(1749);
  EXPECT_TRUE(RestorePanel::I().IsStarted());
  RunFrames(1);
  EXPECT_FALSE(RestorePanel::I().IsStarted());
  EXPECT_TRUE(RestorePanel::I().IsActive());
  RunSeconds(1);
  EXPECT_FALSE(RestorePanel::I().IsActive());
}

TEST_F(FeedbackTest, ACoinFlightLandsEveryCoinCountsUpAndCallsBackOnce) {
  AddItemEffectManager(Root());
  Text& counter = kit::AddText(screen, "120", {}, {.at = {0, 400}});
  int calls = 0;
  ItemEffectManager::I().DoAnimItem({.transformTarget = counter.node(),
                                     .numCoin = 5,
                                     .textToIncrease = counter,
                                     .start = 120,
                                     .target = 150,
                                     .callback = [&] { ++calls; }});
  RunSeconds(1.5f);
  EXPECT_EQ(counter.text(), "150");
  EXPECT_EQ(Heard(), std::vector<std::string>(5, "collect_coin"));
  // By 1.5 seconds the five sounds have played and the count stands at 150, but the callback waits
  // longer and has come once by 1.6.
  EXPECT_EQ(calls, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tessory
