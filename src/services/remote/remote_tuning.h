#pragma once

namespace tessory {

namespace Constant {
struct LiveEntries;
}
struct RemoteValues;

// Copies the remote values into the rule table, and works out those that derive from a text. What
// does not read, or would stop the game, is logged and leaves its entry as it was.
void ApplyRemoteTuning(RemoteValues& values, Constant::LiveEntries& rules);

}  // namespace tessory
