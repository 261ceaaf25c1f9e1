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
LAUNCHES = 7
SETTLE_SECONDS = 8
WATCH_SECONDS = 5


class Program:
    """A program in a window, on a fresh data folder, whose frames are seen through the probe."""

    def __init__(self, name):
        self.folder = tempfile.TemporaryDirectory()
        self.log = Path(self.folder.name, "frames")
        command = [BUILD / name, "--screen", "540x960", "--data-dir", self.folder.name]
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
        return [float(line) for line in self.log.read_text().split()]

    def peak_megabytes(self):
        return int(re.search(r"VmHWM:\s*(\d+)", self._proc("status"))[1]) / 1024

    def watch(self):
        """Its frames a second, and the share of a core that its main thread takes."""
        frames, busy = len(self.frames()), self._busy_seconds()
        time.sleep(WATCH_SECONDS)
        rate = (len(self.frames()) - frames) / WATCH_SECONDS
        share = (self._busy_seconds() - busy) / WATCH_SECONDS
        return f"{rate:.1f} frames a second, main thread {share:.1%} busy"

    def window(self, action):
        subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), action], check=True)
        time.sleep(1)

    def _busy_seconds(self):
        return int(self._proc("schedstat").split()[0]) / 1e9

    def _proc(self, name):
        return Path(f"/proc/{self.process.pid}/{name}").read_text()


def first_frame_milliseconds(name):
    with Program(name) as program:
        return (program.frames()[0] - program.started) * 1000


def report(what, result):
    print(f"{what:28}{result}", flush=True)


def compare(what, game, bare, unit):
    report(what, f"{game - bare:+.0f} {unit} ({game:.0f} against {bare:.0f})")


def main():
    # The best of each, taken in turns, so that other work on the machine does not skew them.
    turns = [[first_frame_milliseconds(name) for name in ("tessory", "bare-window")] for _ in range(LAUNCHES)]
    compare("First frame", *map(min, zip(*turns)), "ms")

    with Program("bare-window") as bare:
        time.sleep(1)
        bare_peak = bare.peak_megabytes()
    with Program("tessory") as game:
        time.sleep(SETTLE_SECONDS)
        report("In the tutorial", game.watch())
        game.window("windowunmap")
        report("Minimised", game.watch())
        game.window("windowmap")
        report("Restored", game.watch())
        compare("Peak memory, tutorial", game.peak_megabytes(), bare_peak, "MB")


if __name__ == "__main__":
    main()
