#!/usr/bin/env python3
"""Measures the real game in a real window, beside a bare one. Needs an X display to itself."""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
GAME = ["tessory"]
YARDSTICKS = [["bare-window"], ["bare-window", "--triangle"]]
LAUNCHES = 7
SETTLE_SECONDS = 8
WATCH_SECONDS = 5


class Program:
    """A program in a window, on a fresh data folder, whose frames are seen through the probe."""

    def __init__(self, name, *options, screen="540x960"):
        self.folder = tempfile.TemporaryDirectory()
        self.log = Path(self.folder.name, "frames")
        command = [BUILD / name, *options, "--screen", screen, "--data-dir", self.folder.name]
        probed = dict(os.environ, LD_PRELOAD=BUILD / "libswap_probe.so", ALSOFT_DRIVERS="null")
        with self.log.open("w") as log:
            self.started = time.monotonic()
            self.process = subprocess.Popen(command, env=probed, stdout=log)

    def __enter__(self):
        while not self.frames():
            if self.process.poll() is not None:
                sys.exit(f"{self.process.args[0]} ended before it showed a frame")
            time.sleep(0.05)
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()
        self.folder.cleanup()

    def frames(self):
        return self.log.read_text().splitlines()

    def peak_megabytes(self):
        return int(re.search(r"VmHWM:\s*(\d+)", self._proc("status"))[1]) / 1024

    def watch(self):
        """Its frames a second, and the share of a core that its main thread takes."""
        frames, busy = len(self.frames()), self._busy_seconds()
        time.sleep(WATCH_SECONDS)
        rate = (len(self.frames()) - frames) / WATCH_SECONDS
        share = (self._busy_seconds() - busy) / WATCH_SECONDS
        return f"{rate:.1f} frames a second, main thread {share:.1%} busy"

    def _busy_seconds(self):
        return int(self._proc("schedstat").split()[0]) / 1e9

    def _proc(self, name):
        return Path(f"/proc/{self.process.pid}/{name}").read_text()


def use_window(action):
    subprocess.run(["xdotool", "search", "--name", "^Tessory$", action], check=True)
    time.sleep(1)


def first_frame_milliseconds(command):
    """The best of a few launches: by the clock, and in processor time, which a busy machine skews less."""
    waits, works = [], []
    for _ in range(LAUNCHES):
        with Program(*command) as program:
            shown, work = map(float, program.frames()[0].split())
            waits.append(shown - program.started)
            works.append(work)
    return min(waits) * 1000, min(works) * 1000


def peak_megabytes(command):
    with Program(*command) as program:
        time.sleep(1)
        return program.peak_megabytes()


def tour_peak_megabytes():
    tour = subprocess.Popen([BUILD / "tessory-bench", "--benchmark_filter=WholeTour"])
    _, status, usage = os.wait4(tour.pid, 0)
    if status != 0:
        sys.exit("The tour failed")
    return usage.ru_maxrss / 1024


def report(what, result):
    print(f"{what:28}{result}", flush=True)


def compare(what, unit, game, bare, triangle):
    report(what, f"{game:.0f} {unit}: {game - bare:+.0f} on a bare window, {game - triangle:+.0f} on a triangle")


def main():
    waits, works = zip(*map(first_frame_milliseconds, [GAME, *YARDSTICKS]))
    compare("First frame", "ms", *waits)
    compare("First frame, processor", "ms", *works)

    # Small enough for a software GL to keep up, so that the game's own pacing sets the rate.
    with Program(*GAME, screen="180x320") as game:
        time.sleep(SETTLE_SECONDS)
        report("In a small window", game.watch())

    peaks = list(map(peak_megabytes, YARDSTICKS))
    with Program(*GAME) as game:
        time.sleep(SETTLE_SECONDS)
        report("In the tutorial", game.watch())
        use_window("windowunmap")
        report("Minimised", game.watch())
        use_window("windowmap")
        report("Restored", game.watch())
        compare("Peak memory, tutorial", "MB", game.peak_megabytes(), *peaks)
    compare("Peak memory, silent tour", "MB", tour_peak_megabytes(), *peaks)


if __name__ == "__main__":
    main()
