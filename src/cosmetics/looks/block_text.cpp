/*
 * Turns a block's value into the text on its face: the mode is asked first and the collection in
 * use only after that, so Endless never shows letters.
 */
#include "cosmetics/looks/block_text.h"

#include "cosmetics/packages/page_view_collection_mgr.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"

namespace tessory {

std::string ClassicBlockText(int value) {
  // From "B", so that the goal is "Z".
  return PageViewCollectionMgr::IsUsingAlphabetCollection()
             ? MaroviLibs::Utilities::IntToLetters(value + 1)
             : Utilities::GetConvertedString(value);
}

std::string BlockText(int value) {
  return GameData::IsEndless() ? Utilities::GetConvertedString(value) : ClassicBlockText(value);
}

}  // namespace tessory
