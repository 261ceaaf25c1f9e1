"""Bakes the SVG sheets into atlas pages, a manifest and a C++ header per group. See docs/art.md."""

import argparse
import json
import sys
from collections import defaultdict
from pathlib import Path

import atlas
import raster
from sheets import ART_DIR, ArtError, load_sprites


def header(group, sprites):
    families = defaultdict(list)
    for sprite in sprites:
        if sprite.family:
            families[sprite.family].append(sprite.name)
    lines = [f"// Generated from assets/art/{group}/ by tools/art/bake.py.", "#pragma once", ""]
    if families:
        lines += ["#include <array>", ""]
    lines += ['#include "engine/gfx/sprite.h"', "", f"namespace tessory::art::{group} {{", ""]
    # Sorted, so that moving a symbol about recompiles nothing.
    lines += sorted(f'inline constexpr Sprite {sprite.name}{{"{sprite.path}"}};' for sprite in sprites)
    for family, names in sorted(families.items()):
        lines.append(f"inline constexpr std::array<Sprite, {len(names)}> {family}{{{', '.join(names)}}};")
    lines += ["", f"}}  // namespace tessory::art::{group}", ""]
    return "\n".join(lines)


def synchronise(folder, files, stale):
    """Writes the files that differ and removes others that match `stale`. CMake keeps files here too."""
    for name, data in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            raster.write_atomically(path, data)
    for path in folder.glob(stale):
        if path.name not in files:
            path.unlink()


def bake(art_dir, build_dir):
    sprites = load_sprites(art_dir)
    pages = atlas.pack(sprites)
    assets = {page.file: file.read_bytes() for page, file in zip(pages, raster.page_files(pages))}
    assets["manifest.json"] = json.dumps(atlas.manifest(pages), sort_keys=True).encode()
    synchronise(build_dir / "assets" / "art", assets, "*.png")

    groups = defaultdict(list)
    for sprite in sprites:
        groups[sprite.group].append(sprite)
    headers = {f"{group}.h": header(group, members).encode() for group, members in groups.items()}
    synchronise(build_dir / "generated" / "art", headers, "*.h")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--art-dir", type=Path, default=ART_DIR)
    arguments = parser.parse_args()
    try:
        bake(arguments.art_dir, arguments.build_dir)
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
