/*
 * Adds the developer's tools to a scene, each on a canvas of its own. AddCheatPanel checks the
 * switches and adds the CheatPanel component, which applies them when it starts and may set up a
 * test board with buttons. AddFrameRateOverlay checks nothing itself, so it can also be used
 * without the panel.
 */
#include "app/cheat_panel.h"

#include <fmt/core.h>

#include "art/icons.h"
#include "art/ui.h"
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "cosmetics/looks/background_manager.h"
#include "engine/kit/kit.h"
#include "engine/timing/time.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/sorting_layers.h"
#include "platform/storage/settings.h"

namespace tessory {
namespace {

constexpr float kTestBoardCountdown = 100;
constexpr float kFrameTimeSmoothing = 0.1f;

class CheatPanel final : public Component {
 public:
  void Start() override {
    const CheatFlags& cheats = CheatManager::Flags();
    MainCamera().background =
        cheats.isCheatingScreenColor ? cheats.cheatColor : Constant::NORMAL_COLOR;
    // The picture is hidden when a cheat colour is set, so that the camera's background shows.
    Background().SetActive(!cheats.isCheatingScreenColor);
    CheatManager::ApplyCompliments();
    if (cheats.isCheatingMap) SetUpTestBoard();
  }

 private:
  static Image& Background() { return BackgroundManager::I().Background(); }

  // Turns the picture and the grid's sprites on or off together, going by the picture's own active
  // flag. Hidden sprites get an alpha of 0, and showing them again sets them to white.
  static void ChangeBackground() {
    const bool show = !Background().node().IsActiveSelf();
    DynamicGrid::I().SetSpriteRenderersColor(show ? kWhite : kBlack.WithAlpha(0));
    Background().SetActive(show);
    if (show) Background().SetColor(kWhite);
  }

  void SetUpTestBoard() {
    // Sets the shared constant and the board's current value alike, so the two do not differ.
    Constant::Live().TIME_PUSH_ROW = Board::I().currentTimePushRow = kTestBoardCountdown;
    Background().SetSprite(art::ui::backdrop_wood);

    kit::Box box{{28, 120}, {52, 56}, anchor::kLeft};
    kit::AddIconButton(node(), art::icons::brush, box)
        ->OnClick("CheatManager.ChangeBackground", ChangeBackground);
    for (const int value : Constant::START_FROM_INDEX) {
      // Moves down before each button: from 120 the first lands at 60, the next at 0. With a
      // height of 56 that leaves a gap of 4.
      box.at.y -= 60;
      kit::AddButton(node(), {.text = std::to_string(value), .paint = kit::Paint::Wood}, box)
          ->OnClick("CheatManager.SetStartPoint", [value] { GameData::SetStartPoint(value); });
    }
  }
};

class FrameRateOverlay final : public Component {
 public:
  void Update() override {
    // Moves a tenth of the way to the newest frame time. As it starts from 0, the first figures
    // are too high: with steady frames of 1/60 s it shows 600 fps at first and then settles
    // towards 60.
    frameTime_ = Lerp(frameTime_, Time::Delta(), kFrameTimeSmoothing);
    // The frame time stays 0 until a frame has taken some time, and must not be divided by.
    if (frameTime_ > 0) node().Get<Text>()->SetText(fmt::format("{:.0f} fps", 1 / frameTime_));
  }

 private:
  float frameTime_ = 0;
};

}  // namespace

void AddCheatPanel(Node& scene) {
  if (!CheatManager::Flags().isEnabled) return;
  Node& node = scene.AddChild("CheatManager");
  kit::AddCanvas(node, sorting::kGameScreen + 1);
  node.Add<CheatPanel>();
  if (Device().settings.GetBool("developer.showFrameRate")) AddFrameRateOverlay(scene);
}

void AddFrameRateOverlay(Node& scene) {
  Node& node = scene.AddChild("FrameRate");
  kit::AddCanvas(node, sorting::kLaunchScreen + 1);
  kit::AddText(node, "", kit::Outlined(22, TextAlign::Left),
               {{70, -90}, {120, 28}, anchor::kTopLeft})
      .node()
      .Add<FrameRateOverlay>();
}

}  // namespace tessory
