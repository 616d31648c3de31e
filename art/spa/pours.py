"""The oil bottles and the jug, standing and pouring."""

import math
from typing import NamedTuple

from baker.picture import Picture
from baker.svg import use


class Vessel(NamedTuple):
    piece: str
    liquid: str
    edge: str
    lip: tuple  # where the liquid leaves it
    level: float  # of the liquid while it stands upright
    lift: tuple  # how far it is carried while it pours
    target: tuple  # where the stream lands, from the middle of the picture
    flow: float  # width of the stream


OILS = (
    Vessel("rose-oil", "#ff8fbd", "#c9528a", (-9, -51), -10, (10, -52), (-63, 78), 8),
    Vessel("lavender-oil", "#b592f5", "#7a55c4", (-8, -51), -8, (10, -52), (-63, 78), 8),
    Vessel("orange-oil", "#ffbf47", "#c9861c", (-10, -51), -12, (10, -52), (-63, 78), 8),
)
JUG = Vessel("jug", "#74c6f7", "#3b8fd6", (-78, -78), -34, (24, -44), (-108, 146), 15)

OIL_TILTS = (0, 40, 66, 71, 76, 80, 84, 88, 91, 94, 96)
JUG_TILTS = (0, 20, 38, 44, 50, 56, 62, 67, 71, 74)
FIRST_WET_FRAME = 2


def filled(vessel, tilt=0, at=(0, 0), level=None):
    """The vessel, tilted to the left, with its liquid lying level."""
    level = at[1] + vessel.level if level is None else level
    pose = f'transform="translate({at[0]:g} {at[1]:g}) rotate({-tilt})"'
    return (
        f'<clipPath id="inside"><use href="#{vessel.piece}-glass" {pose}/></clipPath>'
        f'<use href="#{vessel.piece}-glass" {pose} fill="#f4fbff" fill-opacity=".85"/>'
        '<g clip-path="url(#inside)">'
        f'<rect x="-200" y="{level:.1f}" width="400" height="300" fill="{vessel.liquid}"/>'
        f'<ellipse cx="{at[0] + 30:g}" cy="{at[1] + 60:g}" rx="70" ry="46" fill="url(#shade)" opacity=".6"/>'
        f'<path d="M-200 {level + 2:.1f}H200" stroke="#fff" stroke-width="5" opacity=".5"/></g>'
        + use(f"{vessel.piece}-front", at=at, rotate=-tilt)
    )


def stream(vessel, lip, frame):
    """Falls from the lip to the target; its glints and its splash change from frame to frame."""
    (x, y), (far_x, far_y) = lip, vessel.target
    path = f'd="M{x + 2:.1f} {y:.1f}Q{far_x + 2} {y + 2:.1f} {far_x} {far_y}" fill="none" stroke-linecap="round"'
    width = vessel.flow + frame % 2
    reach = vessel.flow * (2.2 + 0.7 * (frame % 3))
    spray = "".join(
        f'<circle cx="{far_x + across * reach:.1f}" cy="{far_y - up * reach:.1f}" r="{vessel.flow * size:.1f}"/>'
        for across, up, size in ((-1, 0.5, 0.4), (-0.55, 0.95, 0.3), (0.6, 0.85, 0.38), (1.05, 0.35, 0.3))
    )
    return (
        f'<g fill="{vessel.liquid}" stroke="{vessel.edge}" stroke-width="2">'
        f'<ellipse cx="{far_x}" cy="{far_y + 3}" rx="{reach:.1f}" ry="{reach / 3:.1f}"/>{spray}</g>'
        f'<path {path} stroke="{vessel.edge}" stroke-width="{width + 4}"/>'
        f'<path {path} stroke="{vessel.liquid}" stroke-width="{width}"/>'
        f'<path {path} stroke="#fff" stroke-width="{width / 3.5:.1f}" opacity=".75" '
        f'stroke-dasharray="16 20" stroke-dashoffset="{-13 * frame}"/>'
    )


def pour(vessel, tilts):
    """Yields a drawing for each tilt. Once the liquid has reached the lip, it stands as high as the lip does."""
    for frame, tilt in enumerate(tilts):
        carried = min(frame / FIRST_WET_FRAME, 1)
        at = (vessel.lift[0] * carried, vessel.lift[1] * carried)
        if frame < FIRST_WET_FRAME:
            yield filled(vessel, tilt, at)
            continue
        cos, sin = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
        x, y = vessel.lip
        lip = (at[0] + x * cos + y * sin, at[1] - x * sin + y * cos)
        yield filled(vessel, tilt, at, level=lip[1] - vessel.flow * 0.8) + stream(vessel, lip, frame)


def assets():
    for number, oil in enumerate(OILS, 1):
        yield Picture(f"flavour-{number}-bottle.png", use(f"{oil.piece}-stopper") + filled(oil), size=(96, 160))
        for frame, drawing in enumerate(pour(oil, OIL_TILTS), 1):
            yield Picture(f"flavour-{number}-Ani-{frame}.png", drawing, size=(230, 230))

    yield Picture("water-jug.png", filled(JUG), size=(196, 190))
    for frame, drawing in enumerate(pour(JUG, JUG_TILTS), 1):
        yield Picture(f"water-jug-Ani-{frame}.png", drawing, size=(350, 350))
