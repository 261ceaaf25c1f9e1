#pragma once

#include <array>

#include "engine/core/template.h"
#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class Animator;
class BoosterItem;
class BoosterOverlay;
class ButtonShowNewGameGif;
class UIBlock;

// The kit's widgets are drawn for the menus; this many in-game units make one of theirs.
inline constexpr float kHudPerMenuUnit = kHudLayout.y / kMenuLayout.y;

struct TopBarView {
  enum Rect { kRecords, kScore, kPause, kCoins, kCount };

  // In the order they come and go.
  std::array<Handle<Node>, kCount> rects;
  // Holds the pause button and the coins, which some screens need above themselves.
  Handle<Canvas> raised;

  Handle<Text> txtScore, txtBestScore, txtNumBlock20;
  // Plays "bestscore".
  Handle<Animator> anim;
  Handle<Node> zBlockUI;
  Handle<UIBlock> uiBlockMax;
  Handle<Image> imgCrown;

  kit::PushButton btnMode, btnPause;
  Handle<CanvasGroup> pauseGroup;
  Handle<Canvas> canvasCoin;
  kit::Counter coins;
  // Where the coin text stands beside the plus.
  float coinTextX = 0;
};

struct DialView {
  Handle<CanvasGroup> group;
  Handle<Image> imageProgressbar, imgFreezedProgressbar, imgProgressbarGlow, imageClock;
  Handle<Node> rectNeedle;
  Template burst;
};

struct BottomBarView {
  std::array<Handle<BoosterItem>, 2> boosters;
  std::array<Handle<Node>, 2> rectBoosters;
  Handle<Node> rectButtonPushNewRow;
  kit::PushButton btnPushNewRow;
  // Stops the button while it comes and goes, without greying it.
  Handle<CanvasGroup> pushRowGroup;
  Handle<Button> btnPackage;
  Handle<Node> anchorFreeCoinButton, anchorSpinButton;
};

// A line of text over the board, which takes a tap anywhere.
struct TapPanelView {
  Handle<CanvasGroup> group;
  Handle<Button> button;
  Handle<Text> text;
};

struct TutorialView {
  Handle<Text> txtTutorial;
  Handle<CanvasGroup> canvasGroupButtonSkip;
  kit::PushButton skip;
  // Its text is the question about the goal.
  TapPanelView goalOverlay;
  Handle<Node> zBlock;
  Handle<UIBlock> uiBlockMaxTutorial;
  std::array<Handle<Image>, 2> lights;
};

struct BoosterOverlayView {
  Handle<Canvas> canvas;
  Handle<CanvasGroup> group;
  // While enabled, taps go through to the blocks.
  Handle<Graphic> eventTrigger;
  Handle<BoosterOverlay> overlay;
};

struct GameView {
  ScreenFrame frame;
  Handle<Graphic> panelTouch;
  TopBarView top;
  DialView dial;
  BottomBarView bottom;
  TutorialView tutorial;
  TapPanelView tapToPlay, tapToContinue;
  BoosterOverlayView boosterOverlay;
  Handle<CanvasGroup> canvasGroupNewGameGif;
  Handle<ButtonShowNewGameGif> btnNewGameGif;
  Template exploseConfeti;
};

// A child in which the kit's widgets come out at their usual size.
Node& AddMenuSpace(Node& parent);
// How far a screen taller than 9:16 reaches beyond the layout, above it and below.
float SpareHeight(const Node& panel);

TopBarView BuildTopBar(Node& panel);
DialView BuildDial(Node& panel);
BottomBarView BuildBottomBar(Node& panel);
GameView BuildGameView(Node& screen);

}  // namespace tessory
