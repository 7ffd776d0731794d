#!/usr/bin/env python3
"""Checks, with the standard library only, that every sprite source has its PNG under
data/Sprite/ at its declared size and border, that every PNG there has a source, and the same for
the sound clips under data/audio/. Exits 1 with a list of what is wrong.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import png, registry  # noqa: E402


def files_under(root, ext):
    found = set()
    for folder, _, files in os.walk(root):
        for f in files:
            if f.endswith(ext):
                rel = os.path.relpath(os.path.join(folder, f), root)
                found.add(rel[: -len(ext)].replace(os.sep, "/"))
    return found


def pair_up(problems, kind, sources, files, folder, ext, render):
    """Lists the files that have no source and the sources that have no file."""
    for name in sorted(files - set(sources)):
        problems.append(f"{folder}/{name}{ext} has no source in tools/art/{kind}s/")
    for name in sorted(set(sources) - files):
        problems.append(f"{kind} {name} ({sources[name].module}) has no {folder}/{name}{ext}; "
                        f"run {render}")


def check_sprites(problems):
    sources = registry.load("sprites")
    pictures = files_under(registry.SPRITE_DIR, ".png")
    pair_up(problems, "sprite", sources, pictures, "data/Sprite", ".png", "tools/art/render.py")
    for name in sorted(set(sources) & pictures):
        s = sources[name]
        with open(os.path.join(registry.SPRITE_DIR, *name.split("/")) + ".png", "rb") as f:
            data = f.read()
        try:
            size, border = png.size(data), png.border(data)
        except ValueError as e:
            problems.append(f"data/Sprite/{name}.png: {e}")
            continue
        if size != (s.w, s.h):
            problems.append(f"data/Sprite/{name}.png is {size[0]}x{size[1]}, its source draws "
                            f"{s.w}x{s.h}")
        if (tuple(s.border) if s.border else None) != border:
            problems.append(f"data/Sprite/{name}.png has border {border}, its source {s.border}")
    return len(sources)


def check_sounds(problems):
    sources = registry.load("sounds")
    clips = files_under(registry.AUDIO_DIR, ".wav")
    pair_up(problems, "sound", sources, clips, "data/audio", ".wav",
            "tools/art/render.py --sounds")
    return len(sources)


def main():
    problems = []
    sprites = check_sprites(problems)
    sounds = check_sounds(problems)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    print(f"{sprites} sprites and {sounds} sounds each have their file, and every file its source")
    return 0


if __name__ == "__main__":
    sys.exit(main())
