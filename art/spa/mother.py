"""The mother in her robe, and then dry and ready for the new dress."""

from baker.rig import Rig
from baker.svg import use
from kit import cast

FACE = (304, 832)  # in the game's coordinates: the masks, the lather and the drops are placed on her there
TIME_SCALE = 0.2
SECONDS = 12


def mother_for(origin):
    """The two rigs stand at different points, yet she must not move when one takes over from the other."""
    at = (FACE[0] - origin[0], origin[1] - FACE[1])
    mother = cast.mother("spa", "smile", "down", at=at, taller=38)
    return mother.without("tail").wear("tail", "tail", use("curly-tail", at=(24, 34)), before="leg_l")


def bathing():
    rig = Rig("mom-care-and-spa")
    mother = mother_for((311.3, 202.65))
    # She turns her back for the drying, so that the water is wiped off her back and hair and blown out of her hair.
    # The game shows these, and her ears from behind, and hides her tail, which then curls from the robe's back.
    mother.wear("back", "body", use("mother-back-robe"), before="upper_arm_l", alpha=0)
    mother.wear("back_of_head", "head", use("mother-back-hair"), before="tear_l", alpha=0)
    for side in "lr":
        mother.wear(f"ear_back_{side}", f"ear_{side}", use("mother-ear-back"), before="face", alpha=0)
    mother.add_to(rig)

    # The masks do not follow her, so her head and her tummy keep all but still.
    resting = rig.animation("mom-care-and-spa-brething", SECONDS, TIME_SCALE)
    mother.feel(resting, "asleep", 4.5, 6.5).feel(resting, "content", 9.5, 10.5).feel(resting, "happy", 10.5, 11.5)
    mother.move_arms(resting, [(0, None), (3, (26, -4, 14)), (6, None), (9, (26, -4, 14)), (SECONDS, None)])
    resting.rotate("tail", [(0.75 * beat, -14 * (beat % 2)) for beat in range(17)])
    mother.breathe(resting, depth=0.4).wiggle_ears(resting, 2).wiggle_ears(resting, 10.5).blink(resting, 1.5, 3.6, 8)
    return rig


def dressing():
    rig = Rig("mom-care-and-spa-character-2")
    mother = mother_for((303, 131))
    mother.wear("dress", "body", use("party-dress"), before="upper_arm_l", hidden=True)
    for side in "lr":
        mother.wear(f"puff_{side}", f"upper_arm_{side}", use("party-sleeve"), before="ear_l", hidden=True)
        mother.wear(f"shoe_{side}", f"leg_{side}", use("mother-shoe"), before="trunk", hidden=True)
    mother.add_to(rig)

    waiting = rig.animation("animation-1", SECONDS, TIME_SCALE)
    mother.clap(waiting, 3, 5).clap(waiting, 9, 11).idle(waiting)

    delighted = rig.animation("animation-2", 8, TIME_SCALE)
    for layer in ("dress", "puff_l", "puff_r", "shoe_l", "shoe_r"):
        mother.show(delighted, layer, layer)
    for layer in ("skirt", "belly", "top", "sleeve_l", "sleeve_r", "tail"):
        mother.show(delighted, layer, None)
    mother.cheer(delighted, 0, 2.5).hold_arms(delighted, "tummy", 2.8, 5.2).feel(delighted, "content", 3.2, 4.8)
    mother.wave(delighted, 5.5, 7.8).idle(delighted)
    return rig


def assets():
    yield bathing()
    yield dressing()
