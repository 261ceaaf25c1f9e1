/*
 * Builds the node tree of the looks screen and returns handles to its parts in a PackagesView,
 * leaving it to other code to move and drive them. BuildPackagesView lays down the dim, the panel,
 * the tabs, the coin counter and the shield in that order, and AddTabs fills the panel. The four
 * tabs are known by index alone, so the layout table, the toggles and the pages must keep one
 * order: themes, blocks, collection, effects.
 */
#include "cosmetics/packages/packages_view.h"

#include "art/ui.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_collection_mgr.h"
#include "cosmetics/packages/page_view_effects_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "cosmetics/packages/tabs/block_tab_view.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/toggle.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/panel_coin.h"

namespace tessory {
namespace {

// In the strip's own units, which are those of the positions in PackageConstant.
constexpr float kTabY = 300;
constexpr Vec2 kTabSize{106, 56};
constexpr Vec2 kSelectedTabSize{122, 64};
constexpr float kTitleMargin = 9;
constexpr float kStripScale = 1.08f;
constexpr Vec2 kStripOrigin{-7.5f, -32};

struct TabLayout {
  const char* name;
  kit::Box list;
  float dotsY;
};

// The blocks list is 290 high instead of 592 and its dots sit 150 higher, because
// BuildBlockTabView puts more controls under the same root.
constexpr kit::Box kFullList{{0, -46}, {504, 592}};
constexpr std::array<TabLayout, PackageConstant::kTabCount> kTabs{{
    {"content_themes", kFullList, -358},
    {"content_blocks", {{0, -44}, {504, 290}}, -208},
    {"content_collection", {{0, -62}, kFullList.size}, -358},
    {"content_effects", kFullList, -358},
}};

Toggle& AddTabToggle(Node& strip, ToggleGroup& group) {
  Node& node = kit::AddBox(strip, "Tab", {{0, kTabY}, kTabSize});
  node.Add<TouchArea>();
  const auto addFace = [&node](Sprite sprite) -> Node& {
    Image& face = kit::AddImage(node, sprite);
    face.sliceScale = 0.7f;
    return face.node().Stretch();
  };
  Toggle& toggle = node.Add<Toggle>();
  toggle.SetGraphics(addFace(art::ui::button_red), addFace(art::ui::button_wood));
  toggle.SetGroup(group);
  return toggle;
}

// The title and the badge hang on the strip, not on the tab's root, so the root's canvas group
// does not govern them.
TabView BuildTab(Node& panel, Node& strip, const TabLayout& layout, bool allowsNoChoice) {
  TabView tab;
  tab.canvasGroup = kit::AddGroup(panel, layout.name);
  Node& root = tab.canvasGroup->node();
  tab.mListView = kit::AddBox(root, "List", layout.list).Add<PagedList>();
  tab.mDotsRootObj = kit::AddBox(root, "Dots", {{0, layout.dotsY}});
  tab.toggleGroup = root.Add<ToggleGroup>(allowsNoChoice);
  tab.txtTitle = kit::AddText(strip, "", kit::Outlined(20), {{0, kTabY + 3}});
  tab.exclamationPoint = kit::AddBadge(strip).root;
  tab.exclamationPoint->SetAnchor(anchor::kCenter).SetLocalScale(0.8f);
  return tab;
}

template <class Tab, class... Args>
Tab& AddTab(const TabView& view, Args&&... args) {
  return view.canvasGroup->node().Add<Tab>(view, std::forward<Args>(args)...);
}

void AddTabs(PackagesView& view, Node& content) {
  Node& strip = kit::AddBox(content, "Tabs", {kStripOrigin}).SetLocalScale(kStripScale);
  ToggleGroup& group = strip.Add<ToggleGroup>();
  for (Handle<Toggle>& toggle : view.toggles) toggle = AddTabToggle(strip, group);
  // Selects the first tab without running any change handler.
  view.toggles[0]->SetOnWithoutNotice(true);

  std::array<TabView, PackageConstant::kTabCount> tabs;
  for (size_t index = 0; index < tabs.size(); ++index) {
    // Only the blocks tab may have no choice, since its group holds the package cards and
    // PageViewBlockMgr switches them all off when the stored skin is -1.
    tabs[index] = BuildTab(content, strip, kTabs[index], index == PackageConstant::kBlocksTab);
  }
  const auto& [themes, blocks, collection, effects] = tabs;
  view.pages = {AddTab<PageViewThemeMgr>(themes),
                AddTab<PageViewBlockMgr>(blocks, BuildBlockTabView(blocks.canvasGroup->node(),
                                                                   blocks.mListView->node())),
                AddTab<PageViewCollectionMgr>(collection), AddTab<PageViewEffectsMgr>(effects)};
}

}  // namespace

PackagesView BuildPackagesView(Node& node) {
  PackagesView view;
  view.imgOverlay = kit::AddDim(node, 0);
  view.frame = BuildScreenFrame(node, sorting::kPanel);
  // The panel starts out of sight, so a freshly built screen shows nothing of it until it is moved
  // in.
  Node& panel = view.frame.panel->SetAnchoredY(PackagesView::kHiddenY);

  const kit::Panel sheet = kit::AddPanel(panel, {.title = "LOOKS"}, {{0, -10}, {548, 804}});
  view.buttonClose = sheet.close;
  view.buttonCloseGroup = sheet.close->node().Add<CanvasGroup>();
  AddTabs(view, panel);

  view.panelCoin = AddPanelCoin(node);
  view.panelShield = kit::AddTouchArea(node);
  // The shield lets touches through until someone turns this flag on.
  view.panelShield->raycastTarget = false;
  return view;
}

// The title is narrower than its handle by the margin on both sides: 122 - 18 = 104 units when
// selected, 106 - 18 = 88 otherwise. Only x and the sizes change; the heights set by BuildTab
// stay.
void PlaceTab(Toggle& toggle, Text& title, float x, bool isSelected) {
  const Vec2 size = isSelected ? kSelectedTabSize : kTabSize;
  toggle.node().SetAnchoredX(x).SetSize(size);
  title.node().SetAnchoredX(x).SetSize({size.x - 2 * kTitleMargin, 0});
}

}  // namespace tessory
