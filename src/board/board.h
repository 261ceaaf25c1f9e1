#pragma once

#include <vector>

#include "board/rules/dealer.h"
#include "board/rules/layout.h"
#include "engine/core/template.h"
#include "engine/gfx/sorting.h"
#include "foundation/core/singleton.h"
#include "foundation/game_types.h"

namespace tessory {

class Block;
class BoardDrag;
class BoardEffects;
class BoardTurn;
struct GameProgressSnapshot;
struct SavedBlock;
struct ShapeRules;

// The play field: its blocks, its difficulty and the countdown of new rows. `drag()` moves the
// piece under the finger, `turn()` settles the board after each change, and `effects()` shows the
// merges.
class Board final : public SceneSingleton<Board> {
 public:
  Board();
  void Awake() override;

  BoardDrag& drag() const;
  BoardTurn& turn() const;
  BoardEffects& effects() const;

  // ---- The grid (board.cpp). A held piece stays in it, in the cells that it covers.

  // Null for an empty cell, or one off the board.
  Block* BlockAt(Cell cell) const;
  // Bottom row first, each row from the left.
  std::vector<Block*> GetListBlocks() const;
  Layout CurrentLayout() const;
  // These change the grid and the blocks' cells; what is drawn is the caller's to move.
  void Put(Block& block, Cell cell);
  void Take(const Block& block);
  void Move(const std::vector<Block*>& blocks, Cell offset);
  // A cell's centre in the world; the origin for a cell off the board.
  Vec2 GridToPixel(Cell cell) const;
  // No block is held, moving, merging or being pushed.
  bool IsStill() const;
  // Blocks in the scene: on the board, or still leaving it.
  int CountActiveBlocks() const;
  void UpdateTheme();

  // ---- Touches, for the game screen's touch surface. Points are in the world.

  void OnPointerDown(Vec2 touch);
  void OnPointerDragging(Vec2 touch);
  void OnPointerEndDrag();
  // Drops the held piece, if there is one.
  void EndDrag();

  // ---- The turn.

  // Lets blocks fall and merge after the delay, in real time, and then ends the turn.
  void CheckCollapse(float delay);
  void CheckToPushNewRow();
  void ShowRateUs();

  // ---- Dealing (board_deal.cpp, board_snapshot.cpp).

  int HighestNumber() const { return highestNumber_; }
  // Also sets the difficulty, and offers the number to the player's record.
  void SetHighestNumber(int value);
  // Chooses the start point of the next game.
  void SetValueHighestNumber(int start);
  int StartFrom() const { return startFrom_; }
  void UpdateLowestNumber();
  void Init();
  // ConnectorManager::Restore comes next.
  void Restore(const GameProgressSnapshot& game);
  // A snapshot with the board's share filled in: "highestNum", "startFrom", "blocks", "connectors"
  // and "timeRemaining". A piece that is held or falling is written where it would come to rest.
  GameProgressSnapshot Snapshot() const;
  // The same, as a paid continue will leave the board: without the blocks that it throws, and with
  // a full countdown.
  GameProgressSnapshot SnapshotAfterContinue() const;
  // A merged key whose free unlock is still to come stays in the saved game, on that block or, once
  // it has left the board, on another.
  void KeepKeyOn(Block& holder) { keptKey_.KeepOn(holder); }
  // Its free unlock is used, or there is none to use. As with any payment, the game is saved
  // without it.
  void SpendKey() { keptKey_.Spend(); }
  // So does a merged wheel tag, while the button that it brought is there to be used.
  void KeepTagOn(Block& holder) { keptTag_.KeepOn(holder); }
  void SpendTag() { keptTag_.Spend(); }
  // Off the board, for a praise that a restored game still owes.
  Block& SpawnGoalBlock(Vec2 position);
  // Takes every block away, and ends whatever was going on.
  void DeSpawnBoard();
  // For looking at a skin: the values from 1 up, from the bottom row on.
  void InitAllBlock();
  void UpdateActiveStateBoosterRemoveAllConnectors();

  // ---- The countdown and new rows (board_countdown.cpp, board_push.cpp).

  // Every frame while the game is being played.
  void UpdateCustom();
  void InitProgressbar();
  void ResetProgressbar();
  void ResumeProgressbar() { isProgressbarRunning = true; }
  // The first start, after "tap to play".
  void ResumeProgressbar2();
  void PauseProgressbar() { isProgressbarRunning = false; }
  void SetTimeBoosterFreeze() { timeCounter = 0; }
  bool IsCheckingToShowTutorialBoosterRefillTime() const;
  void PushNewRow(bool isForcePushNewRow);
  // Pushes a row in, or ends the game if there is no room.
  void RandomNewRow();
  // A row or a game over that was refused, as the game was not free, asks again once it is. A new
  // game, a restore or a trip Home drops it, and so does the clock's refill.
  void AskAgainForRowWhenFree();
  void DropAskForRow() { askForRow_.Stop(); }
  bool IsReachTop() const;
  void CheckActiveStateButtonPushNewRow();

  // ---- Hints (board_hints.cpp).

  void ResetHintTime();
  // Also clears the highlights.
  void StopHintTime();
  // Lights two blocks of that value, and no others; -1 clears every highlight.
  bool HighLightBlock(int value);

  // ---- Boosters (board_boosters.cpp).

  void RaiseValue(Block& block);
  // How a booster that acts on the board ends: the overlay goes and the board settles, and then the
  // session plays on.
  Routine LowerBoosterOverlay();
  void EndBoosterUse();
  // Unless forced, only the blocks that can still be raised.
  void SetAllBlockLayer(Sorting sorting, bool force);
  // Unless forced, only the blocks of shapes.
  void SetAllBlockLayerForBigBlock(Sorting sorting, bool force);

  // ---- After a game over (board_game_over.cpp).

  void DoAnimContinue();
  // Throws the smallest blocks off the board.
  void RemoveBlock();
  void RemoveSmallNumbers();
  // Undoes the grey of a game over.
  void ResetMaterial();
  // Fades every block out, for a fresh start.
  void DoAnimDestroyAllBlocks(Action callback);
  // The game over's way to "Continue" or "End", once the interstitial has closed.
  void OpenResult(std::string_view screen);

  // ---- Effects (see BoardEffects).

  void SpawnEffect(Vec2 position, int value);
  void SpawnEffectHolder(Vec2 position);
  void SpawnTextCombo(Vec2 position, int combo, int value, bool playSound);

  // ---- The tutorial (board_tutorial.cpp).

  void InitTutorial(int index = 0);
  void ShowAnimatedLine(Vec2 position, float scale, bool clockwise, float offset1, float offset2);
  void ShowAnimatedLineBig(Vec2 position, float scale, bool clockwise, float offset1,
                           float offset2);
  void ShowHandAnim(Vec2 position, float offset, float radius, bool clockwise, float angle);
  void ShowHandAnim(std::vector<Vec2> path);
  void ShowAnimatedSquare(Cell cell, float scale);
  void HideAnimatedLine();
  void HideAnimatedSquare();
  Vec2 CenterPoint(Cell first, Cell second) const;
  // Skips cells that are off the board.
  std::vector<Vec2> GetPath(const std::vector<Cell>& cells) const;
  void GoToStep7();
  void GoToStep8();
  // Shows the dial, and then goes on to the closing steps.
  void ShowProgressbarTutorial();
  void StopSequenceTutorial() { sequenceTutorial_.Stop(); }

  // The parent of every block. It is unscaled, at the world's origin.
  Handle<Node> transformBlockHolder;

  bool isInitialized = false;
  // Blocks are dropping, falling or merging. Presses are refused, as during a push.
  bool isPlayingAnim = false;
  bool isPushingRow = false;
  // Due when the turn ends.
  bool prepareToShowCompliment = false;
  bool prepareToShowAdBreak = false;
  // The praise that is on its way to the player, from its screen's opening, or from a restore,
  // until its reward is claimed.
  Praise praiseDue = Praise::None;
  // Endless was locked as the first goal block was made, so its praise ends with the unlock's
  // message, whatever has unlocked Endless by the claim.
  bool praiseAnnouncesEndless = false;

  bool isProgressbarRunning = false;
  // Seconds to the next row, and the full interval that the dial measures them against.
  float timeCounter = 0;
  float currentTimePushRow = 0;
  // Seconds for which the last effect still holds up a new row.
  float timeEffect = 0.01f;

  bool spinOnBoard = false;
  bool keyOnBoard = false;
  // The player has chosen a touch effect.
  bool usingParticleWhenDrag = false;

 private:
  // Ends the drag, the turn and the push that are under way.
  void StopPlay();
  void ClearBoard();
  GameProgressSnapshot SnapshotOf(Layout layout) const;
  // The layout that the saved game keeps: a held piece lets go, and joints that are paid to be cut
  // are gone.
  Layout SavedLayout() const;
  // A reward that its merge has paid out, and that the saved game keeps until it is used.
  struct KeptReward {
    void KeepOn(Block& block);
    void Spend();
    // On its holder while that is still on the board, else on the first block that carries nothing.
    void PutOn(const Board& board, const Layout& layout, Grid<SavedBlock>& saved) const;

    bool BlockRewards::*reward;
    bool isKept = false;
    Handle<Block> holder;
    // The holder's turn out of the pool: once it has merged away, a new row may have it again.
    int holderSpawns = 0;
  };
  Block& CreateBlock(Cell cell, int value, BlockRewards rewards = {});
  void UpdateTimePushRow();
  Dealer NewDealer() const;
  ShapeRules CurrentShapeRules() const;
  void AddConnectors(const Layout& layout, size_t firstNewLink);
  void CreateNewRow(const RowValues& values);
  void TagNewRow();
  void CreateShapes();

  void TickCountdown();
  void ShowFreezeTipWhenDue();
  Routine PushAfterEffects();
  Routine AskForRowWhenFree();
  void ShiftBoardUp(const RowValues& values, float seconds);

  Routine GameOver();
  Routine DoAnimGameOver();
  Routine SwitchToResult(std::string_view screen);
  Routine ThrowSmallestBlocks();
  std::vector<Handle<Block>> LiftOff(const std::vector<Cell>& cells);
  void Throw(const std::vector<Handle<Block>>& blocks);

  void HintUpdate();
  Routine EndRaiseValue();
  Routine FinishTutorial();

  Template blockTemplate_;
  Handle<BoardDrag> drag_;
  Handle<BoardTurn> turn_;
  Handle<BoardEffects> effects_;
  Grid<Handle<Block>> blocks_;

  KeptReward keptKey_{&BlockRewards::key};
  KeptReward keptTag_{&BlockRewards::spinWheel};

  int highestNumber_ = 5;
  int startFrom_ = 5;
  int lowestNumber_ = 1;
  int maxConnectionInBlock_ = 0;
  // Seconds to the next hint; it stands still at 0 or less.
  float timeWaitForHint_ = 0;
  RoutineHandle sequenceTutorial_;
  RoutineHandle askForRow_;
};

// Adds the grid, the board and the connector manager.
void AddBoard(Node& scene);

}  // namespace tessory
