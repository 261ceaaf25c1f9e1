#pragma once

namespace tessory {

class Node;

// Adds the service objects that live for the whole run.
void AddOnlineServices(Node& launchScene);

}  // namespace tessory
