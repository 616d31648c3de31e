"""The mother at her table. The game places the rig at (443, -100) at scale 0.8."""

from baker.rig import Rig
from baker.svg import use
from kit import cast

ORIGIN = (443, 1124)  # on the screen, y down
SCALE = 0.8
MOUTH = (437, 516)
TABLE_TOP = 744
HANDS_ON_TUMMY = (32, -90, -14)  # clear of the table's edge
# These are painted into the backdrop, since two whole mothers at once would be too much for a slow device.
STILL_WHILE_DRINKING = (
    "hair", "trunk", "skirt", "belly", "top", "upper_arm_l", "sleeve_l", "upper_arm_r", "sleeve_r",
    "forearm_l", "hand_l", "forearm_r", "hand_r",
)  # fmt: skip


def from_screen(x, y):
    return (x - ORIGIN[0]) / SCALE, (y - ORIGIN[1]) / SCALE


def above_table(drawing):
    """What the table hides would cost as much to draw as what shows."""
    edge = from_screen(0, TABLE_TOP + 8)[1]
    clip = f'<clipPath id="above-table"><rect x="-600" y="{edge - 900}" width="1200" height="900"/></clipPath>'
    return f'{clip}<g clip-path="url(#above-table)">{drawing}</g>'


def backdrop(mother):
    """The game shows her drinking over her breathing self. This hides that one, with the room just behind her."""
    outline = f'<mask id="behind-her"><g filter="url(#kitchen-margin)">{mother.svg()}</g></mask>'
    room = f'{outline}<g mask="url(#behind-her)">{use("kitchen", from_screen(0, 0), 1 / SCALE)}</g>'
    return above_table(room + mother.svg(only=STILL_WHILE_DRINKING))


def assets():
    rig = Rig("diet-view-character")
    mother = cast.mother("seated", "smile", arms=HANDS_ON_TUMMY, at=from_screen(*MOUTH), scale=1 / SCALE, anchor="mouth")
    mother.without("tail", "leg_l", "leg_r", "shoe_l", "shoe_r", "tear_l", "tear_r")
    rig.slot("backdrop", "root", backdrop(mother), hidden=True)
    for name in ("trunk", "skirt", "belly"):
        mother.layer(name).drawings[name] = above_table(mother.layer(name).drawings[name])
    mother.add_to(rig)

    # Now and then she pats her hungry tummy.
    breathing = rig.animation("diet-view-brething", seconds=9, time_scale=0.4)
    pats = [(5.4 + 0.35 * pat, (32, -102 + 16 * (pat % 2), -14)) for pat in range(5)]
    mother.move_arms(breathing, [(5, None), *pats, (7.3, None)])
    mother.feel(breathing, "content", 5.2, 7).idle(breathing)

    # The food loses a bite every half second, and her jaws close on each.
    eating = rig.animation("diet-view-eating", seconds=2, time_scale=0.4)
    mother.chew(eating).breathe(eating)
    for bite in (1, 1.5):
        mother.show(eating, "mouth", "open", bite - 0.2, bite)

    drinking = rig.animation("diet-view-drinking", seconds=3, time_scale=0.2)
    drinking.show("backdrop", [(0, "backdrop")])
    for name in STILL_WHILE_DRINKING:
        mother.show(drinking, name, None)
    mother.drink(drinking)
    yield rig
