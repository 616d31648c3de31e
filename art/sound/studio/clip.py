"""The baker's view of a sound."""

import inspect
import shutil
from pathlib import Path

from baker.asset import Asset, BakeError, digest, digest_of_file

from . import master, meter, synth
from .master import EFFECT, LOOP, MUSIC, SPEECH, TAP

__all__ = ["Sound", "EFFECT", "LOOP", "MUSIC", "SPEECH", "TAP"]

_STUDIO = sorted(Path(__file__).parent.glob("*.py"))


class Sound(Asset):
    """What `recipe()` returns, finished as a clip of the given kind under each of the names."""

    def __init__(self, recipe, kind, *files):
        self.recipe, self.kind, self.files = recipe, kind, files

    def fingerprint(self):
        return digest([digest_of_file(path) for path in (inspect.getfile(self.recipe), *_STUDIO)])

    def record(self, path):
        """Writes the MP3, and returns the signal that a player will get from it."""
        synth.reseed(self.files[0])
        master.encode(master.finish(self.recipe(), self.kind), path)
        return master.decode(path)

    def bake(self, folder):
        first, *others = (folder / name for name in self.files)
        faults = master.faults(meter.measure(self.record(first)), self.kind)
        if faults:
            raise BakeError("the clip " + " and ".join(faults))
        for other in others:
            shutil.copyfile(first, other)
