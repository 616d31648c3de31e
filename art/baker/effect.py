"""Particle effects. docs/formats/particles.md explains each setting."""

import plistlib
import re

from .asset import Asset, BakeError, digest

_NUMBERS = ("frames", "rate", "burst", "duration", "drag", "sway", "growth", "opacity", "fade_in", "fade_out")
_RANGES = ("life", "direction", "speed", "size", "rotation", "spin")
_PAIRS = ("area", "gravity")
_FLAGS = ("additive", "align")


class Effect(Asset):
    """A range is (least, most), or one number for both."""

    def __init__(self, name, texture, **settings):
        self.files = (name,)
        self.needs = (texture,)
        self.settings = {"texture": texture}
        for key, value in settings.items():
            self.settings[re.sub(r"_(.)", lambda match: match[1].upper(), key)] = self._checked(key, value)
        if not (settings.get("rate") or settings.get("burst")):
            raise BakeError(f"{name} emits nothing: give it a rate or a burst")

    def _checked(self, key, value):
        if key in _NUMBERS:
            return float(value)
        if key in _FLAGS:
            return bool(value)
        if key in _RANGES + _PAIRS:
            first, second = value if isinstance(value, (tuple, list)) else (value, value)
            return [float(first), float(second)]
        if key == "colours" and all(re.fullmatch(r"#[0-9a-fA-F]{6}", colour) for colour in value):
            return list(value)
        raise BakeError(f'{self.files[0]}: "{key}" is no setting, or has a value that it cannot take')

    def fingerprint(self):
        return digest(self.settings)

    def bake(self, folder):
        (folder / self.files[0]).write_bytes(plistlib.dumps(self.settings))
