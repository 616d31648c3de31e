"""The piglet of the splash, and the two who greet the child on the menu."""

from baker.rig import Rig
from baker.svg import use
from kit import cast

PIGLET_SCALE = 0.66
OUT_OF_SIGHT = (0, -800)
SQUASHED, STRETCHED = (1.14, 0.84), (0.92, 1.1)
# Where each blob of mud flies from the puddle, and how large it is.
SPRAY = ((-250, -330, 1), (-140, -420, 0.7), (-200, -150, 0.6), (130, -400, 0.9), (280, -380, 0.8), (220, -170, 0.6))


def shadow(at, width):
    return f'<ellipse cx="{at[0]}" cy="{at[1]}" rx="{width}" ry="{width / 7:g}" fill="url(#shade)"/>'


def add_piglet(rig, piglet):
    rig.bone("hop", pivot=(0, 0))
    return piglet.add_to(rig, parent="hop")


def blinking_piglet():
    """The splash shows only its first half second: it blinks, and leaps out of the picture."""
    rig = Rig("Blink_Spine")
    piglet = add_piglet(rig, cast.baby(anchor="seat", scale=PIGLET_SCALE))
    leap = rig.animation("Blink", seconds=1)
    piglet.blink(leap, 0.08)
    leap.scale("hop", [(0, 1), (0.16, 1), (0.28, SQUASHED), (0.34, STRETCHED), (0.9, STRETCHED), (1, 1)])
    leap.move("hop", [(0, (0, 0)), (0.28, (0, 0), "linear"), (0.48, OUT_OF_SIGHT), (0.7, OUT_OF_SIGHT, "in"), (1, (0, 0))])
    return rig


def muddy_piglet():
    """It comes down again and bounces. Its second landing, at 1.2 s, throws the mud that reaches the title."""
    rig = Rig("Pig_Dirt")
    piglet = cast.baby(mood="happy", arms="wave", anchor="seat", scale=PIGLET_SCALE)
    piglet.wear("mud_on_face", "head", use("mud-splat", at=(84, -58), scale=0.9) + use("mud-splat", at=(-96, 62), scale=0.6))
    piglet.wear("mud_on_vest", "body", use("mud-splat", at=(-22, 226), scale=1.1, rotate=40), before="face")
    add_piglet(rig, piglet)

    jump = rig.animation("jump", seconds=2, time_scale=0.3, loop=False)
    jump.move("hop", [(0, OUT_OF_SIGHT, "in"), (0.45, (0, 0)), (0.55, (0, 0), "out"), (0.9, (0, -130), "in"), (1.2, (0, 0))])
    jump.scale("hop", [(0, STRETCHED), (0.44, STRETCHED), (0.52, SQUASHED), (0.7, STRETCHED), (1.18, 1), (1.28, SQUASHED), (1.6, 1)])
    for slot in ("mud_on_face", "mud_on_vest"):
        jump.fade(slot, [(1.25, 0), (1.45, 1)])
    piglet.kick(jump, 0, 2)

    for index, (x, y, size) in enumerate(SPRAY):
        blob = f"blob_{index}"
        rig.bone(blob, pivot=(x / 3, 0))
        rig.slot(blob, blob, use("mud-splat", at=(x / 3, 0), scale=size), hidden=True)
        jump.show(blob, [(1.2, blob)]).move(blob, [(1.2, (0, 0), "out"), (1.75, (x * 2 / 3, y))])
        jump.rotate(blob, [(1.2, 0, "linear"), (1.9, x)]).fade(blob, [(1.6, 1), (1.9, 0)])

    pleased = rig.animation("Normal", seconds=5, time_scale=0.3)
    piglet.feel(pleased, "smile", 2, 5).clap(pleased, 0, 2).kick(pleased, 2.5, 4.5).idle(pleased)
    return rig


def welcome():
    """Placed at the foot of the screen, on the path to the cottage."""
    rig = Rig("mainscreen_mom")
    mother_at, baby_at = (-22, -34), (-290, -126)
    rig.slot("shadows", "root", shadow(mother_at, 150) + shadow(baby_at, 100))
    baby = cast.baby(at=baby_at, anchor="seat", scale=0.46).add_to(rig, prefix="baby_")
    mother = cast.mother(arms="down", at=mother_at, anchor="feet", scale=0.9, expecting=False).add_to(rig)

    greeting = rig.animation("normal_animation", seconds=8, time_scale=0.3)
    mother.wave(greeting, 0.3, 3, side="l").feel(greeting, "happy", 0.6, 2.4).idle(greeting)
    baby.clap(greeting, 3.6, 5.8).kick(greeting, 6, 8).idle(greeting)
    return rig


def assets():
    return [blinking_piglet(), muddy_piglet(), welcome()]
