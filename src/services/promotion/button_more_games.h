#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/per_run.h"

namespace tessory {

class Button;
class Text;
class WWWGifImage;
class WWWImage;

// A button that shows another game's picture and opens its store page. It does not work until the
// screen that shows it says so.
class ButtonMoreGames : public Component {
 public:
  struct Readiness {
    bool canShowPromo = false;
    bool canShowGifPromo = false;
  };
  static Readiness& Flags() { return PerRun<Readiness>(); }

  ButtonMoreGames(Button& button, WWWImage* image);

  // False when the record cannot be used now.
  virtual bool LoadData(const std::string& record);
  void ShowGame() const;
  void SetButtonInteractable(bool interactable);

 protected:
  // Offers the remote value to LoadData until it is taken. The value lasts as long as the run.
  Routine LoadUntilTaken(const std::string* remoteRecord, float retrySeconds);

  std::string appID_;
  Handle<WWWImage> wwwImage_;

 private:
  Handle<Button> button_;
};

// The picture promotion of the remote value "NewGame".
class ButtonShowNewGame final : public ButtonMoreGames {
 public:
  using ButtonMoreGames::ButtonMoreGames;
  void Awake() override;
};

// The video promotion of the remote value "NewGameGif".
class ButtonShowNewGameGif final : public ButtonMoreGames {
 public:
  ButtonShowNewGameGif(Button& button, WWWGifImage& video, Text& appName);
  void Awake() override;
  bool LoadData(const std::string& record) override;

  const Handle<WWWGifImage> wwwGifImage;

 private:
  Handle<Text> txtAppName_;
};

}  // namespace tessory
