/*
 * Builds the wide picture card of a finished game and hands back handles to the parts that change.
 * BuildShareCardView lays down the scenery, an empty board, a sheet and a top block, then four
 * layouts that share the centre of kLayoutBox. Their figures start empty and no layout is hidden
 * yet, so one has to be filled and picked with ShowOnly. CopyBoard puts the live blocks and
 * connectors on the empty board, placed by the same CenterOf as its cells.
 */
#include "screens/share/share_card_view.h"

#include "art/board.h"
#include "art/icons.h"
#include "art/ui.h"
#include "board/block.h"
#include "board/board.h"
#include "board/connector_manager.h"
#include "engine/kit/sparkles.h"
#include "engine/ui/layout_row.h"
#include "foundation/constant.h"
#include "screens/widgets/sunburst.h"
#include "screens/widgets/ui_block.h"

namespace tessory {
namespace {

constexpr Vec2 kOffScreen{1000, 0};
constexpr float kCellPitch = 57;
constexpr Vec2 kTopBlockAt{-424, -44};
constexpr kit::Box kLayoutBox{{-72, -52}, {440, 330}};

// Row 0 is the top row and y grows upwards, so the row is subtracted. The board's middle is (0, 0)
// for odd and even counts alike; a step right adds 57 to x, a step down takes 57 from y.
Vec2 CenterOf(Cell cell) {
  return Vec2(cell.col - (kBoardCols - 1) / 2.f, (kBoardRows - 1) / 2.f - cell.row) * kCellPitch;
}

// Offset and size scale with the block: at 76 the crown sits at (-30.4, 36.5) and is about 43
// wide. As a child of the block it follows its tilt.
Image& AddCrown(Node& block, float blockSize) {
  Image& crown =
      kit::AddIcon(block, art::icons::crown, Vec2(-0.4f, 0.48f) * blockSize, blockSize * 0.56f);
  crown.node().SetLocalAngle(28);
  return crown;
}

void AddScenery(Node& card) {
  kit::AddImage(card, art::ui::backdrop_wood, {.size = kShareCardSize}).cover = true;
  AddSunburst(card, kTopBlockAt, 1000).SetAlpha(0.55f);
  kit::AddGlow(card, kTopBlockAt, 520, 0.7f);
  kit::AddImage(card, art::ui::logo, {{-200, 212}, {624, 156}});
  kit::AddText(card, "Can you beat it?  " + std::string(Constant::HASHTAG), kit::Outlined(38),
               {{-200, -262}});
}

Node& AddEmptyBoard(Node& card) {
  constexpr Vec2 kRim{52, 56};
  Node& board = kit::AddBox(card, "Board", {{376, 0}}).SetLocalAngle(-2);
  kit::AddImage(board, art::board::frame,
                {.size = Vec2(kBoardCols, kBoardRows) * kCellPitch + kRim});
  // Cells are 54 wide on a pitch of 57, which leaves a gap of 3. CopyBoard uses the same size, so
  // a block covers its cell.
  for (const Cell cell : kCellsFromTop) {
    kit::AddIcon(board, art::board::cell, CenterOf(cell), kCellPitch - 3).SetAlpha(0.06f);
  }
  return board;
}

void AddScoreLayout(ShareCardView& view) {
  Node& panel = *(view.panelScore = kit::AddBox(*view.card, "Score", kLayoutBox));
  kit::AddText(panel, "MY SCORE", kit::Ink(34), {{0, 104}}).SetColor(kit::kSoftInk);
  view.txtScore = kit::AddText(panel, "", kit::Heading(108), {{0, 26}, {370, 124}});

  Node& row = kit::AddBox(panel, "BlockMax", {{0, -84}, {370, 80}});
  row.Add<LayoutRow>(RowStyle{.spacing = 14});
  view.txtTitleHighestNumber = kit::AddText(row, "Highest number", kit::Ink(30));
  view.uIBlockGameover = AddUIBlock(row, {0, 0}, 76);
  view.imgCrownGameover = AddCrown(view.uIBlockGameover->node(), 76);
  view.txtSign = kit::AddText(row, "x", kit::Ink(38));
  view.txtNumBlockMax = kit::AddText(row, "", kit::Ink(54));
}

ShareCardView::Records AddRecords(Node& card, std::string firstTitle) {
  ShareCardView::Records records{kit::AddBox(card, "Records", kLayoutBox)};
  const std::array<std::string, 3> titles{std::move(firstTitle), "My best", "World record"};
  for (size_t i = 0; i < titles.size(); ++i) {
    // The lines stand at y 88, 4 and -80. A title's box ends at x 45 and its value's begins at 50.
    const float y = 88 - 84.f * i;
    records.titles[i] = kit::AddText(*records.root, titles[i], kit::Ink(32.5f, TextAlign::Left),
                                     {{-70, y}, {230, 50}});
    records.values[i] = kit::AddText(*records.root, "", kit::Heading(48), {{120, y}, {140, 64}});
  }
  return records;
}

}  // namespace

void ShareCardView::ShowOnly(const Node& layout) const {
  // Layouts are told apart by address: a node that is not one of these four hides them all.
  for (Node* each : {panelScore.Get(), panelBestTimeGetBlockMax.root.Get(),
                     panelNumBlockMax.root.Get(), &txtShareText->node()}) {
    each->SetActive(each == &layout);
  }
}

Node& ShareCardView::CopyBoard() const {
  Node& copy = transformBoard->AddChild("Blocks");
  // Connectors go in before the blocks, to lie beneath them. Each sits halfway between its two
  // cells, and is turned by 90 degrees when they are in different rows.
  for (const Link& link : ConnectorManager::I().Links()) {
    const Vec2 middle = (CenterOf(link.first) + CenterOf(link.second)) / 2.f;
    kit::AddIcon(copy, art::board::connector, middle, kCellPitch * 0.6f)
        .node()
        .SetLocalAngle(link.first.row == link.second.row ? 0 : 90);
  }
  for (const Block* block : Board::I().GetListBlocks()) {
    AddUIBlock(copy, CenterOf(block->Position()), kCellPitch - 3).SetValue(block->Value());
  }
  return copy;
}

ShareCardView BuildShareCardView(Node& node) {
  constexpr float kTopBlockSize = 116;
  ShareCardView view{.card = kit::AddBox(node, "Card", {kOffScreen, kShareCardSize})};
  // At this scale the 1200 by 628 units span 12 by 6.28 of the parent's. Clipping cuts what
  // reaches past the edge, such as the sunburst.
  Node& card = view.card->SetLocalScale(0.01f).SetClipsChildren(true);
  AddScenery(card);
  view.transformBoard = AddEmptyBoard(card);
  kit::AddPanel(card, {.closable = false}, kLayoutBox);

  Node& top = kit::AddBox(card, "TopBlock", {kTopBlockAt}).SetLocalScale(1.9f).SetLocalAngle(8);
  view.uiBlock = AddUIBlock(top, {0, 0}, kTopBlockSize);
  view.imgCrown = AddCrown(top, kTopBlockSize);

  AddScoreLayout(view);
  view.panelBestTimeGetBlockMax = AddRecords(card, "Time");
  view.panelNumBlockMax = AddRecords(card, "Goal blocks");
  view.txtShareText =
      kit::AddText(card, "", kit::Wrapped(kit::Ink(40)), {kLayoutBox.at, {370, 260}});
  return view;
}

}  // namespace tessory
