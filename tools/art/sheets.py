"""Reads the SVG sheets and turns each symbol into a self-contained SVG document."""

import copy
import functools
import hashlib
import json
import math
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

ART_DIR = Path(__file__).resolve().parents[2] / "assets" / "art"
SVG = "http://www.w3.org/2000/svg"
DEFAULT_SCALE = 2
IDENTIFIER = re.compile(r"[a-z][a-z0-9_]*")
PLACEHOLDER = re.compile(r"\{(\w+)\}")
REFERENCE = re.compile(r"""(?:url\(['"]?|href=")#([\w.-]+)""")
CPP_KEYWORDS = frozenset(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char class compl concept
    const consteval constexpr constinit continue decltype default delete do double else enum explicit
    export extern false float for friend goto if inline int long mutable namespace new noexcept not
    not_eq nullptr operator or or_eq private protected public register requires return short signed
    sizeof static struct switch template this throw true try typedef typeid typename union unsigned
    using virtual void volatile while xor xor_eq""".split()
)

ET.register_namespace("", SVG)


class ArtError(Exception):
    """A fault in the sources, worded for the artist."""


def digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:32]


@dataclass(frozen=True)
class Sprite:
    group: str
    name: str
    family: str | None
    size: tuple  # layout units
    pixels: tuple
    slice: tuple | None
    standalone: bool
    document: str

    @property
    def path(self):
        return f"{self.group}/{self.name}"

    @functools.cached_property
    def key(self):
        return digest(self.document)


def load_sprites(art_dir=ART_DIR, group="*"):
    """Every sprite of the matching groups, in sheet order."""
    shared = _definitions(_parse(art_dir / "defs.svg"))
    sprites = []
    owners = {}
    for sheet in sorted(art_dir.glob(f"{group}/*.svg")):
        try:
            _check_identifier(sheet.parent.name)
            for sprite in _read_sheet(sheet, shared):
                _claim_names(sprite, sheet, owners)
                sprites.append(sprite)
        except ArtError as error:
            raise ArtError(f"{sheet}: {error}") from None
    return sprites


def _claim_names(sprite, sheet, owners):
    """Sprites and families share their group's C++ namespace."""
    family = (sprite.group, sprite.family)
    owner = f"a family in {sheet.name}"
    if sprite.family and owners.setdefault(family, owner) != owner:
        raise ArtError(f"duplicate name '{sprite.family}': already {owners[family]}")
    name = (sprite.group, sprite.name)
    if name in owners:
        raise ArtError(f"duplicate name '{sprite.name}': already {owners[name]}")
    owners[name] = f"a sprite in {sheet.name}"


def _parse(path):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise ArtError(f"malformed SVG in {path.name}: {error}") from None
    if root.tag != f"{{{SVG}}}svg":
        raise ArtError(f'the root of {path.name} must be <svg xmlns="{SVG}">')
    if root.find(f".//{{{SVG}}}feDropShadow") is not None:
        raise ArtError(f"rsvg-convert cannot draw the feDropShadow in {path.name}; use blur, offset and merge")
    return root


def _text(element):
    return ET.tostring(element, encoding="unicode").strip()


def _ids(element):
    return [node.get("id") for node in element.iter() if node.get("id")]


def _definitions(root):
    """Maps each id to the text of the definition that holds it. Style sheets go under None."""
    found = {None: "".join(_text(style) for style in root.iter(f"{{{SVG}}}style"))}
    for element in root.iterfind(f"{{{SVG}}}defs/*"):
        found.update(dict.fromkeys(_ids(element), _text(element)))
    return found


def _read_sheet(sheet, shared):
    root = _parse(sheet)
    own = _definitions(root)
    definitions = shared | own | {None: shared[None] + own[None]}
    symbols = [each for symbol in root.iterfind(f"{{{SVG}}}symbol") for each in _expand(symbol, sheet)]
    sizes = {f"#{symbol.get('id')}": _numbers(symbol, "viewBox", 4)[2:] for symbol, _ in symbols}
    for symbol, _ in symbols:
        _check_identifier(symbol.get("id", ""))
        _size_uses(symbol, sizes)
        definitions.update(dict.fromkeys(_ids(symbol), _text(symbol)))
    return [_sprite(sheet.parent.name, symbol, family, definitions) for symbol, family in symbols]


def _size_uses(symbol, sizes):
    """A <use> of a sprite draws it at its own size by default; plain SVG would fill the viewport."""
    for use in symbol.iter(f"{{{SVG}}}use"):
        if use.get("href") in sizes and not {"width", "height"} & use.attrib.keys():
            width, height = sizes[use.get("href")]
            use.attrib.update(width=str(width), height=str(height))


def _expand(symbol, sheet):
    """The (symbol, family name) pairs that a symbol stands for: itself, or one per row of its table."""
    table = symbol.get("data-each")
    if table is None:
        return [(symbol, None)]
    family = re.sub(r"_?\{\w+\}", "", symbol.get("id", "")).strip("_")
    _check_identifier(family)
    template = _text(symbol)
    try:
        rows = json.loads((sheet.parent / table).read_text())
        return [(ET.fromstring(PLACEHOLDER.sub(lambda m: str(row[m[1]]), template)), family) for row in rows]
    except KeyError as error:
        raise ArtError(f"a row of {table} has no {error}") from None
    except (OSError, ValueError, TypeError, ET.ParseError) as error:
        raise ArtError(f"cannot expand {table}: {error}") from None


def _check_identifier(name):
    if not IDENTIFIER.fullmatch(name) or name in CPP_KEYWORDS:
        raise ArtError(f"'{name}' is not a snake_case C++ identifier")


def _numbers(symbol, attribute, count):
    try:
        values = [float(word) for word in symbol.get(attribute, "").replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise ArtError(f"'{symbol.get('id')}' needs {count} number(s) in {attribute}")
    return tuple(int(value) if value.is_integer() else value for value in values)


def _sprite(group, symbol, family, definitions):
    name = symbol.get("id")
    width, height = _numbers(symbol, "viewBox", 4)[2:]
    scale = _numbers(symbol, "data-scale", 1)[0] if "data-scale" in symbol.attrib else DEFAULT_SCALE
    if min(width, height, scale) <= 0:
        raise ArtError(f"'{name}' has no area")
    borders = _numbers(symbol, "data-slice", 4) if "data-slice" in symbol.attrib else None
    if borders and (borders[0] + borders[2] > width or borders[1] + borders[3] > height):
        raise ArtError(f"the slice borders of '{name}' overlap")
    pixels = (math.ceil(width * scale), math.ceil(height * scale))

    body = copy.copy(symbol)
    body.tag = f"{{{SVG}}}g"
    drawing = _text(body)
    document = (
        f'<svg xmlns="{SVG}" width="{pixels[0]}" height="{pixels[1]}" viewBox="{symbol.get("viewBox")}" '
        f'preserveAspectRatio="none" font-family="\'M PLUS 1\'" font-weight="900">'
        f"<defs>{_needed_definitions(name, drawing, set(_ids(symbol)), definitions)}</defs>{drawing}</svg>"
    )
    standalone = symbol.get("data-standalone") == "true"
    return Sprite(group, name, family, (width, height), pixels, borders, standalone, document)


def _needed_definitions(name, drawing, own_ids, definitions):
    """Only what the drawing refers to, so that an edit elsewhere leaves its cached picture valid."""
    needed = [definitions[None]]
    pending = [drawing, definitions[None]]
    while pending:
        for reference in REFERENCE.findall(pending.pop()):
            if reference in own_ids:
                continue
            if reference not in definitions:
                raise ArtError(f"'{name}' refers to #{reference}, which is not defined")
            if definitions[reference] not in needed:
                needed.append(definitions[reference])
                pending.append(definitions[reference])
    return "".join(needed)
