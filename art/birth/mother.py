"""The mother in bed: a rig during the check-up, and a still picture with her newborn afterwards."""

from baker.picture import Picture
from baker.rig import Rig
from baker.svg import use
from kit import cast

# Where her face lies on the screen, y down, and how large she is. The tools' places leave little choice.
FACE = (398, 384)
SCALE = 1.25
RIG_ORIGIN = (401, 1023)


def frame_about(centre, size):
    return (centre[0] - size[0] / 2, centre[1] - size[1] / 2, *size)


def check_up():
    """Tools are set down on her at fixed places, so her head and her left arm hardly move."""
    rig = Rig("mommy_born_view")
    to_rig = (-RIG_ORIGIN[0], -RIG_ORIGIN[1])
    mother = cast.mother(
        "bed", "smile", {"l": (23, -16, -20), "r": (34, -36, -16)},
        at=(FACE[0] + to_rig[0], FACE[1] + to_rig[1]), scale=SCALE,
        clothes={"belly": use("full-term-tummy"), "top": use("ribboned-gown-top")},
    )
    # The room has the pillow, and her tummy and the quilt hide the trunk and the skirt. The gown lifted off her tummy
    # is a slot of its own, on the tummy's bone, so that what touches her tummy meets only her bare skin.
    mother.wear("gown", "belly", use("lifted-gown"), before="top")
    mother.without("pillow", "quilt", "trunk", "skirt").add_to(rig)
    rig.slot("quilt", "root", use("quilt-turned-down", at=to_rig), before="upper_arm_l")

    idle = rig.animation("normal_animation", seconds=9, time_scale=0.1)
    # The baby kicks twice; she is surprised, and pats it.
    idle.scale("belly", [(0, 1), (4.6, 1), (4.75, (1.025, 0.99)), (5, 1), (5.15, (1.025, 0.99)), (5.45, 1), (9, 1)])
    pat = (37, -50, -26)
    mother.move_arms(idle, [(0, None), (5.2, None), (5.7, pat), (6.2, None), (6.7, pat), (7.3, None), (9, None)], "r")
    mother.show(idle, "brows", "raised", 4.7, 5.5).show(idle, "eyes", "happy", 5.5, 6.9)
    mother.breathe(idle, depth=0.6).sway(idle, degrees=0.7).wiggle_ears(idle, 4.7).blink(idle, 1.4, 3.7, 8.2)
    return rig


def birth():
    """The baby's head lies on her left arm, and her hands close round its blanket."""
    mother = cast.mother(
        "bed", "happy", {"l": (24, -50, -52), "r": (32, -52, -40)},
        at=FACE, scale=SCALE, clothes={"top": use("ribboned-gown-top")}, expecting=False, tilt=-6,
    )
    mother.without("pillow", "quilt")
    in_front = ["hand_l", "forearm_r", "hand_r"]
    behind = [layer.name for layer in mother.layers if layer.name not in in_front]
    newborn = cast.baby("newborn", "smile", at=(340, 640), scale=0.66, rotate=-47)

    body = mother.svg(only=behind) + use("newborn-hearts")
    yield Picture("mommy_chrecter.png", body, frame=frame_about((420, 620), (580, 980)))
    yield Picture("baby_princess.png", newborn.svg(), frame=frame_about((343, 674), (400, 360)))
    yield Picture("mommy_chrecter_hand.png", mother.svg(only=in_front), frame=frame_about((420, 622), (460, 400)))


def assets():
    yield check_up()
    yield from birth()
