#pragma once

// The promotion widgets, for any screen to place. Each fills the node it is given, laid out in the
// units of the menus.
namespace tessory {

class ButtonShowNewGame;
class ButtonShowNewGameGif;
class MoreGamesContainer;
class Node;

// A card of 200 x 132 with the video and the game's name. It is always drawn, so the
// screen keeps it at scale 0 until ButtonMoreGames::Flags().canShowGifPromo. It sizes the node,
// which must stay active for the download to go on.
ButtonShowNewGameGif& BuildVideoPromotion(Node& panel);
// A picture that is unseen until it has been downloaded.
ButtonShowNewGame& BuildPicturePromotion(Node& node);
MoreGamesContainer& BuildMoreGames(Node& panel);

}  // namespace tessory
