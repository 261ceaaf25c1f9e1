"""Kills a playing driver at random moments, always on the same data folder. Every relaunch must
start, find nothing damaged, and still hold every write that was answered before the kill.

Then it kills games at the moments when only the saved game holds what the player has paid for,
earned or played (a continue clearing the board, a saw before it cuts, a key on its way to its
number, a turn played before the shop, a praise from its merge to its claim, a key's flight after a
coin block's merge), each on a fresh data folder, and finds it kept, and nothing paid twice.

Last it plays at random on a board of coin blocks, killed within its moves: a relaunch never holds
more coins and coin blocks than the last answer before the kill."""

import argparse
import base64
import json
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# A kill comes up to LONGEST_FUSE real seconds after one of these commands, or while starting up.
MOST_COMMANDS = 1000
LONGEST_FUSE = 0.05
HANG_SECONDS = 120
MARKS = 8
# Records that the game itself writes and never lowers, with how to read each.
RISING = {
    "session": int,
    "playCount": int,
    "highestnumber_1": int,
    "bestscore_1": lambda text: int.from_bytes(base64.b64decode(text), "little"),
}


class Ended(Exception):
    """The driver gave no answer."""


class Failure(Exception):
    pass


class Driver:
    def __init__(self, program, folder, seed):
        self.fuses = []
        self.asked = 0
        # By the number of a command: how long after it the kill comes.
        self.lit_by = {}
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def kill_in(self, seconds):
        self.fuses.append(threading.Timer(seconds, self.process.kill))
        self.fuses[-1].start()

    def ask(self, command):
        if self.asked in self.lit_by:
            self.kill_in(self.lit_by[self.asked])
        self.asked += 1
        try:
            self.process.stdin.raw.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise Ended from None
        line = self.process.stdout.readline()
        if not line.endswith(b"\n"):
            raise Ended
        return json.loads(line)

    def stored(self, key):
        return self.ask(f"pref {key}")["value"]

    def end(self):
        """Fails if the driver ended in any other way than by a kill, or had something to report."""
        for fuse in self.fuses:
            fuse.cancel()
        self.process.kill()
        status = self.process.wait()
        self.log.seek(0)
        reports = self.log.read()
        if status != -signal.SIGKILL or reports:
            raise Failure(f"the driver ended with status {status} and said: {reports}")


def blocks_of(state):
    return [(r, c) for r, row in enumerate(state["board"]) for c, value in enumerate(row) if value]


def random_drag(chooser, blocks):
    """Lifts a block above the others and drops it on a column."""
    (row, col), (_, to) = chooser.choice(blocks), chooser.choice(blocks)
    above = max(0, min(r for r, _ in blocks) - 1)
    return f"drag {row},{col} {above},{col} {above},{to}"


def merging_drag(chooser, board):
    """Drops the top block of a column on an equal top block of another, or nothing when none is."""
    tops = {}
    for row, values in reversed(list(enumerate(board))):
        tops.update({col: (row, value) for col, value in enumerate(values) if value})
    pairs = [(a, b) for a in tops for b in tops if a != b and tops[a][1] == tops[b][1]]
    if not pairs:
        return None
    col, to = chooser.choice(pairs)
    row, above = tops[col][0], max(0, min(row for row, _ in tops.values()) - 1)
    return f"drag {row},{col} {above},{col} {above},{to}"


class Player:
    """Plays from run to run, and remembers what must have been kept."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        # The values that each mark may hold: two while a write is unanswered.
        self.marks = {f"mark_{n}": {None} for n in range(MARKS)}
        self.floors = dict.fromkeys(RISING, 0)
        self.writes = 0

    def check_record(self, driver):
        for key, allowed in self.marks.items():
            value = driver.stored(key)
            if value not in allowed:
                raise Failure(f"{key} lost its last answered write")
            self.marks[key] = {value}
        for key, read in RISING.items():
            value = read(stored) if (stored := driver.stored(key)) else 0
            if value < self.floors[key]:
                raise Failure(f"{key} fell from {self.floors[key]} to {value}")
            self.floors[key] = value

    def write_mark(self, driver):
        key = self.random.choice(list(self.marks))
        # Some are long enough to span several pages of the database.
        value = f"{self.writes} " + "x" * self.random.choice([1, 100, 10000])
        self.marks[key].add(value)
        driver.ask(f"pref {key} {json.dumps(value)}")
        self.marks[key] = {value}
        self.writes += 1

    def next_move(self, state):
        names = [button["name"] for button in state["buttons"]]
        blocks = blocks_of(state)
        on_board = state["screen"] == "Game" and state["session"] == "Playing" and not state["popups"]
        chance = self.random.random()
        if chance < 0.03:
            return "background 60"
        if names and (chance < 0.15 or not on_board):
            return f"tap {self.random.choice(names)}"
        return random_drag(self.random, blocks) if blocks else "wait 1"

    def play(self, driver):
        # Random moves would never get through the tutorial.
        driver.ask("pref finishTutorial 1")
        driver.ask("launch")
        while True:
            self.write_mark(driver)
            driver.ask("wait 0.5")
            driver.ask(self.next_move(driver.ask("state")))
            self.check_record(driver)
            if self.random.random() < 0.01:
                driver.ask("quit")
                driver.ask("launch")


def check_relaunch(driver, player):
    player.check_record(driver)
    driver.ask("launch")
    driver.ask("wait 10")
    if driver.ask("state")["screen"] == "Launch":
        raise Failure("the game does not get past its launch screen")


def run(driver, action):
    """Whether the action finished before the driver was killed."""
    driver.kill_in(HANG_SECONDS)
    try:
        action(driver)
        return True
    except Ended:
        return False
    finally:
        driver.end()


def kill_and_relaunch(start_driver, player):
    driver = start_driver()
    early = player.random.random() < 0.2
    command = 0 if early else player.random.randrange(MOST_COMMANDS)
    driver.lit_by[command] = player.random.uniform(0, LONGEST_FUSE)
    run(driver, player.play)
    if driver.asked <= command:
        raise Failure("the game hangs")
    if not run(start_driver(), lambda relaunched: check_relaunch(relaunched, player)):
        raise Failure("the relaunch hangs")


# For the scenes: each stores a record, reaches its moment, and is killed at one of its steps.
FREE_KEYS = "PACKAGE.TIME_FREE_KEY"
SAVED_GAME = "gameprogress_1"
PAST_TUTORIALS = dict.fromkeys(["finishTutorial", "did_complete_tutorial",
                                "UNLOCKED_BOOSTER_REFILL_TIME",
                                "UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS"], 1)
# The longest wait for the game to reach a scene's moment, in its own seconds.
LONGEST_APPROACH = 60


def saved_block(row, col, num, key=False, coin=False):
    if not num:
        return {"isNull": True}
    return {"row": row, "col": col, "num": num, "hasCoin": coin, "hasSpinWheel": False,
            "hasKey": key, "isNull": False}


def saved_game(values, highest, links=(), key_at=None, time_remaining=0, coins_at=(), goal_blocks=0):
    blocks = [[saved_block(r, c, values(r, c), (r, c) == key_at, (r, c) in coins_at) for c in range(6)]
              for r in range(9)]
    connectors = [{"connectedBlock": [{"row": a, "col": b}, {"row": c, "col": d}]}
                  for (a, b), (c, d) in links]
    return json.dumps({"score": 100, "numBlock20": goal_blocks, "highestNum": highest, "startFrom": 5,
                       "blocks": blocks, "timeRemaining": time_remaining, "connectors": connectors})


def read_saved_game(driver):
    text = driver.stored(SAVED_GAME)
    return json.loads(text) if text else None


def saved_blocks(game):
    return [block for row in game["blocks"] for block in row if not block["isNull"]]


def has_floating_block(game):
    taken = [[not block["isNull"] for block in row] for row in game["blocks"]]
    return any(taken[r][c] and not taken[r + 1][c] for r in range(8) for c in range(6))


def coin_blocks(game):
    return [block for block in saved_blocks(game) if block["hasCoin"]] if game else []


def keys_used(driver):
    return json.loads(driver.stored(FREE_KEYS) or '{"list": []}')["list"]


def keys_kept(game):
    return [block for block in saved_blocks(game) if block["hasKey"]] if game else []


def names_of(state):
    return {button["name"] for button in state["buttons"]}


def is_playing(state):
    return (state["screen"] == "Game" and state["session"] == "Playing" and not state["popups"]
            and not state["overlay"])


def wait_for(driver, ready, seconds=LONGEST_APPROACH):
    for _ in range(seconds * 2):
        state = driver.ask("state")
        if ready(state):
            return state
        driver.ask("wait 0.5")
    raise Failure(f"the game never got there; it shows {state['screen']}")


def shows(name):
    return lambda state: name in names_of(state)


def open_classic(driver, until_still=False):
    driver.ask("launch")
    home = wait_for(driver, lambda state: state["screen"] == "Home" and not state["shield"])
    if "PopUpDailyBonus.OnCloseButtonClicked" in names_of(home):
        driver.ask("tap PopUpDailyBonus.OnCloseButtonClicked")
    wait_for(driver, lambda state: "StateHome.ChooseModeClassic" in names_of(state))
    driver.ask("tap StateHome.ChooseModeClassic")
    wait_for(driver, lambda state: "StateGame.OnTapToPlay" in names_of(state))
    driver.ask("tap StateGame.OnTapToPlay")
    # The panel is still on its way out.
    driver.ask("wait 1")
    if until_still:
        wait_for(driver, lambda state: state["session"] == "Playing" and state["still"])


class PaidContinue:
    """Pays coins for a continue of a full board; killed while it clears the smallest blocks."""
    name = "continue"
    record = {"coin": 100, "highestnumber_1": 12,
              SAVED_GAME: saved_game(lambda r, c: 12 - (r * 2 + c * 3) % 7, 12, time_remaining=1)}
    steps = ["tap StateContinue.OnContinueByCoinClicked"] + ["wait 0.1"] * 45

    @staticmethod
    def reach(driver):
        open_classic(driver)
        wait_for(driver, lambda state: state["screen"] == "Continue" and not state["shield"])

    @staticmethod
    def check(driver):
        if driver.stored("coin") == 100:
            return
        game = read_saved_game(driver)
        if not game or game["ContinueCount"] != 1:
            raise Failure("the continue's coins are spent and its game is gone")
        if len(saved_blocks(game)) > 54 - 21 or has_floating_block(game):
            raise Failure("the continue's game was kept half cleared")


class PaidSaw:
    """Takes a saw from the stock; killed before, during and after its cut."""
    name = "saw"
    record = {"remove_all_connection": 2,
              SAVED_GAME: saved_game(lambda r, c: [3, 3, 5, 7, 8, 5][c] if r == 8 else 0, 8,
                                     links=[((8, 3), (8, 4))])}
    steps = ["tap BoosterItem.OnBoosterClicked 1"] + ["wait 0.1"] * 15

    @staticmethod
    def reach(driver):
        open_classic(driver)
        wait_for(driver, lambda state: "BoosterItem.OnBoosterClicked" in names_of(state))

    @staticmethod
    def check(driver):
        if driver.stored("remove_all_connection") == 2:
            return
        if read_saved_game(driver)["connectors"]:
            raise Failure("the saw's stock is taken and its joint is back")


class EarnedKey:
    """Merges a block that carries a key, and opens its free number; killed on the way."""
    name = "key"
    record = {SAVED_GAME: saved_game(lambda r, c: [2, 2, 0, 5, 0, 5][c] if r == 8 else 0, 9,
                                     key_at=(8, 1))}
    steps = (["drag 8,0 8,1"] + ["wait 0.1"] * 40 + ["tap PageViewBlockMgr.OnButtonUnlockCliked"]
             + ["wait 0.1"] * 30)

    reach = staticmethod(lambda driver: open_classic(driver, until_still=True))

    @staticmethod
    def check(driver):
        check_one_key(driver, read_saved_game(driver))


def check_one_key(driver, game):
    used, kept = keys_used(driver), keys_kept(game)
    if len(used) + len(kept) != 1:
        raise Failure(f"the key is used {len(used)} times and kept {len(kept)} times")


class ShopFromPlay:
    """Plays a turn since the last save point, then opens the shop; killed on the way or in it."""
    name = "shop"
    record = {SAVED_GAME: saved_game(lambda r, c: [3, 3, 5, 7, 8, 5][c] if r == 8 else 0, 8)}
    steps = (["drag 8,0 8,1", "wait 1", "tap StateGame.OnShopClicked", "pref shop_opened 1"]
             + ["wait 0.1"] * 15)

    reach = staticmethod(lambda driver: open_classic(driver, until_still=True))

    @staticmethod
    def check(driver):
        if driver.stored("shop_opened") != 1:
            return
        game = read_saved_game(driver)
        if not game or game["score"] != 104:
            raise Failure("the turn played before the shop is lost")


# A coin block pays one coin, and a praise's plain claim ten with a fill of the piggy bank.
COIN_BLOCK = 1
PRAISE_COINS = 10
PRAISE_FILL = 50
NEXT = "Compliment.OnButtonNextClicked"
CLAIM = "StateGetReward.OnClaimClicked"
# How long a praise due takes to come after the tap to play, in the game's seconds.
PRAISE_COMES = 5


class ClaimedPraise:
    """Merges two 24s, one a coin block, into the fifth goal block and claims its praise; killed on
    the way. Finishing what is left after the relaunch pays each part exactly once."""
    name = "praise"
    coins, fill = 100, 100
    # A player who has rated takes the plain road, and Endless is open already.
    record = {"coin": coins, "PiggyBankProgress": fill, "rate": 1, "highestnumber_1": 25,
              "unlockedEndlessMode": 1, "firstTimePlayEndless": 1,
              SAVED_GAME: saved_game(lambda r, c: [24, 24, 5, 7, 8, 5][c] if r == 8 else 0, 25,
                                     coins_at={(8, 1)}, goal_blocks=4)}
    steps = (["drag 8,0 8,1"] + ["wait 0.1"] * 22 + [f"tap {NEXT}"] + ["wait 0.1"] * 22
             + [f"tap {CLAIM}"] + ["wait 0.1"] * 20)

    reach = staticmethod(lambda driver: open_classic(driver, until_still=True))

    @staticmethod
    def check(driver):
        game = read_saved_game(driver)
        if driver.stored("coin") != ClaimedPraise.coins and coin_blocks(game):
            raise Failure("the coin block's coin is paid and the block is back")
        open_classic(driver, until_still=not game.get("praiseDue"))
        if any(block["num"] == 24 for block in saved_blocks(game)):
            driver.ask("drag 8,0 8,1")
        claim_praise_if_offered(driver)
        driver.ask("quit")
        paid = driver.stored("coin") - ClaimedPraise.coins
        filled = driver.stored("PiggyBankProgress") - ClaimedPraise.fill
        if paid != COIN_BLOCK + PRAISE_COINS or filled != PRAISE_FILL:
            raise Failure(f"the merge and the claim paid {paid} coins and filled {filled}")
        if read_saved_game(driver)["numBlock20"] != 5:
            raise Failure("the goal block is not counted once")


def claim_praise_if_offered(driver):
    try:
        wait_for(driver, shows(NEXT), PRAISE_COMES)
    except Failure:
        return
    driver.ask(f"tap {NEXT}")
    wait_for(driver, shows(CLAIM))
    driver.ask(f"tap {CLAIM}")
    wait_for(driver, is_playing)


class KeyAfterCoin:
    """Merges a coin block, then a block that carries a key, whose flight ends on the packages, and
    opens its free number; killed on the way."""
    name = "key flight"
    coins = 100
    record = {"coin": coins,
              SAVED_GAME: saved_game(lambda r, c: [2, 2, 9, 4, 4, 9][c] if r == 8 else 0, 9,
                                     coins_at={(8, 1)}, key_at=(8, 4))}
    steps = (["drag 8,0 8,1"] + ["wait 0.1"] * 10 + ["drag 8,3 8,4"] + ["wait 0.1"] * 22
             + ["tap PageViewBlockMgr.OnButtonUnlockCliked"] + ["wait 0.1"] * 8)

    reach = staticmethod(lambda driver: open_classic(driver, until_still=True))

    @staticmethod
    def check(driver):
        game = read_saved_game(driver)
        coins = driver.stored("coin") + len(coin_blocks(game)) - KeyAfterCoin.coins
        if coins != COIN_BLOCK:
            raise Failure(f"the coin block is kept or paid {coins} times")
        check_one_key(driver, game)


SCENES = [PaidContinue, PaidSaw, EarnedKey, ShopFromPlay, ClaimedPraise, KeyAfterCoin]


def kill_in_scene(program, scene, seed):
    chooser = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        def reach_and_go_on(driver):
            for key, value in (PAST_TUTORIALS | scene.record).items():
                driver.ask(f"pref {key} {json.dumps(value)}")
            scene.reach(driver)
            driver.lit_by[driver.asked + chooser.randrange(len(scene.steps))] = 0
            for step in scene.steps:
                driver.ask(step)
            # The kill may come a little after the last step.
            while True:
                driver.ask("wait 0.1")

        if run(Driver(program, folder, chooser.getrandbits(32)), reach_and_go_on):
            raise Failure("the game never ended")

        def look_and_relaunch(driver):
            scene.check(driver)
            driver.ask("launch")
            driver.ask("wait 10")
            if driver.ask("state")["screen"] == "Launch":
                raise Failure("the game does not get past its launch screen")

        if not run(Driver(program, folder, chooser.getrandbits(32)), look_and_relaunch):
            raise Failure("the relaunch hangs")


# For the random play: a board of coin blocks, played at random and killed within a move.
MOST_MOVES = 40
MOVE_FUSE = 0.002
# Taps whose coins come later, after a video or a spin, would raise the figure between two answers.
PAYS_LATER = ("Video", "ClaimBonus", "PopUpDailyBonus.OnClaim", "Spin", "DailyGoal")


def coins_and_coin_blocks(driver):
    """The coins stored with the coin blocks of the stored game, and how many of those blocks stand
    in the left column, where a new row brings its coin block if it has one."""
    blocks = coin_blocks(read_saved_game(driver))
    return driver.stored("coin") + len(blocks), sum(block["col"] == 0 for block in blocks)


class CoinPlayer:
    """Plays at random from run to run, and remembers the coins and coin blocks stored as of its
    last answer: a relaunch never holds more."""

    record = {"coin": 100, "rate": 1,
              SAVED_GAME: saved_game(lambda r, c: 3 + (r * 2 + c) % 5 if r >= 4 else 0, 9,
                                     coins_at={(r, c) for r in range(4, 9) for c in range(6)})}

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.figure, self.on_left = None, 0

    def note(self, driver):
        self.figure, self.on_left = coins_and_coin_blocks(driver)

    def check_relaunch(self, driver):
        figure, on_left = coins_and_coin_blocks(driver)
        # A row that came in since the last answer may have been saved with its coin block.
        if figure > self.figure + max(0, on_left - self.on_left):
            raise Failure(f"the coins and coin blocks rose from {self.figure} to {figure}")
        self.figure, self.on_left = figure, on_left

    def next_move(self, state):
        if is_playing(state):
            blocks = blocks_of(state)
            chance = self.random.random()
            if not blocks or chance < 0.2:
                return f"wait {self.random.choice([0.5, 1, 3])}"
            merge = merging_drag(self.random, state["board"])
            return merge if merge and chance < 0.8 else random_drag(self.random, blocks)
        names = sorted(names_of(state))
        if "StateHome.ChooseModeClassic" in names:
            return "tap StateHome.ChooseModeClassic"
        names = [name for name in names if not any(part in name for part in PAYS_LATER)]
        return f"tap {self.random.choice(names)}" if names else "wait 1"

    def play(self, driver):
        driver.ask("launch")
        kill_at = self.random.randrange(MOST_MOVES)
        for move in range(HANG_SECONDS * 60):
            state = driver.ask("state")
            armed = move >= kill_at and is_playing(state)
            if armed:
                driver.kill_in(self.random.uniform(0, MOVE_FUSE))
            driver.ask(self.next_move(state))
            self.note(driver)
            if armed:
                # Nothing more is played until it comes.
                driver.process.wait()
                raise Ended
        raise Failure(f"the game is never played; it shows {state['screen']} with {sorted(names_of(state))}")


def kill_random_play(program, player, kills):
    with tempfile.TemporaryDirectory() as folder:
        def start_driver():
            return Driver(program, folder, player.random.getrandbits(32))

        def store_record(driver):
            for key, value in (PAST_TUTORIALS | player.record).items():
                driver.ask(f"pref {key} {json.dumps(value)}")
            player.note(driver)

        run(start_driver(), store_record)
        for kill in range(1, kills + 1):
            try:
                if run(start_driver(), player.play):
                    raise Failure("the game never ended")
                if not run(start_driver(), player.check_relaunch):
                    raise Failure("the relaunch hangs")
            except Failure as failure:
                sys.exit(f"play kill {kill}: {failure}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="the tessory-drive program")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scene-kills", type=int, default=5,
                        help="kills at each moment where only the saved game holds what was paid or earned")
    parser.add_argument("--play-kills", type=int, default=20,
                        help="kills within the moves of random play on a board of coin blocks")
    arguments = parser.parse_args()

    player = Player(arguments.seed)
    with tempfile.TemporaryDirectory() as folder:
        def start_driver():
            return Driver(arguments.driver, folder, player.random.getrandbits(32))

        for kill in range(1, arguments.kills + 1):
            try:
                kill_and_relaunch(start_driver, player)
            except Failure as failure:
                sys.exit(f"kill {kill}: {failure}")
    for scene in SCENES:
        for kill in range(1, arguments.scene_kills + 1):
            try:
                kill_in_scene(arguments.driver, scene, player.random.getrandbits(32))
            except Failure as failure:
                sys.exit(f"{scene.name} kill {kill}: {failure}")
    coin_player = CoinPlayer(player.random.getrandbits(32))
    kill_random_play(arguments.driver, coin_player, arguments.play_kills)
    print(f"{arguments.kills} kills lost none of {player.writes} writes; records reached {player.floors}")
    print(f"{arguments.scene_kills} kills in each of {', '.join(scene.name for scene in SCENES)} lost nothing")
    print(f"{arguments.play_kills} kills in random play never raised the coins and coin blocks above "
          f"the last answer; they ended at {coin_player.figure}")


if __name__ == "__main__":
    main()
