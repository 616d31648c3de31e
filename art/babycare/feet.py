"""The close-up of the feet: its card, with the piglet seen from below, and the rig of one sole."""

from baker.picture import Picture
from baker.rig import Rig
from baker.svg import use
from kit import cast
from kit.figure import Frame

LEAN = 9
CURLED = (1, 0.72)
HEEL = (8, 0)
TOES = {"inner_toe": (-61, -252), "outer_toe": (61, -252)}


def card():
    baby = cast.baby("lying", "happy", arms=(92, 26, 14), at=(384, 346), scale=1.26, tilt=-3, clothes={"nappy": None})
    baby.without("tail", "leg_l", "leg_r", "foot_l", "foot_r")
    drawing = use("close-up-card") + use("near-legs") + baby.svg()
    return Picture("Baby_leg_massage_popup.png", drawing, frame=(0, 0, 768, 1024))


def sole():
    rig = Rig("baby_bath")
    foot = Frame().moved(*HEEL).turned(LEAN)
    rig.bone("foot", foot.point(0, -60))
    for toe, joint in TOES.items():
        rig.bone(toe, foot.point(*joint), "foot")
        rig.slot(toe, toe, foot.draw(use("big-toe", joint)))
    rig.slot("sole", "foot", foot.draw(use("big-sole")))
    giggles = use("giggle-lines", (122, -322), rotate=-14) + use("giggle-lines", (-122, -322), rotate=14, flip=True)
    rig.slot("giggles", "foot", foot.draw(giggles), hidden=True)

    # The game cuts this off after three seconds, so it is back at rest every one and a half.
    wriggle = rig.animation("father_animation", seconds=1.5, time_scale=0.5)

    def beats(*values):
        return [(1.5 * index / (len(values) - 1), value) for index, value in enumerate(values)]

    wriggle.rotate("foot", beats(0, -9, 5, -8, 5, -5, 0))
    wriggle.scale("foot", beats(1, (1.03, 0.95), 1, (1.03, 0.95), 1, (1.02, 0.97), 1))
    wriggle.scale("inner_toe", beats(1, *[CURLED, 1] * 4))
    wriggle.scale("outer_toe", beats(1, 1, *[CURLED, 1] * 3, 1))
    wriggle.show("giggles", [(0, None), (0.15, "giggles"), (0.6, None), (0.75, "giggles"), (1.3, None)])
    return rig


def assets():
    yield card()
    yield sole()
