"""Where sprite and sound sources register themselves.

A sprite is a function drawing on a cairo context of exactly (w, h) pixels; a sound is a
function returning float samples in -1..1 at RATE samples per second. Modules under
tools/art/sprites/ and tools/art/sounds/ register them with the decorators below; importing a
module must not need cairo (only drawing does), so the pipeline can list its sources anywhere.
"""

import importlib.util
import os
import sys
from dataclasses import dataclass
from typing import Callable, Optional, Tuple

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL_DIR = os.path.dirname(HERE)
REPO = os.path.dirname(os.path.dirname(TOOL_DIR))
SPRITE_DIR = os.path.join(REPO, "data", "Sprite")
AUDIO_DIR = os.path.join(REPO, "data", "audio")


@dataclass
class Sprite:
    name: str  # below Sprite/, no extension: "UI/Common/btn_ok"
    w: int
    h: int
    draw: Callable
    border: Optional[Tuple[int, int, int, int]]  # left, top, right, bottom kept unscaled
    module: str


@dataclass
class Sound:
    name: str  # below audio/, no extension: "se_click"
    make: Callable
    module: str


SPRITES = {}
SOUNDS = {}


def _add(table, key, value):
    if key in table:
        raise SystemExit(f"{value.module}: {key} is already drawn by {table[key].module}")
    table[key] = value


def sprite(name, w, h, border=None):
    """Registers a drawing function as the sprite "Sprite/<name>" of w x h pixels.

    border: (left, top, right, bottom) pixels that keep their size when the game draws the
    sprite at another size (corners of a panel or a pill); None stretches the whole picture.
    """

    def deco(fn):
        _add(SPRITES, name, Sprite(name, int(w), int(h), fn, border, fn.__module__))
        return fn

    return deco


def sound(name):
    """Registers a function returning the samples of the clip "audio/<name>"."""

    def deco(fn):
        _add(SOUNDS, name, Sound(name, fn, fn.__module__))
        return fn

    return deco


def load(kind):
    """Imports every module of tools/art/<kind>/ (sprites or sounds), in name order."""
    folder = os.path.join(TOOL_DIR, kind)
    if TOOL_DIR not in sys.path:
        sys.path.insert(0, TOOL_DIR)
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".py") or file.startswith("_"):
            continue
        mod_name = f"{kind}.{file[:-3]}"
        if mod_name in sys.modules:
            continue
        spec = importlib.util.spec_from_file_location(mod_name, os.path.join(folder, file))
        module = importlib.util.module_from_spec(spec)
        sys.modules[mod_name] = module
        spec.loader.exec_module(module)
    return SPRITES if kind == "sprites" else SOUNDS
