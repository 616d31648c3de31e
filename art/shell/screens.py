"""The pictures of the shell that have the cast in them, and the loading text."""

from baker.picture import Picture
from baker.svg import use
from kit import cast

BALLOON_AT = (384, 520)


def balloon_ride():
    x, y = BALLOON_AT
    mother = cast.mother(arms={"l": "wave", "r": "down"}, at=(x - 44, y - 92), scale=0.4, tilt=-4, expecting=False)
    baby = cast.baby(mood="happy", arms="wave", at=(x + 70, y - 62), scale=0.33, tilt=6)
    above_the_floor = f'<clipPath id="in-basket"><rect width="768" height="{y + 10}"/></clipPath>'
    passengers = f'{above_the_floor}<g clip-path="url(#in-basket)">{mother.svg()}{baby.svg()}</g>'
    return use("balloon-back", at=(x, y - 36)) + passengers + use("balloon-basket", at=BALLOON_AT)


def loading_text(hopping_dot):
    word = '<text x="46" y="11" text-anchor="end" font-family="Cherry Bomb" font-size="36" {}>Loading</text>'
    dots = (use("daisy", at=(64 + 26 * dot, -8 if dot == hopping_dot else 5), scale=0.48) for dot in range(3))
    return word.format('stroke="#fff" stroke-width="8" stroke-linejoin="round"') + word.format('fill="#2f7a38"') + "".join(dots)


def assets():
    yield Picture("loading_screen_bg.png", use("sky-over-fields") + balloon_ride(), frame=(0, 0, 768, 1024), bleed="all")

    wondering = cast.baby_head("calm", at=(212, 606), scale=0.55, tilt=7)
    yield Picture("QZ_New_exit_popup.png", use("exit-board") + wondering.svg(), frame=(0, 236, 768, 788), bleed="all")

    for frame in range(3):
        yield Picture(f"loading_{frame + 1}.png", loading_text(frame), size=(270, 56))
