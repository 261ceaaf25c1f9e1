"""Bakes small sheets and checks the files that come out."""

import json
import os
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from bake import bake
from sheets import SVG, ArtError

RED = (255, 0, 0, 255)
BLUE = (0, 0, 255, 255)


def square(name, fill="red", side=4, options=""):
    box = f'viewBox="0 0 {side} {side}"'
    return f'<symbol id="{name}" {box} {options}><rect width="{side}" height="{side}" fill="{fill}"/></symbol>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        os.environ["XDG_CACHE_HOME"] = str(self.root / "cache")
        self.output = self.root / "assets" / "art"
        self.paint("red")

    def write(self, name, body):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg xmlns="{SVG}">{body}</svg>' if path.suffix == ".svg" else body)

    def paint(self, colour):
        self.write("defs.svg", f'<defs><linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient></defs>')

    def bake(self):
        bake(self.root / "art", self.root)
        self.manifest = json.loads((self.output / "manifest.json").read_text())

    def pixel(self, name, x, y):
        sprite = self.manifest["sprites"][name]
        with Image.open(self.output / self.manifest["pages"][sprite["page"]]["file"]) as page:
            return page.getpixel((sprite["x"] + x, sprite["y"] + y))

    def test_a_family_keeps_table_order_and_extrudes_its_edges(self):
        self.write("ui/rows.json", '[{"n": 2, "fill": "red"}, {"n": 1, "fill": "blue"}]')
        self.write("ui/a.svg", square("tile_{n}", "{fill}", options='data-each="rows.json" data-slice="1 0 1 2"'))
        self.bake()
        self.assertEqual([self.pixel("ui/tile_2", at, at) for at in (-4, 0, 11)], [RED] * 3)
        self.assertEqual([self.pixel("ui/tile_1", at, at) for at in (-4, 0, 11)], [BLUE] * 3)
        self.assertEqual(self.manifest["sprites"]["ui/tile_1"]["slice"], [1, 0, 1, 2])
        self.assertIn("tile{tile_2, tile_1}", (self.root / "generated/art/ui.h").read_text())

    def test_a_shared_edit_redraws_its_users_and_leaves_the_header_alone(self):
        self.write("ui/a.svg", square("dot", "url(#paint)") + '<symbol id="big" viewBox="0 0 8 8"><use href="#dot"/></symbol>')
        self.bake()
        header = self.root / "generated/art/ui.h"
        os.utime(header, (0, 0))
        self.paint("blue")
        self.bake()
        self.assertEqual(self.pixel("ui/big", 7, 7), BLUE)
        self.assertEqual(self.pixel("ui/big", 9, 9)[3], 0)
        self.assertEqual(header.stat().st_mtime, 0)

    def test_core_groups_share_a_taller_page_but_are_not_split(self):
        big = square("a", side=700) + square("b", side=700)
        self.write("ui/a.svg", big)
        self.write("board/a.svg", square("a", side=700) + square("b"))
        self.write("game/a.svg", square("a") + square("wall", options='data-standalone="true"'))
        self.write("wheel/a.svg", big)
        self.bake()
        pages = {name: sprite["page"] for name, sprite in self.manifest["sprites"].items()}
        self.assertEqual(
            pages,
            {"ui/a": 0, "ui/b": 0, "game/a": 0, "board/a": 1, "board/b": 1, "wheel/a": 2, "wheel/b": 3, "game/wall": 4},
        )

    def test_only_stale_pages_are_removed(self):
        self.output.mkdir(parents=True)
        for name in ("old_0.png", "cmake_install.cmake"):
            (self.output / name).touch()
        self.bake()
        self.assertEqual({path.name for path in self.output.iterdir()}, {"cmake_install.cmake", "manifest.json"})

    def test_faults_are_named(self):
        for body, message in [
            (square("a") + square("a"), "duplicate name 'a'"),
            (square("delete"), "identifier"),
            (square("two-words"), "identifier"),
            (square("a", "url(#missing)"), "#missing"),
            (square("a", options='data-slice="3 0 3 0"'), "overlap"),
            (square("a", side=1024), "data-scale"),
            (square("a_{n}", options='data-each="none.json"'), "none.json"),
            ("<defs><filter><feDropShadow/></filter></defs>", "feDropShadow"),
            ("<symbol>", "malformed"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ArtError, message):
                self.write("ui/a.svg", body)
                self.bake()


if __name__ == "__main__":
    unittest.main()
