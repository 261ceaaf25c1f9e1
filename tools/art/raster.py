"""Draws sprites and pages into a cache, named by content, that all checkouts share."""

import io
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from sheets import ART_DIR, ArtError

FONT_DIR = ART_DIR.parent / "fonts"
# Raise it when the same sources should give different pixels.
CACHE_VERSION = 1


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def sprite_files(sprites):
    """The PNG file of each sprite."""
    return _cached(sprites, _draw_sprite)


def page_files(pages):
    """The PNG file of each page."""
    missing = [page for page in pages if not _cache_file(page).exists()]
    sprite_files([sprite for page in missing for sprite, _, _ in page.placements])
    return _cached(pages, _draw_page)


def _cache_file(item):
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return home / "tessory-art" / f"v{CACHE_VERSION}" / f"{item.key}.png"


def _cached(items, draw):
    missing = [item for item in items if not _cache_file(item).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda item: write_atomically(_cache_file(item), draw(item)), missing))
    return [_cache_file(item) for item in items]


def _draw_sprite(sprite):
    environment = os.environ | {"FONTCONFIG_FILE": str(FONT_DIR / "fonts.conf")}
    try:
        result = subprocess.run(["rsvg-convert"], input=sprite.document.encode(), capture_output=True, env=environment)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is not installed (package librsvg2-bin)") from None
    if result.returncode != 0:
        raise ArtError(f"{sprite.path}: {result.stderr.decode().strip()}")
    return result.stdout


def _draw_page(page):
    image = Image.new("RGBA", page.size)
    for sprite, x, y in page.placements:
        picture = Image.open(_cache_file(sprite)).convert("RGBA")
        image.paste(_extruded(picture, page.padding), (x - page.padding, y - page.padding))
    png = io.BytesIO()
    image.save(png, "PNG", compress_level=3)
    return png.getvalue()


def _extruded(picture, padding):
    """Repeats the edge pixels outwards, so that filtering never reads a neighbour."""
    width, height = picture.size
    result = Image.new("RGBA", (width + 2 * padding, height + 2 * padding))
    result.paste(picture, (padding, padding))
    for source, targets in ((padding, range(padding)), (padding + width - 1, range(padding + width, result.width))):
        for x in targets:
            result.paste(result.crop((source, 0, source + 1, result.height)), (x, 0))
    for source, targets in ((padding, range(padding)), (padding + height - 1, range(padding + height, result.height))):
        for y in targets:
            result.paste(result.crop((0, source, result.width, source + 1)), (0, y))
    return result
