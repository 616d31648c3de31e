"""Ten frames of the shower: the jets reach down, drum on the tub and the floor, and run dry."""

import math

from baker.picture import Picture
from baker.svg import use

ROSE = (556, 112)
LEAN = math.radians(20)

# Where each jet lands, from the left of the rose to its right. Some overshoot the tub and wet the floor.
LANDINGS = [
    (200, 850), (236, 530), (262, 905), (290, 544), (322, 822), (348, 536), (378, 944),
    (404, 548), (436, 840), (462, 532), (500, 915), (524, 542), (566, 858), (580, 530),
]  # fmt: skip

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
    glints = f'stroke-dasharray="40 36 12 50" stroke-dashoffset="{jet * 47 - frame * 55}"'
    drawing = (
        f'{line} stroke="#9fdcfb" stroke-width="22" opacity=".22"/>'
        f'{line} stroke="#5dbdf2" stroke-width="6" opacity=".8"/>'
        f'{line} {glints} stroke="#fff" stroke-width="3.5"/>'
    )
    for drop in range(3):
        along = (drop / 3 + jet * 0.37 + frame * 0.14) % 1
        if max(tail, 0.15) < along < head:
            drawing += use("bath-drop", at=flight(jet, along), scale=0.45 + along * 0.3, rotate=(14 - jet) * 1.5)
    if head < 1:
        return drawing + use("bath-drop", at=flight(jet, head), scale=0.8, rotate=(14 - jet) * 1.5)
    return drawing + use("bath-splash", at=LANDINGS[jet], scale=0.55 + 0.2 * ((jet + frame) % 3), flip=frame % 2)


def assets():
    for frame in range(len(WET)):
        drawing = "".join(water(jet, frame) for jet in range(len(LANDINGS)))
        yield Picture(f"water_0{frame + 1}.png", drawing, frame=(0, 0, 768, 1024))
