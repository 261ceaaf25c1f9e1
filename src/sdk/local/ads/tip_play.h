#pragma once

#include <vector>

#include "engine/core/node.h"

namespace tessory {
class Image;
class Text;
}  // namespace tessory

namespace tessory::sdk {

// A tip, and the little scene that acts it out on a board of 4 x 4. Places are (column, row) from
// the bottom left.
struct Tip {
  struct Piece {
    int value;
    Vec2 place;
    // The piece, listed earlier, that this one is joined to and moves with.
    int joinedTo = -1;
  };

  struct Step {
    enum Kind { Drag, Fall, Merge, Saw, Cheer } kind;
    // The piece that moves, or whose joint is sawn.
    int piece = 0;
    Vec2 to{0, 0};
    // The piece that a merge takes in.
    int other = 0;
    const char* words = "";
  };

  const char* title;
  const char* text;
  std::vector<Piece> pieces;
  std::vector<Step> steps;
};

// Any index is good: the tips repeat.
const Tip& TipAt(size_t index);

// Plays a tip's scene over and over.
class TipPlay final : public Component {
 public:
  explicit TipPlay(const Tip& tip) : tip_(tip) {}
  void Awake() override;

 private:
  struct Actor {
    int value;
    Handle<Image> face;
    Handle<Text> number;
    Handle<Node> joint;
  };

  Routine Play();
  void SetUp();
  static void ShowValue(const Actor& actor);
  Routine Act(const Tip::Step& step);
  Routine Drag(Node& piece, Vec2 to);
  Routine Merge(Actor& piece, Actor& other);
  Routine Saw(Actor& piece);
  void Cheer(const char* words);

  const Tip& tip_;
  Handle<Node> set_;
  Handle<Image> hand_;
  std::vector<Actor> actors_;
};

}  // namespace tessory::sdk
