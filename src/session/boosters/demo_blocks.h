#pragma once

#include "engine/ui/axis.h"

namespace tessory {

class Image;
class Node;

// A picture of two joined blocks, centred on the parent. Returns their connector.
Image& AddJoinedPair(Node& parent, Axis axis);

}  // namespace tessory
