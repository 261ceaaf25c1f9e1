// The game, with a panel over it that forces the kinds of the daily goals.
#include <algorithm>

#include <fmt/core.h>

#include "app/scenes.h"
#include "engine/core/scene_load.h"
#include "engine/kit/kit.h"
#include "foundation/sorting_layers.h"
#include "platform/log.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/rules/goal_draw.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

using enum GoalType;

// The entries of both dropdowns follow this order, and CorrectIfClashing takes the first kind here
// that fits.
constexpr std::array kOfferedKinds{
    COLLECT_BLOCK,       REACH_BLOCK, STOP_SPIN,          MERGE_BLOCK,  USE_BOOSTER,
    USE_BUTTON_PUSH_ROW, SPEND_COIN,  UNLOCK_BLOCK_THEME, UNLOCK_THEME, UNLOCK_EFFECT};
constexpr Vec2 kRowSize{250, 52};

struct Dropdown {
  kit::PushButton head;
  Handle<Node> list;
  // One for each offered kind.
  std::vector<kit::PushButton> entries;
};

// Handles to the widgets that BuildCheaterView makes, kept so that DailyGoalsCheater can bind and
// relabel them later.
struct CheaterView {
  kit::PushButton tab, random, redraw;
  Handle<Node> panel;
  std::array<Dropdown, 2> dropdowns;
};

kit::PushButton AddRow(Node& parent, std::string_view text, kit::Paint paint, Vec2 at) {
  return kit::AddButton(parent, {std::string(text), {}, paint, 20}, {at, kRowSize});
}

// The list is a box at the head's own position and starts hidden. The head shows "-" until
// BindList writes the kind in force.
Dropdown AddDropdown(Node& parent, Vec2 at) {
  Dropdown dropdown{AddRow(parent, "-", kit::Paint::Blue, at), kit::AddBox(parent, "List", {at})};
  for (GoalType kind : kOfferedKinds) {
    // Counted before the entry is added, so the first row sits at -52, just under the head, and
    // the second at -104.
    const float y = -kRowSize.y * (dropdown.entries.size() + 1);
    dropdown.entries.push_back(AddRow(*dropdown.list, NameOf(kind), kit::Paint::Wood, {0, y}));
  }
  dropdown.list->SetActive(false);
  return dropdown;
}

CheaterView BuildCheaterView(Node& screen) {
  CheaterView view;
  kit::AddCanvas(screen, sorting::kBusyOverlay);
  view.tab = kit::AddButton(screen, {.text = "GOALS", .paint = kit::Paint::Red},
                            {{0, -30}, {120, 52}, anchor::kTop});
  view.panel = kit::AddPanel(screen, {.closable = false, .dark = true},
                             {{0, -150}, {560, 176}, anchor::kTop})
                   .root;
  view.random = AddRow(*view.panel, "-", kit::Paint::Gold, {-128, -26});
  view.redraw = AddRow(*view.panel, "Draw again", kit::Paint::Green, {128, -26});
  view.dropdowns = {AddDropdown(*view.panel, {-128, 32}), AddDropdown(*view.panel, {128, 32})};
  return view;
}

class DailyGoalsCheater final : public Component {
 public:
  explicit DailyGoalsCheater(CheaterView view) : view_(std::move(view)) {}

  void Start() override { InitUI(); }

 private:
  static GoalOverride& Cheat() { return PerRun<GoalOverride>(); }
  // List 0 is the first forced kind and list 1 the second. The reference lets Select write
  // straight into the override that PerRun holds, so there is no copy here to keep in step.
  static GoalType& KindOf(int list) {
    return list == 0 ? Cheat().CheatGoalType1 : Cheat().CheatGoalType2;
  }
  // Two equal kinds never pass. The order of the arguments matters: kind is judged against other
  // as the one goal already there.
  static bool CanStandWith(GoalType kind, GoalType other) {
    return kind != other && CanStandWithAnotherGoal({&other, 1}, kind);
  }
  static void Flip(Node& node) { node.SetActive(!node.IsActiveSelf()); }

  void InitUI() {
    // Starts with forced kinds, which also gives the button its first label.
    SetRandomCheat(false);
    view_.tab->OnClick("DailyGoalsCheater.TogglePanel", [this] { Flip(*view_.panel); });
    view_.random->OnClick("DailyGoalsCheater.SetRandomCheat",
                          [this] { SetRandomCheat(Cheat().IsActive); });
    view_.redraw->OnClick("DailyGoals.RandomGoals", [] {
      // There may be no DailyGoals at the time of the click, and then nothing happens.
      if (DailyGoals* goals = DailyGoals::Find()) goals->RandomGoals();
    });
    for (int list : {0, 1}) BindList(list);
    // The kinds found in the override may clash from the start. If they do, the first one gives
    // way.
    CorrectIfClashing(0);
  }

  void BindList(int list) {
    // Must be a reference into view_, because the click handler keeps it after this method
    // returns. A local copy would leave the handler with a dangling reference.
    const Dropdown& dropdown = view_.dropdowns[list];
    dropdown.head->OnClick("DailyGoalsCheater.OpenList", [&dropdown] { Flip(*dropdown.list); });
    for (size_t i = 0; i < kOfferedKinds.size(); ++i) {
      dropdown.entries[i]->OnClick(fmt::format("DailyGoalsCheater.OnValueChanged{}", list + 1),
                                   [this, list, i] { OnValueChanged(list, kOfferedKinds[i]); });
    }
    dropdown.head.label->SetText(NameOf(KindOf(list)));
  }

  void SetRandomCheat(bool isRandomCompletely) {
    Cheat().IsActive = !isRandomCompletely;
    view_.random.label->SetText(isRandomCompletely ? "Kinds: random" : "Kinds: forced");
  }

  // The new kind is stored before the pair is judged. On a clash the list just used moves on to
  // another kind, and the other list keeps its own.
  void OnValueChanged(int list, GoalType kind) {
    view_.dropdowns[list].list->SetActive(false);
    Select(list, kind);
    CorrectIfClashing(list);
  }

  void Select(int list, GoalType kind) {
    KindOf(list) = kind;
    view_.dropdowns[list].head.label->SetText(NameOf(kind));
    Log::Info("SetGoalType{} to: {}", list + 1, NameOf(kind));
  }

  void CorrectIfClashing(int list) {
    if (CanStandWith(KindOf(0), KindOf(1))) return;
    const GoalType other = KindOf(1 - list);
    Log::Info("{} can't stand with {}", NameOf(KindOf(list)), NameOf(other));
    // If both lists hold COLLECT_BLOCK, that kind is passed over as equal to the other, and
    // REACH_BLOCK is tried next. For list 1 the candidate must pass both ways round, as the test
    // at the top judges it in second place.
    Select(list, *std::ranges::find_if(kOfferedKinds, [list, other](GoalType kind) {
             // The rules are one-sided, and the pair is always judged first against second.
             return CanStandWith(kind, other) && (list == 0 || CanStandWith(other, kind));
           }));
  }

  CheaterView view_;
};

}  // namespace

// The widgets are built before the component is added, so its Start finds them ready to bind. The
// game itself comes from the launch scene, whose load begins last.
void BuildDailyGoalsScene(Node& scene) {
  Node& screen = scene.AddChild("DailyGoalsCheater");
  screen.Add<DailyGoalsCheater>(BuildCheaterView(screen));
  SceneLoad::Begin(scene.stage(), LaunchScene()).AllowActivation();
}

}  // namespace tessory
