/*
 * Takes the text before the last ']' and keeps what follows its last colon or space.
 */
#include "foundation/core/singleton.h"

namespace tessory {

std::string ClassNameIn(std::string_view prettyFunction) {
  const std::string_view untilName = prettyFunction.substr(0, prettyFunction.rfind(']'));
  // "[T = tessory::UpdateManager]" gives "UpdateManager".
  return std::string(untilName.substr(untilName.find_last_of(": ") + 1));
}

}  // namespace tessory
