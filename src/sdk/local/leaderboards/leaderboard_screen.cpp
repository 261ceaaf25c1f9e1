/*
 * Draws the boards it is given as cards in one scrolling panel. AddBoards walks the list with a
 * running `top`, the length used so far, while AddCard and AddPlace fill in a card and its places.
 * Nothing is loaded here: the entries come with each Standings, and their order decides who gets
 * which medal.
 */
#include "sdk/local/leaderboards/leaderboard_screen.h"

#include "art/icons.h"
#include "art/ui.h"
#include "sdk/local/overlay/overlay.h"
#include "sdk/local/scroll_area.h"

namespace tessory::sdk {
namespace {

constexpr Vec2 kCardSize{452, 138};
constexpr float kCardGap = 8;
constexpr float kHeadingHeight = 50;
constexpr Vec2 kPlaceSize{136, 70};
constexpr float kPlaceStep = 143;
constexpr Color kMedals[ScoreTable::kPlaces] = {Color::Hex(0xFFCB33), Color::Hex(0xD9DEE4),
                                                Color::Hex(0xE8A166)};

// `place` counts from 0, so the first three tiles sit at -143, 0 and 143 across the card. A place
// without an entry still gets a tile, fainter and with dashes for a score, so cards keep one
// layout.
void AddPlace(Node& card, const Standings& standings, size_t place) {
  const auto& entries = standings.table.Entries();
  const bool taken = place < entries.size();
  const Sprite ground = taken && place == 0 ? art::ui::card_gold : art::ui::inset;
  Image& tile = kit::AddImage(card, ground, {{(place - 1.f) * kPlaceStep, -20}, kPlaceSize});
  tile.sliceScale = 0.7f;
  if (ground == art::ui::inset) tile.SetAlpha(taken ? 0.7f : 0.35f);

  Node& medal = kit::AddBox(tile.node(), "Medal", {{-46, 1}});
  kit::AddIcon(medal, art::ui::circle, {0, 0}, 31).SetColor(taken ? kit::kOutline : kit::kCream);
  // A disc of 27 over the one of 31 leaves a rim of 2 in the outline colour.
  if (taken) kit::AddIcon(medal, art::ui::circle, {0, 0}, 27).SetColor(kMedals[place]);
  kit::AddText(medal, std::to_string(place + 1),
               {.size = 18, .color = taken ? kit::kOutline : kit::kSoftInk});
  if (!taken) {
    kit::AddText(tile.node(), "- - -", {.size = 20, .color = kit::kSoftInk}, {{16, 2}});
    return;
  }
  const ScoreTable::Entry& entry = entries[place];
  kit::AddText(tile.node(), FormatScore(entry.value, standings.board.unit), kit::Ink(24),
               {{16, 12}, {88, 30}});
  kit::AddText(tile.node(), entry.day.Format("%d %b %Y"), kit::Ink(13), {{16, -12}, {88, 18}});
}

void AddCard(Node& list, const Standings& standings, float top) {
  const kit::Box box{{-2, -top - kCardSize.y / 2}, kCardSize, anchor::kTop};
  Node& card = kit::AddImage(list, art::ui::card, box).node();
  kit::AddIcon(card, standings.board.icon, {-190, 42}, 42);
  kit::AddText(card, standings.board.title, kit::Ink(24, TextAlign::Left), {{20, 41}, {360, 34}});
  for (size_t place = 0; place < ScoreTable::kPlaces; ++place) AddPlace(card, standings, place);
}

void AddBoards(Node& box, const std::vector<Standings>& all) {
  ScrollView& scroll = AddScrollArea(box);
  std::string_view group;
  float top = 0;
  for (const Standings& standings : all) {
    // The exchange gives back the previous board's group and stores the new one, so a heading
    // appears where the group changes. Boards of one group must be neighbours in the list, or
    // their heading comes up again.
    if (std::exchange(group, standings.board.group) != standings.board.group) {
      kit::AddText(scroll.Content(), standings.board.group, kit::Heading(30),
                   {{0, -top - kHeadingHeight / 2}, {}, anchor::kTop});
      top += kHeadingHeight;
    }
    AddCard(scroll.Content(), standings, top);
    // Two boards under one heading bring `top` to 50 + 146 + 146 = 342, which becomes the content
    // length.
    top += kCardSize.y + kCardGap;
  }
  scroll.SetContentLength(top);
}

}  // namespace

void ShowLeaderboardScreen(const std::vector<Standings>& all) {
  Node& panel = Overlay::Open("leaderboards").AddPanel("LEADERBOARDS", {530, 830});
  AddBoards(kit::AddBox(panel, "Boards", {{0, 10}, {478, 690}}), all);
  kit::AddText(panel, "Your best days, kept on this device only", {.size = 20, .color = kit::kInk},
               {{0, 56}, {460, 28}, anchor::kBottom});
}

}  // namespace tessory::sdk
