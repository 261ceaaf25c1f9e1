/*
 * Builds the statistics panel and paints charts into it. BuildStatisticsView makes the frame, the
 * mode buttons and the pages, each with a fixed number of bars; the Show methods then only resize,
 * recolour and relabel what exists. The pages share one place, and SetSelected turns a page's root
 * on or off. Bars start out unlabelled and one unit high, so a page has no content until Show has
 * run.
 */
#include "cosmetics/statistics/statistics_view.h"

#include "art/icons.h"
#include "art/statistics.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

namespace pictures = art::statistics;

constexpr Color colorNormal = Color::Hex(0xD9864B);
constexpr Color colorHighlight1 = Color::Hex(0xE2A729);
constexpr Color colorHighlight2 = Color::Hex(0xFAE160);
constexpr Color colorHover = Color::Hex(0xEABE7F);
constexpr Color colorRelease = Color::Hex(0x885739);

constexpr float kWellWidth = 456;
constexpr float kPlotWidth = 420;
constexpr float kBaseline = -172;
// A bar shorter than this has no room for its gleam.
constexpr float kShortestGlossyBar = 30;

StatisticProgressbar AddBar(Node& page, float x, float columnWidth) {
  // Leaves a gap of 16, up to a limit: seven bars in 60-wide columns are 44 wide, while three in
  // 140-wide columns would be 124 and are held to 88.
  const float width = std::min(columnWidth - 16, 88.f);
  Image& image = kit::AddImage(page, pictures::bar, {{x, kBaseline}, {width, 1}});
  // Held by its bottom edge, the bar grows upward from the baseline when Show changes its height.
  image.node().SetPivot(anchor::kBottom);
  Image& gloss = kit::AddImage(image.node(), pictures::bar_gloss);
  gloss.node().Stretch();
  return {
      .image = image,
      .gloss = gloss,
      .label = kit::AddText(page, "", kit::Light(24), {{x, kBaseline - 31}, {columnWidth, 32}}),
  };
}

StatisticPage AddPage(Node& panel, ChartPeriod period, float tabX) {
  constexpr Vec2 kTabSize{138, 64};
  StatisticPage page{.period = period, .root = kit::AddBox(panel, "Page")};
  // The tab is put on the panel, not on the page's root, so it stays visible when its page is
  // hidden.
  page.tab = kit::AddBareButton(panel, {{tabX, 225}, kTabSize});
  page.tabFace = kit::AddImage(*page.tab.content, pictures::tab_back, {.size = kTabSize});
  page.txtTitle = kit::AddText(*page.tab.content, "", kit::Outlined(28), {.size = {124, 44}});

  Node& root = *page.root;
  page.txtBestScore = kit::AddText(root, "", kit::Light(30), {{0, 155}, {kPlotWidth, 44}});
  page.txtCurrentTimeInterval = kit::AddText(root, "", kit::Light(21), {{0, -240}, {300, 30}});
  page.txtCurrentTimeInterval->SetColor(colorHover.WithAlpha(0.8f));
  const int count = BarCount(period);
  const float column = kPlotWidth / count;
  for (int i = 0; i < count; ++i) {
    // Centres the columns: seven of 60 run from -180 to 180, and three of 140 stand at -140, 0 and
    // 140.
    page.bars.push_back(AddBar(root, column * (i - (count - 1) / 2.f), column));
  }
  return page;
}

void AddWell(Node& panel) {
  constexpr int kRules = 4;
  kit::AddImage(panel, pictures::well, {{0, -36}, {kWellWidth, 472}});
  for (int i = 1; i <= kRules; ++i) {
    // The rules mark quarters of a full bar: the first is 258.7 / 4 = 64.675 above the baseline,
    // and the fourth is level with the top of a bar whose fraction is 1.
    kit::AddImage(panel, pictures::rule, {{0, kBaseline + MAX_HEIGHT_PROGRESSBAR * i / kRules}});
  }
  kit::AddImage(panel, pictures::shelf, {{0, kBaseline - 6}, {kPlotWidth + 8, 12}});
}

ButtonChooseModeStatistics AddModeButton(Node& panel, std::string caption, float x) {
  constexpr Vec2 kSize{210, 56};
  const kit::PushButton button = kit::AddBareButton(panel, {{x, 301}, kSize});
  return {button, kit::AddImage(*button.content, pictures::mode_off, {.size = kSize}),
          kit::AddText(*button.content, std::move(caption), kit::Ink(26), {{0, 2}, {170, 40}})};
}

}  // namespace

void StatisticProgressbar::Show(const ChartBar& chartBar, bool isHighlight) const {
  const float height = BarHeight(chartBar.fraction);
  image->node().SetSize({image->node().Size().x, height});
  image->gradientBottom = isHighlight ? colorHighlight1 : colorNormal;
  image->gradientTop = isHighlight ? colorHighlight2 : colorNormal;
  // A fraction of 0.1 gives a height of 25.87 and no gleam; 0.2 gives 51.74 and has one.
  gloss->SetEnabled(height >= kShortestGlossyBar);
  label->SetText(chartBar.label);
  label->SetColor(isHighlight ? colorHighlight2 : kit::kCream);
}

// Expects as many bars in the chart as on the page, which holds while both are sized by BarCount
// for the same period; a chart without bars would break back(). The last bar, the current period,
// is the highlighted one.
void StatisticPage::Show(const Chart& chart) const {
  txtBestScore->SetText(std::string(chart.bestCaption) +
                        Constant::ToGradient(std::to_string(chart.bars.back().score)));
  txtCurrentTimeInterval->SetText(chart.interval);
  for (size_t i = 0; i < bars.size(); ++i) bars[i].Show(chart.bars[i], i + 1 == bars.size());
}

void StatisticPage::SetSelected(bool isSelected) const {
  const std::string title(GetPageTitle(period));
  root->SetActive(isSelected);
  tabFace->SetSprite(isSelected ? pictures::tab_front : pictures::tab_back);
  txtTitle->SetText(isSelected ? Constant::ToGradient(title) : title);
  txtTitle->SetFontSize(isSelected ? 32 : 28);
  txtTitle->node().SetAnchoredY(isSelected ? -1 : -4);
}

void ButtonChooseModeStatistics::SetActive(bool isSelected) const {
  face->SetSprite(isSelected ? pictures::mode_on : pictures::mode_off);
  txtTitle->SetColor(isSelected ? colorHover : colorRelease);
}

StatisticsView BuildStatisticsView(Node& node) {
  StatisticsView view;
  view.canvas = kit::AddCanvas(node, sorting::kPanel);
  view.imgOverlay = kit::AddDim(node, 0);
  view.panelMain = kit::AddBox(node, "PanelMain");

  const kit::Panel sheet = kit::AddPanel(*view.panelMain, {"STATISTICS"}, {{0, 8}, {530, 800}});
  Node& panel = *sheet.root;
  view.close = sheet.close;
  view.buttonNormal = AddModeButton(panel, "CLASSIC", -111);
  view.buttonEndless = AddModeButton(panel, "ENDLESS", 111);

  AddWell(panel);
  // The order fixes each tab's index, which Statistics keeps as its current tab; it starts at 0,
  // the day page.
  view.pages = {AddPage(panel, ChartPeriod::Day, -141), AddPage(panel, ChartPeriod::Month, 0),
                AddPage(panel, ChartPeriod::Year, 141)};

  kit::AddIcon(panel, art::icons::cup, {-196, -318}, 56);
  view.txtTopPercent = kit::AddText(panel, "", kit::Ink(25), {{-7, -318}, {300, 44}});
  view.leaderboard =
      kit::AddIconButton(panel, art::icons::podium, {{190, -320}, {74, 74}}, kit::Paint::Blue);
  return view;
}

}  // namespace tessory
