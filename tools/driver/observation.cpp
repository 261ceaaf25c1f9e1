/*
 * Turns the running game into plain data that tools can compare and print. Glance fills the cheap
 * part from the state manager, the session and the board; Observe starts from that and adds the
 * buttons and the visible texts by walking the display lists. Whatever does not exist yet leaves
 * its field at the default.
 */
#include "driver/observation.h"

#include <algorithm>

#include "board/board.h"
#include "board/dynamic_grid.h"
#include "engine/core/runtime.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "foundation/record/game_data.h"
#include "screens/state_manager.h"
#include "sdk/local/overlay/overlay.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

// Alpha runs from 0 to 1. Below the first bound a text counts as unseen; above the second a cover
// counts as opaque, which leaves room for rounding.
constexpr float kFaint = 0.02f;
constexpr float kSolid = 0.98f;

float AlphaOf(const DisplayList::Item& item) {
  return item.graphic->Alpha() * item.placement.tint.a;
}

// Compares diagonals, not areas, after cutting the image to the view. An image as wide as the view
// but half as high fails: on a 3 by 4 view the diagonals are 3.6 and 5.
bool HidesAll(const DisplayList::Item& item, const Rect& view) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  const Rect shown = item.placement.toWorld.Bounds(item.placement.rect).Intersection(view);
  return image && image->cover && AlphaOf(item) > kSolid &&
         Length(shown.Size()) > Length(view.Size()) * kSolid;
}

bool IsInView(const DisplayList::Item& item) {
  const Placement& place = item.placement;
  // A transform without an inverse, such as one scaled to zero, puts nothing on the screen. Only
  // the centre is tested against the clip, so a text cut at its edge still counts.
  return AlphaOf(item) > kFaint && place.toWorld.Inverse() &&
         place.clip.Contains(place.toWorld.Apply(place.rect.Center()));
}

void AddTexts(Stage& stage, std::vector<std::string>& texts) {
  DisplayList list;
  list.Build(stage.Root(), stage.camera().View());
  for (const DisplayList::Item& item : list.Items()) {
    // Items come in drawing order, so a full cover drops the texts gathered so far. As both stages
    // add to one list, a cover in the overlay also drops the game's texts.
    if (HidesAll(item, stage.camera().View())) texts.clear();
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (text && IsInView(item) && !text->PlainText().empty()) texts.push_back(text->PlainText());
  }
}

void AddScreens(const StateManager& screens, Observation& seen) {
  seen.screen = screens.CurrentStateName();
  for (const auto& popup : screens.ShowingPopups()) seen.popups.push_back(popup->Name());
  seen.shield = screens.IsHoldingInput();
}

void AddBoardState(const Board& board, Observation& seen) {
  const Layout layout = board.CurrentLayout();
  for (Cell cell : kCellsFromTop) seen.board[cell.row][cell.col] = layout.values[cell];
  for (const auto& [first, second] : layout.links) {
    seen.connectors.push_back({first.row, first.col, second.row, second.col});
  }
  seen.still = board.IsStill();
  seen.countdown = board.timeCounter;
  seen.cells = {PixelOf(kCellsFromTop.front()), PixelOf(kCellsFromTop.back())};
}

}  // namespace

bool Observation::HasButton(std::string_view name) const {
  return std::ranges::count(buttons, name, &PointerRouter::Tappable::name) > 0;
}

bool Observation::Shows(std::string_view text) const {
  return std::ranges::any_of(
      texts, [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Observation Glance() {
  Observation seen;
  seen.overlay = sdk::Overlay::TopName();
  seen.coins = GameData::GetCoin();
  const StateManager* screens = StateManager::Find();
  // The screen then keeps its default, "Launch", which callers can wait on to see the launch end.
  if (!screens || !screens->IsActiveAndEnabled()) return seen;
  AddScreens(*screens, seen);
  if (const GameManager* session = GameManager::Find()) {
    seen.session = NameOf(session->state());
    seen.score = session->score;
  }
  // With no board the cells stay zero and still stays true, so check the screen before trusting
  // either.
  if (const Board* board = Board::Find()) AddBoardState(*board, seen);
  return seen;
}

Observation Observe() {
  Observation seen = Glance();
  Runtime& runtime = Runtime::Current();
  seen.buttons = runtime.pointer().Tappables();
  AddTexts(runtime.Game(), seen.texts);
  // Must follow the game's stage, or a cover there would wipe the overlay's texts.
  AddTexts(runtime.Overlay(), seen.texts);
  return seen;
}

PixelPoint PixelOf(Cell cell) { return MainCamera().ToPixel(DynamicGrid::CellCenter(cell)); }

}  // namespace tessory
