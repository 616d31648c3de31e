"""The baby in its high chair, in seven moods.

The game runs all seven from the start and shows one at a time, so each must read from any moment of its loop.
"""

from baker.rig import Rig
from baker.svg import use
from kit import cast

MOUTH = (-8, -354)  # from where the game stands the rig
SCALE = 1.25
TIME_SCALE = 0.3


def dressed_baby():
    baby = cast.baby("sitting", "smile", arms="out", at=MOUTH, anchor="mouth", scale=SCALE)
    baby.without("leg_l", "leg_r", "shorts_l", "shorts_r", "foot_l", "foot_r")  # under the table
    baby.wear("panel_towel", "body", use("bib", at=(0, 150), scale=0.8), before="ear_l")
    baby.joint("bottle", "body", baby.frame, baby.landmarks["mouth"])
    bottle = use("feeder-full", at=(-37, 160), scale=0.62, rotate=26)
    return baby.wear("bottle", "bottle", bottle, before="forearm_l", hidden=True)


def wave_hello(baby, animation):
    animation.show("panel_towel", [(0, None)])
    baby.wave(animation, 0.3, 2.7).feel(animation, "happy", 1.2, 2.2).idle(animation)


def wait_for_food(baby, animation):
    """Rubs its tummy, opens wide, and drums on the table."""
    rubs = [(0.5 + 0.35 * beat, cast.BABY_ARM.reach(26 + 22 * (beat % 2), 204)) for beat in range(6)]
    baby.move_arms(animation, [(0, None), *rubs, (2.8, None)], sides="r")
    for side, start in (("l", 4), ("r", 4.25)):
        beats = [(start + 0.25 * beat, "wave-out" if beat % 2 else None) for beat in range(7)]
        baby.move_arms(animation, beats, sides=side)
    baby.feel(animation, "eating", 0.6, 2.2).idle(animation)


def laugh(baby, animation):
    baby.cheer(animation).sway(animation, 4)


def clap(baby, animation):
    baby.feel(animation, "happy").show(animation, "mouth", "smile").wiggle_ears(animation)
    baby.move_arms(animation, [(0.175 * beat, "clap" if beat % 2 else "clap-open") for beat in range(9)])


def cry(baby, animation):
    """The head hardly moves, since the mess on it is the game's own picture."""
    baby.cry(animation).feel(animation, "sad", 0, 1.8).show(animation, "mouth", "crying", 0.9, 1.8)


def munch(baby, animation):
    """Also sips the juice, with its hands either side of the glass."""
    baby.chew(animation).feel(animation, "chewing", 0, 0.45)
    for beat in range(4):
        baby.show(animation, "mouth", "chew-left", 0.45 * beat, 0.45 * beat + 0.22)
        baby.show(animation, "mouth", "chew-right", 0.45 * beat + 0.22, 0.45 * (beat + 1))
    baby.hold_arms(animation, cast.BABY_ARM.reach(46, 170))


def drink_from_bottle(baby, animation):
    baby.drink(animation).show(animation, "bottle", "bottle")
    baby.hold_arms(animation, cast.BABY_ARM.reach(68, 176), sides="l")
    baby.hold_arms(animation, cast.BABY_ARM.reach(-4, 184), sides="r")
    animation.rotate("bottle", [(0.3 * beat, 3 * (beat % 2)) for beat in range(5)])


MOODS = (
    ("Active2", wave_hello, 5),
    ("Active", wait_for_food, 7),
    ("Happy", laugh, 1.8),
    ("Claping", clap, 1.4),
    ("sad", cry, 3.6),
    ("Eating", munch, 1.8),
    ("Drink", drink_from_bottle, 1.2),
)


def assets():
    rig = Rig("Big_Main_Character")
    baby = dressed_baby().add_to(rig)
    for name, act, seconds in MOODS:
        act(baby, rig.animation(name, seconds, TIME_SCALE))
    yield rig
