"""The frames of every pour: three bottles, the mixer's jar, six plates of vegetables and the pan.

A family shares one centre, where the game holds the vessel while it pours. Points are about that centre, y down.
The picture that a child carries is its hit box, so it is cut narrower than the frames: else it would pour from afar.
"""

from dataclasses import dataclass, replace
from math import cos, radians, sin

from baker.picture import Picture
from baker.svg import place, use


@dataclass(frozen=True)
class Liquid:
    body: str
    light: str
    edge: str


MILK = Liquid("#fffdf6", "#ffffff", "#7f9cc0")
WATER = Liquid("#7fcdf9", "#d6f2ff", "#3f93d6")
OIL = Liquid("#ffd43d", "#fff3a8", "#cf9a1a")
ORANGE = Liquid("#ff9c2e", "#ffd08a", "#d9701a")
MANGO = Liquid("#ffcb38", "#fff0a0", "#d99a14")
SOUP = Liquid("#fba63e", "#ffdf94", "#d9761f")


def outlined(drawing):
    return f'<g stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round">{drawing}</g>'


def turned(point, degrees, about=(0, 0)):
    """Where a point of a thing lies once the thing is turned clockwise and moved to `about`."""
    c, s = cos(radians(degrees)), sin(radians(degrees))
    return about[0] + point[0] * c - point[1] * s, about[1] + point[0] * s + point[1] * c


def between(start, end, part):
    return tuple(a + (b - a) * part for a, b in zip(start, end))


def stream(liquid, lip, landing, width, reach=1, ripple=0):
    """An arc from the lip that has fallen `reach` of its way, and splashes once it has landed."""
    bend = (landing[0], lip[1] + 2)
    first = between(lip, bend, reach)
    end = between(first, between(bend, landing, reach), reach)
    arc = f'd="M{lip[0]:.1f} {lip[1]:.1f}Q{first[0]:.1f} {first[1]:.1f} {end[0]:.1f} {end[1]:.1f}" fill="none"'
    drawing = (
        f'<path {arc} stroke="{liquid.edge}" stroke-width="{width + 4}"/>'
        f'<path {arc} stroke="{liquid.body}" stroke-width="{width}"/>'
        f'<path {arc} stroke="{liquid.light}" stroke-width="{width / 3:.1f}" stroke-dasharray="26 20"'
        f' stroke-dashoffset="{-15 * ripple}"/>'
    )
    if reach == 1:
        paint = f'fill="{liquid.body}" stroke="{liquid.edge}"'
        drawing += f'<g {paint}>{use("splash", landing, flip=ripple % 2)}</g>'
    return drawing


@dataclass(frozen=True)
class Bottle:
    """A vessel drawn as NAME-back and NAME-front, round a clip path NAME-inside."""

    name: str
    liquid: Liquid
    size: tuple
    carried_width: int
    lip: tuple  # on the upright vessel
    level: float  # of the liquid in the upright vessel
    tilts: tuple  # a frame each; the liquid reaches the lip in the fourth from the end
    pours_from: tuple  # where the lip stays while the liquid runs
    landing: tuple
    width: float  # of the stream
    foot: float | None  # how far below its middle it stands on the table
    rest: tuple = (0, 0)

    def drawing(self, centre, tilt, surface):
        """The liquid is turned back by as much as the vessel is turned, so that it stays level."""
        pool = (
            f'<rect x="-300" y="{surface - centre[1]:.1f}" width="600" height="600" fill="{self.liquid.body}"/>'
            f'<path d="M-300 {surface - centre[1]:.1f}h600" stroke="{self.liquid.light}" stroke-width="6"/>'
        )
        inside = f'<g clip-path="url(#{self.name}-inside)">{place(pool, rotate=-tilt)}</g>'
        return place(use(f"{self.name}-back") + inside + use(f"{self.name}-front"), centre, rotate=tilt)

    def upright(self, file, empty=False):
        shadow = use("table-shadow", (0, self.foot)) if self.foot else ""
        surface = self.size[1] if empty else self.rest[1] + self.level
        drawing = shadow + self.drawing(self.rest, 0, surface)
        return Picture(file, outlined(drawing), size=(self.carried_width, self.size[1]))

    def frames(self, prefix):
        first_drop = len(self.tilts) - 4
        for index, tilt in enumerate(self.tilts):
            lifted = min(1, (index + 1) / (first_drop + 1))
            offset = turned(self.lip, self.tilts[max(index, first_drop)])
            centre = between(self.rest, (self.pours_from[0] - offset[0], self.pours_from[1] - offset[1]), lifted)
            if index < first_drop:
                surface = max(turned((0, self.level), tilt, centre)[1], turned(self.lip, tilt, centre)[1] + 6)
                drawing = self.drawing(centre, tilt, surface)
            else:
                reach = 0.6 if index == first_drop else 1
                drawing = stream(self.liquid, self.pours_from, self.landing, self.width, reach, index)
                drawing += self.drawing(centre, tilt, self.pours_from[1] - self.width)
            yield Picture(f"{prefix}-Ani-{index + 1}.png", outlined(drawing), size=self.size)


MILK_BOTTLE = Bottle(
    "milk", MILK, size=(350, 460), carried_width=170, lip=(11, -130), level=-52, foot=132,
    tilts=(8, 20, 33, 46, 58, 69, 78, 84, 89, 94), pours_from=(96, -56), landing=(130, 204), width=16,
)
WATER_BOTTLE = Bottle(
    "water", WATER, size=(280, 320), carried_width=156, lip=(8, -113), level=-50, foot=114,
    tilts=(8, 20, 33, 46, 58, 69, 78, 86, 94, 102), pours_from=(101, -30), landing=(116, 92), width=13,
)
OIL_BOTTLE = Bottle(
    "oil", OIL, size=(280, 310), carried_width=156, lip=(14, -98), level=-12, foot=98,
    tilts=(14, 34, 54, 70, 82, 88, 93, 98), pours_from=(66, -34), landing=(90, 76), width=11,
)
JAR = Bottle(
    "jar", ORANGE, size=(310, 520), carried_width=236, lip=(-84, -103), level=-56, rest=(-23, 0), foot=None,
    tilts=(-7, -15, -24, -33, -42, -51, -59, -65, -71, -77), pours_from=(-112, -22), landing=(-130, 240), width=20,
)


def bottles():
    for bottle, file, prefix in (
        (MILK_BOTTLE, "milk.png", "milk"),
        (WATER_BOTTLE, "water-bottle.png", "water"),
        (OIL_BOTTLE, "oil-bottle.png", "oil"),
    ):
        yield bottle.upright(file)
        yield from bottle.frames(prefix)
    yield JAR.upright("mixer-jar.png", empty=True)
    yield from JAR.frames("orange-juice")
    yield from replace(JAR, liquid=MANGO).frames("mango-juice")
    for kind, liquid in (("orange", ORANGE), ("mango", MANGO)):
        yield jar_contents(f"jar-{kind}-juice.png", juice_at_rest(liquid))
        # The swirl turns by trading two mirrored drawings within the glass, which itself stays as it stands.
        for turn in (1, 2):
            yield jar_contents(f"jar-{kind}-whirl-{turn}.png", place(whirl(liquid), flip=turn == 2))


def juice_at_rest(liquid):
    """The jar as full as its pour begins, with pulp afloat."""
    level = JAR.level
    return (
        f'<rect x="-100" y="{level}" width="200" height="220" fill="{liquid.body}" stroke="none"/>'
        f'<path d="M-100 {level}H100" stroke="{liquid.light}" stroke-width="7"/>'
        f'<path d="M-30 {level + 30}h.1M18 {level + 52}h.1M-12 {level + 96}h.1M30 {level + 120}h.1M-36 {level + 140}h.1"'
        f' stroke="{liquid.light}" stroke-width="9"/>'
        f'<path d="M-46 {level + 20}Q-48 {level + 80}-38 {level + 140}" fill="none" stroke="#fff" stroke-width="7" opacity=".5"/>'
    )


def whirl(liquid):
    """Churned juice climbing the glass, with the blades' swirl in it."""
    return (
        f'<path d="M-100-74Q-62-100-38-74Q-2-44 34-76Q56-98 100-80V130H-100Z" fill="{liquid.body}"'
        f' stroke="{liquid.light}" stroke-width="7"/>'
        f'<path d="M-56-44Q0-14 58-48M-48-6Q4 18 48-10M-40 30Q0 50 40 28M-34 64Q0 80 34 62" fill="none"'
        f' stroke="{liquid.edge}" stroke-width="5"/>'
        f'<path d="M-50-52Q-28-36-2-36M8-16Q28-18 44-28M-26 14Q-12 22 2 22M10 50Q24 50 34 42" fill="none"'
        f' stroke="{liquid.light}" stroke-width="5"/>'
        f'<path d="M-18-66h.1M6-58h.1M20-70h.1M-44 46h.1M44 4h.1" stroke="{liquid.light}" stroke-width="8"/>'
    )


def jar_contents(file, inside):
    """What is in the jar, in the jar's own frame, with the glass's front over it: the game lays it on the jar."""
    drawing = f'<g clip-path="url(#jar-inside)">{inside}</g>' + use("jar-front")
    return Picture(file, outlined(place(drawing, JAR.rest)), size=(JAR.carried_width, JAR.size[1]))


PLATE_SIZE = (290, 290)
CARRIED_PLATE_SIZE = (224, 290)
PLATE_REST = (0, 14)
# The plate's middle and tilt in each frame.
PLATE_POSES = (((-2, 2), 10), ((-6, -8), 22), ((-10, -14), 33), ((-12, -16), 41), ((-8, -6), 26))
# Where the pieces lie on the plate, in the order in which they slide off. The whole vegetable goes last.
ON_PLATE = ((56, 4), (22, 14), (-18, 16), (-56, 6))
WHOLE_ON_PLATE = (0, -30)
PLATE_LIP = (84, -6)
IN_PAN = ((118, 96), (100, 104), (114, 86), (92, 94), (100, 82))
# Where the pieces float afterwards, from the middle of the pan's rim; no two vegetables cover each other much.
AFLOAT = {
    "garlic": ((-34, -8), (22, 4), (-70, 18), (58, 26)),
    "onion": ((-74, 2), (40, -12), (-8, 28)),
    "tomato": ((-4, -14), (76, 10), (-44, 24)),
    "carrots": ((-50, -12), (-16, 6), (26, 30), (70, -6)),
    "papper": ((-52, 8), (46, 12), (16, -6)),
    "parsley": ((-88, 14), (-26, -16), (6, 14), (56, -2), (-22, 32), (88, 14)),
}


def piece(vegetable, at, scale, flat=0.66, spin=0):
    lying = f'<g transform="scale(1 {flat})">{use(f"cut-{vegetable}", rotate=spin)}</g>'
    return place(lying, at, scale)


def tipped_plate(vegetable, centre, tilt, progress):
    """Each thing slides to the plate's lip and drops into the pan, a little after the one before it."""
    things = []
    for index, (start, landing) in enumerate(zip((*ON_PLATE, WHOLE_ON_PLATE), IN_PAN)):
        way = max(0, progress * 2.6 - index * 0.17)
        if way > 2.1:
            continue
        whole = start is WHOLE_ON_PLATE
        lip = (PLATE_LIP[0] - 14, start[1] + 6) if whole else PLATE_LIP
        at = turned(between(start, lip, min(1, way)), tilt, centre)
        fall = min(1, max(0, way - 1))
        at = between(at, landing, fall)
        if whole:
            things.insert(0, use(f"whole-{vegetable}", at, 1 - 0.3 * min(way, 1.7), tilt + 50 * fall))
        else:
            things.append(piece(vegetable, at, 0.86 - 0.2 * fall, 0.66 + 0.2 * fall, 40 * index + 70 * way))
    return use("side-plate", centre, rotate=tilt) + "".join(things)


def plates():
    yield Picture("plate.png", outlined(use("side-plate", PLATE_REST)), size=PLATE_SIZE)
    for vegetable, spots in AFLOAT.items():
        full = tipped_plate(vegetable, PLATE_REST, 0, 0)
        yield Picture(f"{vegetable}-plate.png", outlined(full), size=CARRIED_PLATE_SIZE)
        for frame, (centre, tilt) in enumerate(PLATE_POSES, 1):
            drawing = tipped_plate(vegetable, centre, tilt, frame / len(PLATE_POSES))
            yield Picture(f"{vegetable}-Ani-{frame}.png", outlined(drawing), size=PLATE_SIZE)

        floating = "".join(piece(vegetable, at, 0.66, 0.6, 70 * index) for index, at in enumerate(spots))
        middle = (-13, 4) if vegetable == "garlic" else (11, 22)
        yield Picture(f"pan-{vegetable}.png", outlined(floating), frame=(middle[0] - 130, middle[1] - 60, 260, 120))


PAN_SIZE = (470, 460)
PAN_REST = (-83, -13)
PAN_LIP = (-120, 6)
PAN_POURS_FROM = (-186, 22)
BOWL = (-208, 124)
# The pan's tilt and how much soup is left in each frame of its pour.
PAN_POSES = ((-10, 1), (-16, 0.9), (-21, 0.78), (-25, 0.64), (-28, 0.5), (-30, 0.36), (-31, 0.22), (-14, 0))


def pan(centre, tilt, soup):
    """What soup is left lies level, against the lip."""
    pool = use("soup-surface", (0, 12))
    if tilt:
        pool = place(use("soup-surface", (104 * soup, -2), soup), PAN_LIP, rotate=-tilt * 0.6)
    inside = f'<g clip-path="url(#pan-opening)">{pool}</g>' if soup else ""
    return place(use("empty-pan") + inside, centre, rotate=tilt)


def pans():
    yield Picture("pan.png", outlined(pan(PAN_REST, 0, 0)), size=PAN_SIZE)
    yield Picture("soup-pan_ready.png", outlined(pan(PAN_REST, 0, 1) + use("soup-steam", PAN_REST)), size=PAN_SIZE)
    for frame, (tilt, soup) in enumerate(PAN_POSES, 1):
        lip = turned(PAN_LIP, tilt)
        drawing = pan((PAN_POURS_FROM[0] - lip[0], PAN_POURS_FROM[1] - lip[1]), tilt, soup)
        if soup:
            start = (PAN_POURS_FROM[0] + 8, PAN_POURS_FROM[1] - 2)
            drawing += stream(SOUP, start, BOWL, 10 + 12 * soup, ripple=frame)
        yield Picture(f"pan-Ani-{frame}.png", outlined(drawing), size=PAN_SIZE)


def assets():
    yield from bottles()
    yield from plates()
    yield from pans()
