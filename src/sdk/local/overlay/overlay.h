#pragma once

#include <string>
#include <string_view>

#include "engine/kit/kit.h"

namespace tessory::sdk {

// A screen of the system's or of a service's own. It covers and pauses the game until it is closed.
class Overlay final : public Component {
 public:
  // `name` is what tools know it by, such as "alert".
  static Overlay& Open(std::string name);
  // Covers and pauses the game at once, but shows nothing until PopIn: for one that has yet to
  // read what it shows.
  static Overlay& OpenHidden(std::string name);
  // Fades in, and pops its content in.
  void PopIn();
  // Empty when none is open.
  static std::string TopName();

  // Covers the screen, and pops in.
  Node& Content() const { return *content_; }
  // A panel whose cross closes the overlay.
  Node& AddPanel(std::string title, Vec2 size);
  void BindClose(Button& button);
  // Runs the action, then closes.
  void BindAccept(Button& button, Action action = {});
  void Close();

  void Update() override;

  // Runs as it closes, before the game resumes.
  Action onClosed;
  // Whether the back key closes it.
  bool closable = true;

 private:
  Handle<Node> content_;
};

// A question with two answers. `onAnswer` runs once, also when it is dismissed.
struct Question {
  std::string name;
  std::string title;
  Sprite icon;
  std::string text;
  std::string accept;
  // Left empty, there is only one button.
  std::string decline;
};
void Ask(const Question& question, std::function<void(bool accepted)> onAnswer = {});

// A line at the top of the screen that comes and goes without covering the game.
void ShowToast(Sprite icon, std::string text);

// A new node on the overlay stage that is a canvas of that order.
Node& AddOverlayCanvas(std::string name, int order);

}  // namespace tessory::sdk
