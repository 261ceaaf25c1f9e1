#pragma once

#include "engine/core/template.h"

namespace tessory {

class Block;
class Image;

// The peg that joins two neighbouring blocks. It keeps itself between them wherever they go.
class Connector final : public Component {
 public:
  static Template MakeTemplate();

  explicit Connector(Image& sp);

  void Init(Block& first, Block& second);
  void LateUpdate() override;

  Block& First() const { return *first_; }
  Block& Second() const { return *second_; }
  bool Joins(const Block& block) const { return first_.Get() == &block || second_.Get() == &block; }
  Image& sp() const { return *sp_; }

  // A saw cuts through it, and it goes back to the pool.
  void PlayAnimDestroy(int sawIndex);

 private:
  Routine BeSawn(int sawIndex);

  Handle<Image> sp_;
  Handle<Block> first_;
  Handle<Block> second_;
  bool joinsRow_ = true;
};

}  // namespace tessory
