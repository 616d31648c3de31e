"""The icon of the window and of the launcher."""

from baker.picture import Picture
from baker.svg import use
from kit import cast


def assets():
    head = cast.baby_head("smile", at=(0, 8), scale=0.69)
    daisies = use("daisy", at=(-80, 88), scale=0.7) + use("daisy", at=(82, 88), scale=0.55)
    yield Picture("icon.png", use("icon-tile") + daisies + head.svg(), size=(256, 256))
