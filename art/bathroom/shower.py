"""Ten frames of the shower: the jets reach down, drum on the tub and the floor, and run dry."""

import math

from baker.picture import Picture
from baker.svg import use

ROSE = (556, 112)
LEAN = math.radians(20)

# Where each jet lands, from the left of the rose to its right. Some overshoot the tub and wet the floor.
LANDINGS = [(200, 850), (250, 530), (290, 900), (335, 545), (385, 940), (425, 540), (480, 870), (520, 535), (570, 900)]

# For each frame, the stretch of every jet's flight that holds water.
WET = [(0, 0.25), (0, 0.55), (0, 0.85), (0, 1), (0, 1), (0, 1), (0, 1), (0.2, 1), (0.5, 1), (0.8, 1)]


def flight(jet, along):
    """The point of a jet's arc, from 0 at the rose to 1 where it lands."""
    across = (jet / (len(LANDINGS) - 1) - 0.5) * 104
    start = (ROSE[0] + across * math.cos(LEAN), ROSE[1] + across * math.sin(LEAN) + 6)
    end = LANDINGS[jet]
    return (
        start[0] + (end[0] - start[0]) * (1.5 * along - 0.5 * along**2),
        start[1] + (end[1] - start[1]) * (0.6 * along + 0.4 * along**2),
    )


def water(jet, frame):
    tail, head = WET[frame]
    if head < 1:
        head -= 0.04 * (jet % 3)
    points = " ".join("%.1f,%.1f" % flight(jet, tail + (head - tail) * step / 24) for step in range(25))
    line = f'<polyline points="{points}" fill="none" stroke-linecap="round"'
    dashes = f'stroke-dasharray="74 24 30 24" stroke-dashoffset="{jet * 47 - frame * 55}"'
    tip = use("bath-splash", at=LANDINGS[jet], scale=0.8 + 0.2 * ((jet + frame) % 3), flip=frame % 2)
    if head < 1:
        tip = use("bath-drop", at=flight(jet, head + 0.03), rotate=12)
    return (
        f'{line} stroke="#bfe9ff" stroke-width="20" opacity=".35"/>'
        f'{line} {dashes} stroke="#3f9bd9" stroke-width="11"/>'
        f'{line} {dashes} stroke="#a9e6ff" stroke-width="7"/>'
        f'{line} {dashes} stroke="#fff" stroke-width="2"/>{tip}'
    )


def assets():
    for frame in range(len(WET)):
        drawing = "".join(water(jet, frame) for jet in range(len(LANDINGS)))
        yield Picture(f"water_0{frame + 1}.png", drawing, frame=(0, 0, 768, 1024))
