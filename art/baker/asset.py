"""What every kind of asset has in common."""

import functools
import hashlib
from pathlib import Path


class BakeError(Exception):
    """A source is at fault; the message says why."""


class Asset:
    """Something that bakes into one or more files."""

    files = ()  # the names that it claims in assets/
    needs = ()  # names that some other asset must claim
    source = None  # the file that defines it; the baker fills this in
    library = None  # the drawings that its folder can see; the baker fills this in

    def fingerprint(self):
        """A text that changes whenever the baked files would."""
        raise NotImplementedError

    def bake(self, folder):
        """Writes every one of `files` into `folder`, or raises BakeError."""
        raise NotImplementedError


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


@functools.cache
def digest_of_file(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()
