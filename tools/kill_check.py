"""Kills a playing driver at random moments, always on the same data folder. Every relaunch must
start, find nothing damaged, and still hold every write that was answered before the kill."""

import argparse
import base64
import json
import random
import signal
import subprocess
import sys
import tempfile
import threading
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
        blocks = [(r, c) for r, row in enumerate(state["board"]) for c, value in enumerate(row) if value]
        on_board = state["screen"] == "Game" and state["session"] == "Playing" and not state["popups"]
        chance = self.random.random()
        if chance < 0.03:
            return "background 60"
        if names and (chance < 0.15 or not on_board):
            return f"tap {self.random.choice(names)}"
        if not blocks:
            return "wait 1"
        (row, col), (_, to) = self.random.choice(blocks), self.random.choice(blocks)
        above = max(0, min(r for r, _ in blocks) - 1)
        return f"drag {row},{col} {above},{col} {above},{to}"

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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="the tessory-drive program")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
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
    print(f"{arguments.kills} kills lost none of {player.writes} writes; records reached {player.floors}")


if __name__ == "__main__":
    main()
