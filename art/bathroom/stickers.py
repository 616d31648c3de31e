"""Each sticker twice: small on the sheet, and full size for the tub."""

from baker.picture import Picture
from baker.svg import use


def die_cut(number, scale):
    creature = use(f"bath-sticker-{number}", scale=scale)
    return f'<g filter="url(#bath-die-cut)" stroke-linejoin="round" stroke-linecap="round">{creature}</g>'


def assets():
    for number in range(1, 6):
        # The sheet's closest two stand 76.6 px apart, and one finger must not lift both.
        yield Picture(f"panel_sticker_0{number}.png", die_cut(number, 0.73), size=(80, 76))
        yield Picture(f"use_sticker_0{number}.png", die_cut(number, 1), size=(104, 104))
