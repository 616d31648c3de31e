"""The frames of the three pours and of the whirlpool in the juicer.

Points are on the screen, y down. A vessel tips about its lip, so that its stream always falls into the target.
"""

from baker.picture import Picture
from baker.svg import place, use

WATER = ("#8fd4fb", "#3b82c4")
POWDER = ("#fff8e0", "#d6b878")
JUICE = ("#ffab40", "#dd7420")


def frame_round(centre, size):
    return (centre[0] - size[0] / 2, centre[1] - size[1] / 2, *size)


def tipped(drawing, own_lip, lip, tilt):
    """A vessel turned anticlockwise by `tilt`, with the point `own_lip` of its drawing at `lip`."""
    return place(place(drawing, at=(-own_lip[0], -own_lip[1])), at=lip, rotate=-tilt)


def level_liquid(body, clip, own_lip, tilt, depth):
    """What is left in a tipped vessel, with its surface `depth` above the lip."""
    return f'<g clip-path="url(#{clip})">{place(use(body, at=(0, -depth)), at=own_lip, rotate=tilt)}</g>'


def stream(lip, landing, width, colours, frame):
    """Runs from the lip to a splash; its streaks move on with each frame."""
    if not width:
        return ""
    fill, outline = colours
    path = f'd="M{lip[0]} {lip[1]}Q{landing[0]} {lip[1]} {landing[0]} {lip[1] + 56}V{landing[1]}"'
    return (
        f'<g fill="none" stroke-linecap="round">'
        f'<path {path} stroke="{outline}" stroke-width="{width + 4}"/>'
        f'<path {path} stroke="{fill}" stroke-width="{width}"/>'
        f'<path {path} stroke="#fff" stroke-width="{width / 4}" opacity=".8" '
        f'stroke-dasharray="16 26" stroke-dashoffset="{-15 * frame}"/></g>'
        f'<g fill="{fill}" stroke="{outline}">{use("splash", at=landing, flip=frame % 2 == 1)}</g>'
    )


def water_frames():
    own_lip = (-10, -105)
    # The first and last frames lie as the game leaves the upright picture: on its side at (263, 428).
    # Tilt, lip, depth above the lip, width of the stream.
    steps = [
        (90, (158, 438), 28, 8), (96, (162, 446), 36, 12), (102, (165, 456), 44, 14), (107, (167, 466), 48, 15),
        (111, (168, 474), 50, 15), (114, (168, 480), 48, 15), (116, (168, 482), 45, 14), (114, (168, 478), 37, 12),
        (108, (166, 468), 27, 9), (99, (162, 452), 14, 5), (90, (158, 438), 0, 0),
    ]  # fmt: skip
    for frame, (tilt, lip, depth, width) in enumerate(steps):
        bottle = use("flask-back") + level_liquid("water-body", "flask-clip", own_lip, tilt, depth) + use("flask-front")
        surface = max(748 - 16 * frame, 620)
        drawing = stream(lip, (152, surface), width, WATER, frame) + tipped(bottle, own_lip, lip, tilt)
        yield Picture(f"water_ani_0{frame}.png", drawing, frame=frame_round((256, 511), (290, 510)))


def powder_frames():
    own_lip = (-46, -76)
    # From and to the tin on its side at (290, 464). Tilt, lip, width of the stream.
    steps = [
        (94, (200, 508), 7), (103, (186, 506), 14), (112, (180, 506), 19), (118, (178, 508), 21),
        (114, (180, 504), 20), (119, (178, 508), 17), (106, (188, 506), 10), (92, (208, 510), 0),
    ]  # fmt: skip
    for frame, (tilt, lip, width) in enumerate(steps, 1):
        drawing = tipped(use("powder-tin"), own_lip, lip, tilt) + stream(lip, (154, 616), width, POWDER, frame)
        drawing += use("powder-puff", at=(160, 546), rotate=70 * frame) + use("powder-puff", (154, 604), rotate=-50 * frame)
        yield Picture(f"milk_powder_ani_0{frame}.png", drawing, frame=frame_round((218, 483), (350, 330)))


def juice_frames():
    own_lip = (-86, -60)
    # Tilt, depth above the lip, width of the stream, surface in the glass.
    steps = [(30, 4, 0, 0), (52, 22, 17, 734), (72, 32, 19, 698), (94, 22, 12, 660)]
    for frame, (tilt, depth, width, surface) in enumerate(steps, 1):
        lip = (172, 540)
        juice = level_liquid("juice-body", "jar-clip", own_lip, tilt, depth)
        jar = use("jar-back") + juice + use("jar-front") + use("jar-gloss")
        drawing = tipped(jar, own_lip, lip, tilt) + stream((170, 536), (132, surface), width, JUICE, frame)
        yield Picture(f"juice_ani_0{frame}.png", drawing, frame=frame_round((248, 523), (320, 450)))


def whirlpool_frames():
    for frame, (lean, lift) in enumerate([(-7, 4), (5, -3), (-3, -6), (8, 0), (0, 6)], 1):
        whirl = use("juice-whirl", at=(0, lift), rotate=lean, flip=frame % 2 == 0)
        bits = use("juice-bits", at=(0, 22), rotate=72 * frame, scale=0.9)
        drawing = place(f'<g clip-path="url(#jar-clip)">{whirl}{bits}</g>', at=(545, 547))
        yield Picture(f"fruit_mixer_ani_0{frame}.png", drawing, frame=frame_round((544, 555), (180, 150)))


def assets():
    for frames in (water_frames, powder_frames, juice_frames, whirlpool_frames):
        yield from frames()
