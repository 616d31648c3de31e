"""The game asks for fonts by these names; open fonts from Debian's packages stand behind them."""

import shutil
import subprocess

from baker.asset import Asset, BakeError, digest_of_file

FONTS = {
    "GROBOLD.ttf": ("Cherry Bomb", "regular"),
    "Marker Felt.ttf": ("Liberation Sans", "bold"),
    "arial.ttf": ("Liberation Sans", "bold"),
}


class Font(Asset):
    def __init__(self, name, family, weight):
        self.files = (name,)
        self.family, self.weight = family, weight

    def _installed(self):
        query = ["fc-match", "--format=%{family}\n%{file}", f"{self.family}:weight={self.weight}"]
        family, path = subprocess.run(query, capture_output=True, text=True, check=True).stdout.split("\n")
        if self.family not in family.split(","):
            raise BakeError(f'the font "{self.family}" is not installed')
        return path

    def fingerprint(self):
        return digest_of_file(self._installed())

    def bake(self, folder):
        shutil.copyfile(self._installed(), folder / self.files[0])


def assets():
    return [Font(name, *font) for name, font in FONTS.items()]
