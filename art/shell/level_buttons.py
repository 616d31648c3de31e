"""Each level's card in its three sizes, and the badge of a level never played."""

from baker.picture import Picture
from baker.svg import place, use
from kit import cast

SIZES = {"Qz_NewLevel_{}.png": (270, 288), "QZ_PlayNewLevel_{}.png": (192, 204), "QZ_ExitLevel_{}.png": (176, 188)}
CARD_WIDTH = 220


def birth():
    mother = cast.mother_with_newborn(at=(-8, -30), scale=0.4)
    return mother.svg() + use("emblem-stethoscope", at=(62, 52), scale=0.72, rotate=8)


def meals():
    mother = cast.mother("seated", "happy", arms="tummy", at=(0, -30), scale=0.38).without("trunk", "skirt", "belly", "tail")
    return mother.svg() + use("emblem-table")


def feeding():
    return cast.baby(mood="eating", arms="wave", at=(-12, -18), scale=0.48).svg() + use("emblem-high-chair")


def baby_care():
    baby = cast.baby("lying", "happy", arms="wave", at=(0, -38), scale=0.35)
    return use("emblem-changing-mat") + baby.svg() + use("emblem-powder-and-rattle")


def spa():
    mother = cast.mother("spa", "content", arms="down", at=(0, -4), scale=0.43).without("flower", "hair", "fringe")
    mother.wear("turban", "head", use("mother-turban"), before="tear_l")
    mother.wear("cucumbers", "head", use("emblem-cucumber", at=(-56, 0)) + use("emblem-cucumber", at=(56, 0)))
    return mother.svg() + use("emblem-stones-and-candle")


def cards():
    """The picture, its background and its outline, level by level."""
    return [
        (birth(), "#ffd3df", "#e37f9f"),
        (use("emblem-trolley"), "#c9efc0", "#69b56a"),
        (meals(), "#ffe2a8", "#e3a23f"),
        (use("emblem-outfit"), "#dccbfb", "#9a76dc"),
        (use("emblem-colouring"), "#fff2a1", "#d9b52f"),
        (use("emblem-bath"), "#b8e3ff", "#5aa4e0"),
        (feeding(), "#bdf0e4", "#48b3a6"),
        (baby_care(), "#ffd9bd", "#ec965c"),
        (spa(), "#f3cdf5", "#c576cc"),
    ]


def assets():
    for level, (picture, paper, outline) in enumerate(cards(), 1):
        card = (
            f'<use href="#card-frame" stroke="{outline}"/>'
            f'<g clip-path="url(#card-clip)"><use href="#card-window" fill="{paper}"/>{use("card-glow")}{picture}</g>'
        )
        for name, size in SIZES.items():
            yield Picture(name.format(level), place(card, at=(0, -2), scale=size[0] / CARD_WIDTH), size=size)

    for frame, (turn, scale) in enumerate(((-8, 1), (0, 1.1), (8, 1.04)), 1):
        yield Picture(f"NewTag_{frame}.png", use("new-badge", at=(22, -16), rotate=turn, scale=scale * 0.85), size=(100, 88))
