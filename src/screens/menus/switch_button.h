#pragma once

#include "engine/kit/kit.h"

namespace tessory {

// A row with an icon, a name and a switch, which shows and flips one stored setting.
class SwitchButton : public Component {
 public:
  struct Look {
    const char* handler;
    const char* label;
    Sprite spriteOn, spriteOff;
  };

  void Awake() override;
  virtual void UpdateState();

 protected:
  explicit SwitchButton(const Look& look) : look_(look) {}
  virtual bool IsOn() const = 0;
  virtual void OnClick() = 0;

 private:
  Look look_;
  Handle<Image> icon_, track_;
  Handle<Node> knob_;
};

class SoundButton final : public SwitchButton {
 public:
  SoundButton();

 private:
  bool IsOn() const override;
  void OnClick() override;
};

class MusicButton final : public SwitchButton {
 public:
  MusicButton();
  // Also pauses or plays the music.
  void UpdateState() override;

  bool resumeMusic = true;

 private:
  bool IsOn() const override;
  void OnClick() override;
};

class VibrateButton final : public SwitchButton {
 public:
  VibrateButton();
  void OnClick() override;

 private:
  bool IsOn() const override;
};

// The three switches, one under the other.
struct Switches {
  void UpdateState() const;

  Handle<SoundButton> sound;
  Handle<MusicButton> music;
  Handle<VibrateButton> vibrate;
};

// `y` is that of the middle row.
Switches AddSwitches(Node& parent, float y);

}  // namespace tessory
