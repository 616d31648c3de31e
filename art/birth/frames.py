"""The frames of the instruments at work, arranged from the pieces in this folder's drawings."""

from baker.picture import Picture
from baker.svg import place, use


def clipped(clip, drawing):
    return f'<g clip-path="url(#{clip})">{drawing}</g>'


def heartbeat(frame, colour, baseline):
    """The trace runs a quarter of a beat to the left in each frame."""
    trace = use("pulse-trace", at=(-16 * frame, baseline))
    glow = f'<g stroke="{colour}" stroke-width="8" opacity=".3">{trace}</g>'
    return clipped("pulse-window", f'{glow}<g stroke="{colour}" stroke-width="3.5">{trace}</g>')


def screens():
    for frame, swell in enumerate((0.8, 1.1, 0.9, 1.2), 1):
        small = use("machine-screen") + heartbeat(frame, "#7dffc4", 18)
        small += use("ward-red-heart", at=(0, -19), scale=0.65 * swell)
        yield Picture(f"S_heartbit_machine_ani_{frame}_princess.png", small, size=(116, 76))

        large = use("monitor-screen") + heartbeat(frame, "#ffe07a", 30)
        large += use("ward-red-heart", at=(0, -19), scale=1.15 * swell)
        yield Picture(f"heartbit_machine_ani_{frame}_Melvane.png", large, size=(128, 100))


def gauge():
    """At rest, and with the bulb squeezed and the cuff full. The bulb lies on the place where the tap is looked for."""
    for frame, (needle, squeeze, swell) in enumerate(((-60, 1, 1), (25, 0.66, 1.12)), 1):
        drawing = (
            use("gauge")
            + use("gauge-needle", at=(130, 514), rotate=needle)
            + use("gauge-cuff", at=(264, 684), rotate=13, scale=swell)
            + place(f'<use href="#gauge-bulb" transform="scale(1 {squeeze})"/>', at=(322, 838), rotate=-26)
            + (use("gauge-puff") if squeeze < 1 else "")
        )
        yield Picture(f"use_{frame}_princess.png", drawing, frame=(-21, 392, 440, 650), bleed="bottom")


def syringe(pressed):
    dose = clipped("syringe-bore", use("syringe-dose", at=(pressed, 0)))
    return use("syringe-tube") + dose + use("syringe-plunger", at=(pressed, 0)) + use("syringe-glass")


def injection():
    lying = place(syringe(0), at=(4, -6), rotate=-10)
    yield Picture("injection_thumb_princess.png", f'<g filter="url(#tray-shadow)">{lying}</g>', size=(226, 124))
    for frame, pressed in enumerate((0, 16, 32, 47), 1):
        yield Picture(f"injection_ani_{frame}_princess.png", place(syringe(pressed), rotate=54), size=(170, 210))


def jelly():
    """The dollop spreads from under the tube's nozzle."""
    for frame, spread in enumerate((0.3, 0.52, 0.76, 1), 1):
        dollop = use("jelly-dollop", at=(40 * (1 - spread), -16 * (1 - spread)), scale=spread)
        yield Picture(f"cream_ani_{frame}_princess.png", dollop, size=(170, 120))


def jar_lid():
    """The lid pops off, and the three pills hop out after it."""
    pills = ("pill-capsule", "pill-lozenge", "pill-tablet")
    frames = (
        ((11, 6), 0, ()),
        ((16, -34), 14, ((-12, 2), (14, 2), (36, 4))),
        ((18, -92), 26, ((-44, -26), (2, -34), (44, -14))),
    )
    for frame, (lid, tilt, spots) in enumerate(frames, 1):
        drawing = "".join(use(pill, at=spot, scale=0.25 * frame, rotate=-20) for pill, spot in zip(pills, spots))
        drawing += use("jar-lid", at=lid, rotate=tilt)
        yield Picture(f"bottle_ani_{frame}_princess.png", place(drawing, at=(15, -13), scale=0.8), size=(160, 270))


def tumbler(level, tilt=0):
    """Tilts about the tip of the straw, which is the origin; the water stays level."""
    water = clipped("tumbler-inside", use("tumbler-water", at=(0, level), rotate=-tilt))
    glass = use("tumbler-back") + use("tumbler-straw") + water + use("tumbler-front")
    return place(place(glass, at=(0, 41)), rotate=tilt)


def water():
    yield Picture("glass_thumb_2_princess.png", place(tumbler(20), at=(0, -68)), size=(116, 168))
    for frame, (level, tilt) in enumerate(((20, 0), (44, -6), (68, -9), (93, -3)), 1):
        yield Picture(f"glass_ani_{frame}_princess.png", place(tumbler(level, tilt), at=(0, -38)), size=(140, 236))


def assets():
    for family in (screens, gauge, injection, jelly, jar_lid, water):
        yield from family()
