#pragma once

#include "engine/core/handle.h"

namespace tessory {

class BlockTag;
class Image;
class Node;
class ParticleSystem;
class Text;

// A block's parts. The block is one unit wide.
struct BlockView {
  Handle<Image> sp;
  Handle<Image> spInfinity;
  Handle<Text> textValue;
  Handle<Image> spHighlighting;
  Handle<BlockTag> tagCoin;
  Handle<BlockTag> tagSpinWheel;
  Handle<BlockTag> tagKey;
  // Only shown with the developers' star look.
  Handle<ParticleSystem> particle;
};

BlockView BuildBlockView(Node& block);

}  // namespace tessory
