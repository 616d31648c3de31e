"""The oil pour. The bottle tips about its middle, and the stream falls into the palm."""

from baker.picture import Picture
from baker.svg import use
from kit.figure import Frame

LIP = (0, -70)
PALM = (58, 104)

# The bottle's tilt, how far below its middle the oil's surface lies, and what leaves the lip.
FRAMES = (
    (0, -18, None),
    (62, -20, None),
    (98, -24, "first drop"),
    (108, -26, "stream"),
    (114, -22, "stream"),
    (120, -18, "stream"),
    (126, -14, "stream"),
    (104, 0, "last drops"),
    (0, 36, None),
)


def bottle(tilt, surface):
    inside = f'<clipPath id="tilted"><use href="#oil-glass" transform="rotate({tilt})"/></clipPath>'
    oil = (
        f'<g clip-path="url(#tilted)"><rect x="-80" y="{surface}" width="160" height="{72 - surface}" fill="url(#golden-oil)"/>'
        f'<path d="M-80 {surface}H80" stroke="#fff0a8" stroke-width="4"/></g>'
    )
    return inside + use("oil-bottle-back", rotate=tilt) + oil + use("oil-bottle-front", rotate=tilt)


def stream(x, y, end, width):
    path = f'd="M{x - 3} {y}Q{x + 5} {y + 6} {end[0]} {end[1]}" fill="none" stroke-linecap="round"'
    strokes = (("#d9921f", width + 4), ("#ffd34f", width), ("#fff3b8", 2))
    return "".join(f'<path {path} stroke="{colour}" stroke-width="{size}"/>' for colour, size in strokes)


def flow(kind, tilt, number):
    x, y = Frame().turned(tilt).point(*LIP)
    if kind == "stream":
        return stream(x, y, (PALM[0] + 4, PALM[1] - 4), 6 + 2 * (number % 2))
    if kind == "first drop":
        return stream(x, y, (x + 2, y + 40), 5) + use("oil-drop", (x + 1, y + 52), 0.8)
    if kind == "last drops":
        return use("oil-drop", (x, y + 24), 0.55) + use("oil-drop", (x - 2, y + 60), 0.75)
    return ""


def assets():
    for number, (tilt, surface, kind) in enumerate(FRAMES, 1):
        yield Picture(f"oil_ani_0{number}.png", flow(kind, tilt, number) + bottle(tilt, surface), size=(164, 216))
