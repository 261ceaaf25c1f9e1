#pragma once

#include "engine/core/handle.h"

namespace tessory {

class BlockTag;
class CanvasGroup;
class Image;
class Node;
class ParticleSystem;
class RigidBody;
class Text;

// A block's parts. The block is one unit wide.
struct BlockView {
  // Holds all the others, to fade and squash them as one.
  Handle<CanvasGroup> body;
  Handle<Image> sp;
  Handle<Image> spInfinity;
  Handle<Text> textValue;
  Handle<Image> spHighlighting;
  Handle<BlockTag> tagCoin;
  Handle<BlockTag> tagSpinWheel;
  Handle<BlockTag> tagKey;
  // The trail of a goal block on its way to the holder.
  Handle<ParticleSystem> particle;
  // Only enabled while the block is being thrown off the screen.
  Handle<RigidBody> rigidBody;
};

BlockView BuildBlockView(Node& block);

}  // namespace tessory
