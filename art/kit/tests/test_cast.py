import math
import unittest
from itertools import product
from pathlib import Path

from baker.rig import Rig
from baker.svg import Library
from kit import cast

MOTIONS = ("wave", "clap", "cheer", "chew", "drink", "kick", "cry", "sniffle")


def every_figure():
    yield from (cast.mother(pose) for pose in ("standing", "seated", "bed", "spa"))
    yield from (cast.baby(pose) for pose in ("sitting", "lying", "newborn"))
    yield from (cast.mother(outfit="vest"), cast.mother_with_newborn(), cast.mother_head(), cast.baby_head())


class Cast(unittest.TestCase):
    def test_every_figure_has_its_pieces_and_can_loop_every_motion(self):
        """The library refuses an unknown piece, and the rig a missing bone or a loop that jumps."""
        kit = Library(sorted(Path(cast.__file__).parent.glob("*.svg")))
        for figure in every_figure():
            kit.definitions("".join(drawing for layer in figure.layers for drawing in layer.drawings.values()))
            rig = Rig("test")
            figure.add_to(rig, prefix="her_", rename={"eyes": "eyeball"})
            for motion, span in product(MOTIONS, ((), (0.3, 3.1), (3.2, 3.7))):
                animation = rig.animation(motion, seconds=3.7, time_scale=0.3)
                getattr(figure, motion)(animation, *span).idle(animation)

    def test_a_placed_figure_reaches_the_point_asked_for_with_both_hands(self):
        arm = cast.MOTHER_ARM
        mother = cast.mother(arms=arm.reach(40, 282), at=(300, 500), anchor="mouth", scale=0.5)
        for hand, target in (("hand_l", (280, 600)), ("hand_r", (320, 600))):
            self.assertLess(math.dist(mother.bones[hand].frame.point(0, arm.palm), target), 0.1)

    def test_a_blink_goes_back_to_the_mood_and_leaves_shut_eyes_alone(self):
        rig = Rig("test")
        baby = cast.baby_head().add_to(rig)
        animation = rig.animation("moods", seconds=4)
        baby.feel(animation, "sad", 0, 2).feel(animation, "happy", 2, 3).blink(animation, 1, 2.5)
        (eyes,) = (track["keys"] for track in animation.tracks if track["slot"] == "eyes")
        self.assertEqual([drawing for _, drawing in eyes], ["sad", "half", "shut", "half", "sad", "happy", "open"])
