"""The mother, who waits beside the shelves with her baby in her arms."""

from baker.rig import Rig
from kit import cast


def assets():
    rig = Rig("shoping-view-character-2")
    # She stands a little up and to the left of the rig's origin, clear of the list and the nearest goods.
    mother = cast.mother_with_newborn("standing", "smile", at=(-10, -26), anchor="feet", scale=0.575).add_to(rig)
    waiting = rig.animation("animation", seconds=10, time_scale=0.3)
    mother.feel(waiting, "content", 5.5, 6.5).feel(waiting, "happy", 8.6, 9.6).idle(waiting)
    yield rig
