/*
 * Builds the node tree of the compliment and returns handles to the parts that the screen
 * animates. PanelBlock holds the light, firework, wreath and block, which move as one. The texts,
 * sheets and button sit on a child canvas of their own, sorted higher. Several texts, sizes and
 * positions are left open here, since Compliment sets them each time it opens.
 */
#include "screens/compliment/compliment_view.h"

#include "art/fx.h"
#include "art/icons.h"
#include "art/road.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/ui_block.h"

namespace tessory {
namespace {

constexpr Vec2 kNextButton{270, 96};

// References into the node tree, held just long enough for AddRecordSheet to turn them into
// handles.
struct RecordRow {
  Text& title;
  Text& value;
};

RecordRow AddRecordRow(Node& sheet, float y, Sprite icon, std::string title) {
  Node& card = kit::AddImage(sheet, art::ui::card, {{0, y}, {412, 56}}).node();
  kit::AddIcon(card, icon, {-174, 2}, 40);
  return {
      kit::AddText(card, std::move(title), kit::Ink(28, TextAlign::Left), {{-38, 2}, {216, 44}}),
      kit::AddText(card, "", kit::Ink(30, TextAlign::Right), {{132, 2}, {120, 44}})};
}

RecordSheet AddRecordSheet(Node& parent, std::string heading, Sprite icon) {
  CanvasGroup& group = kit::AddGroup(parent, "Records");
  Node& sheet = *kit::AddPanel(group.node(), {.closable = false}, {{0, -28}, {476, 292}}).root;
  // The text ends at -52 + 130 = 78, just left of the block at 112, so that heading and block read
  // as one phrase.
  kit::AddText(sheet, std::move(heading), kit::Ink(27, TextAlign::Right), {{-52, 96}, {260, 40}});
  RecordSheet records{group, AddUIBlock(sheet, {112, 96}, 48)};
  // Rows are 60 apart and cards 56 high, which leaves a gap of 4.
  records.current = AddRecordRow(sheet, 38, icon, "This game").value;
  records.best = AddRecordRow(sheet, -22, art::icons::cup, "Your best").value;
  const RecordRow world = AddRecordRow(sheet, -82, art::icons::crown, "World record");
  records.worldRecord = world.value;
  records.worldRecordTitle = world.title;
  return records;
}

// The wreath, its warm light and its glitter, which grow as one.
Node& AddWreath(Node& parent) {
  // Compliment sizes this box to 245 or 210 and scales it; the light and the leaves are stretched
  // to it and follow.
  Node& wreath = kit::AddBox(parent, "Wreath");
  kit::AddGlow(wreath, {0, 0}, 0, 0.9f).node().Stretch({-90, -90});
  kit::AddImage(wreath, art::road::laurel).node().Stretch({-36, -36});
  kit::AddParticles(wreath, kit::Twinkle(380)).Play();
  return wreath;
}

ParticleSettings Cannon() {
  ParticleSettings paper = kit::Confetti();
  // Unseen until it has left the line that it starts on.
  paper.alphaOverLife = {.start = 0, .rise = 0.05f, .fall = 0.75f, .end = 0};
  paper.burst = 150;
  paper.speed = {1100, 2900};
  paper.spread = 40;
  paper.shape = EmitterShape::Box;
  paper.shapeSize = {420, 10};
  return paper;
}

ParticleSettings Firework() {
  ParticleSettings sparks = kit::StarBurst();
  sparks.burst = 46;
  sparks.duration = 1.1f;
  // Bursts repeat every 1.1 s while sparks live up to 1.4 s, so one burst overlaps the next until
  // FadeAway stops the system.
  sparks.looping = true;
  sparks.lifetime = {0.8f, 1.4f};
  sparks.speed = {520, 1000};
  sparks.drag = 3;
  sparks.gravity = 260;
  sparks.palette = kit::Confetti().palette;
  return sparks;
}

}  // namespace

ComplimentView BuildComplimentView(Node& node) {
  ComplimentView view{.frame = BuildScreenFrame(node, sorting::kCompliment)};
  // Outside the content group, so that the dimming fades by its own alpha.
  view.overlay = kit::AddDim(*view.frame.panel, 0);
  view.group = kit::AddGroup(*view.frame.panel, "Content");
  Node& content = view.group->node();

  Node& panelBlock = kit::AddBox(content, "PanelBlock");
  view.panelBlock = panelBlock;
  view.light = kit::AddIcon(panelBlock, art::fx::rays, {0, 0}, 780);
  view.light->tint = Color::Hex(0xFFD98A, 0.7f);
  view.firework = kit::AddParticles(panelBlock, Firework());
  view.glow = AddWreath(panelBlock);
  view.block = AddUIBlock(panelBlock, {0, 0}, 138);

  Node& front = content.AddChild("Front").Stretch();
  view.canvasChild = front.Add<Canvas>(sorting::kCompliment + 10);
  view.canvasChild->SetEnabled(false);
  // Behind the words and the button, which stay readable through the shower.
  view.confettiCannon = kit::AddParticles(front, Cannon(), {0, -420});
  view.praise = kit::AddText(front, "", kit::Heading(60), {.size = {500, 110}});
  // Both sheets take the same place; Celebrate shows at most one of them.
  view.bestTime = AddRecordSheet(front, "Time to reach", art::icons::clock);
  view.blockCount = AddRecordSheet(front, "Times you made", art::icons::star);
  view.nextGroup = kit::AddGroup(front, "Next", {.size = kNextButton});
  view.next = kit::AddButton(view.nextGroup->node(), {.text = "NEXT", .fontSize = 44},
                             {.size = kNextButton});
  return view;
}

}  // namespace tessory
