"""Decides where each sprite goes. Works on sizes alone, so it needs no picture."""

from collections import defaultdict
from dataclasses import dataclass, field, replace

from sheets import ArtError, digest

PAGE_SIZE = 2048
PADDING = 4
MIPMAP_STEP = 4
# Drawn together in almost every frame, so they share pages; the first get the first page.
CORE_GROUPS = ("ui", "icons", "fx", "board", "game")
CORE_ATLAS = "core"
# Twice as tall, so that the core groups fit on one page: the game screen and what celebrates over
# it then draw from one texture. It holds no more texels than two square pages would.
CORE_PAGE_HEIGHT = 2 * PAGE_SIZE


@dataclass
class Page:
    file: str
    padding: int = PADDING
    placements: list = field(default_factory=list)  # (sprite, x, y)
    free: list = field(default_factory=lambda: [(0, 0, PAGE_SIZE, PAGE_SIZE)])  # left, top, right, bottom

    @property
    def size(self):
        right = max(x + sprite.pixels[0] for sprite, x, _ in self.placements) + self.padding
        bottom = max(y + sprite.pixels[1] for sprite, _, y in self.placements) + self.padding
        # Sides that halve evenly keep the sprites of a shared page in place in its mipmaps.
        step = MIPMAP_STEP if self.padding else 1
        return right + -right % step, bottom + -bottom % step

    @property
    def key(self):
        return digest(repr([self.padding, self.size] + [(sprite.key, x, y) for sprite, x, y in self.placements]))

    def place(self, sprite):
        """Puts the sprite in the topmost free rectangle that holds it; false if none does."""
        width, height = (side + 2 * self.padding for side in sprite.pixels)
        spots = [(t, l) for l, t, r, b in self.free if r - l >= width and b - t >= height]
        if not spots:
            return False
        top, left = min(spots)
        self.placements.append((sprite, left + self.padding, top + self.padding))
        self._occupy(left, top, left + width, top + height)
        return True

    def _occupy(self, left, top, right, bottom):
        """Keeps `free` the list of maximal empty rectangles."""
        kept, pieces = [], set()
        for l, t, r, b in self.free:
            if left >= r or right <= l or top >= b or bottom <= t:
                kept.append((l, t, r, b))
            else:
                pieces |= {(l, t, left, b), (right, t, r, b), (l, t, r, top), (l, bottom, r, b)}
        pieces = [p for p in pieces if p[0] < p[2] and p[1] < p[3]]
        rivals = kept + pieces
        self.free = kept + [p for p in pieces if not any(p != q and _contains(q, p) for q in rivals)]


def _contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _packing_order(sprite):
    priority = CORE_GROUPS.index(sprite.group) if sprite.group in CORE_GROUPS else len(CORE_GROUPS)
    return priority, sprite.group, -sprite.pixels[1], -sprite.pixels[0], sprite.name


def _check_size(sprite):
    limit = PAGE_SIZE if sprite.standalone else PAGE_SIZE - 2 * PADDING
    if max(sprite.pixels) > limit:
        raise ArtError(f"{sprite.path} is {max(sprite.pixels)} pixels long, over {limit}; lower its data-scale")


def _new_page(atlas, index):
    height = CORE_PAGE_HEIGHT if atlas == CORE_ATLAS else PAGE_SIZE
    return Page(f"{atlas}_{index}.png", free=[(0, 0, PAGE_SIZE, height)])


def _add_group(atlas, pages, sprites):
    """Keeps a group on one page where it can: split, its sprites would switch textures as they are drawn."""
    for index, page in enumerate(pages):
        trial = replace(page, placements=list(page.placements))
        if all(trial.place(sprite) for sprite in sprites):
            pages[index] = trial
            return
    first_new = len(pages)
    for sprite in sprites:
        while not any(page.place(sprite) for page in pages[first_new:]):
            pages.append(_new_page(atlas, len(pages)))


def pack(sprites):
    """The pages that hold the sprites, the shared ones first."""
    groups = defaultdict(list)
    standalone = []
    for sprite in sorted(sprites, key=_packing_order):
        _check_size(sprite)
        if sprite.standalone:
            standalone.append(Page(f"{sprite.group}.{sprite.name}.png", 0, [(sprite, 0, 0)]))
        else:
            groups[sprite.group].append(sprite)
    atlases = defaultdict(list)
    for group, members in groups.items():
        atlas = CORE_ATLAS if group in CORE_GROUPS else group
        _add_group(atlas, atlases[atlas], members)
    return [page for pages in atlases.values() for page in pages] + standalone


def manifest(pages):
    sprites = {}
    for index, page in enumerate(pages):
        for sprite, x, y in page.placements:
            (w, h), (width, height) = sprite.pixels, sprite.size
            sprites[sprite.path] = dict(page=index, x=x, y=y, w=w, h=h, width=width, height=height)
            if sprite.slice:
                sprites[sprite.path]["slice"] = sprite.slice
    return {
        "pages": [dict(file=page.file, width=page.size[0], height=page.size[1]) for page in pages],
        "sprites": sprites,
    }
