"""The picnic behind the choosers and the exit pop-up."""

from baker.picture import Picture
from baker.svg import use
from kit import cast


def assets():
    mother = cast.mother(arms={"l": "wave", "r": "down"}, at=(334, 462), anchor="feet", scale=0.4, expecting=False, tilt=4)
    baby = cast.baby(mood="happy", arms="wave", at=(462, 460), anchor="seat", scale=0.32, tilt=-5)
    shadows = "".join(f'<ellipse cx="{x}" cy="462" rx="62" ry="11" fill="url(#shade)"/>' for x in (334, 462))
    drawing = use("garden") + shadows + mother.svg() + baby.svg()
    yield Picture("QZ_New_LeveL_bg.png", drawing, frame=(0, 0, 768, 1024), bleed="all")
