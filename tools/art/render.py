#!/usr/bin/env python3
"""Renders the game's sprites (tools/art/sprites/*.py, needs python3-cairo) to data/Sprite/ and
synthesises its sound effects (tools/art/sounds/*.py, standard library only) to data/audio/.

    python3 tools/art/render.py                 # everything
    python3 tools/art/render.py UI/Common       # only names starting with a prefix
    python3 tools/art/render.py --check         # compare with the committed files, write nothing

Output is deterministic: the same sources give the same bytes. --check exits 1 when a committed
file differs or is missing, and 77 (skipped) when python3-cairo is not installed.
"""

import argparse
import io
import os
import sys

SKIP = 77


def _cairo_or_reexec():
    try:
        import cairo  # noqa: F401

        return True
    except ImportError:
        pass
    # A private Python ahead of Debian's on PATH lacks Debian's python3-cairo: use Debian's.
    system = "/usr/bin/python3"
    if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
        if not os.environ.get("BINGO_ART_REEXEC"):
            os.environ["BINGO_ART_REEXEC"] = "1"
            os.execv(system, [system] + sys.argv)
    return False


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import png, registry, synth  # noqa: E402


def render_sprite(s):
    import cairo

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, s.w, s.h)
    ctx = cairo.Context(surface)
    s.draw(ctx, s.w, s.h)
    surface.flush()
    out = io.BytesIO()
    surface.write_to_png(out)
    return png.with_border(out.getvalue(), s.border)


def sprite_file(name):
    return os.path.join(registry.SPRITE_DIR, *name.split("/")) + ".png"


def sound_file(name):
    return os.path.join(registry.AUDIO_DIR, *name.split("/")) + ".wav"


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def write(path, data):
    if read(path) == data:
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def run(items, make, where, check, label):
    bad = changed = 0
    for name, item in sorted(items.items()):
        data = make(item)
        path = where(name)
        if check:
            if make(item) != data:
                print(f"{label} {name}: two renders differ (not deterministic)")
                bad += 1
            elif read(path) != data:
                print(f"{label} {name}: {os.path.relpath(path, registry.REPO)} is not what its "
                      f"source renders; run tools/art/render.py")
                bad += 1
        elif write(path, data):
            print(f"wrote {os.path.relpath(path, registry.REPO)}")
            changed += 1
    return bad, changed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("prefix", nargs="*", help="only names starting with one of these")
    ap.add_argument("--check", action="store_true", help="compare, write nothing")
    ap.add_argument("--sprites", action="store_true", help="sprites only")
    ap.add_argument("--sounds", action="store_true", help="sounds only")
    args = ap.parse_args()
    do_sprites = args.sprites or not args.sounds
    do_sounds = args.sounds or not args.sprites

    def chosen(table):
        if not args.prefix:
            return table
        return {k: v for k, v in table.items() if any(k.startswith(p) for p in args.prefix)}

    bad = changed = 0
    skipped = False
    if do_sounds:
        b, c = run(chosen(registry.load("sounds")), synth.wav_bytes, sound_file, args.check,
                   "sound")
        bad, changed = bad + b, changed + c
    if do_sprites:
        if _cairo_or_reexec():
            b, c = run(chosen(registry.load("sprites")), render_sprite, sprite_file, args.check,
                       "sprite")
            bad, changed = bad + b, changed + c
        else:
            print("sprites skipped: python3-cairo is not installed (apt-get install python3-cairo)")
            skipped = True
    if args.check:
        if bad:
            print(f"{bad} file(s) differ from their sources")
            return 1
        done = [k for k, on in (("sounds", do_sounds), ("sprites", do_sprites and not skipped))
                if on]
        if done:
            print(" and ".join(done) + " match their sources")
        return SKIP if skipped and not do_sounds else 0  # nothing was compared
    print(f"{changed} file(s) written")
    return SKIP if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
