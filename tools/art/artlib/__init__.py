"""The game's art pipeline: sprites drawn with pycairo, sound effects synthesised in pure Python."""
