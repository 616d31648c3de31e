"""The stars that spring from the bag, and the paper that falls when the shopping is done."""

from baker.effect import Effect


def assets():
    yield Effect(
        "startBlink.plist", "fx_star.png",
        burst=14, rate=20, duration=0.4, life=(0.7, 1.1), area=(110, 10), direction=(-45, 55), speed=(260, 520),
        gravity=(0, -520), drag=1, size=(22, 44), growth=0.6, rotation=(0, 72), spin=(-220, 220), fade_out=0.4,
    )
    yield Effect(
        "paperparticle.plist", "fx_party.png", frames=8,
        burst=40, rate=36, duration=3, life=(3, 4.2), area=(740, 200), direction=(-80, 80), speed=(60, 260),
        gravity=(0, -300), drag=1.1, sway=20, size=(28, 52), rotation=(0, 360), spin=(-200, 200), fade_in=0.05,
        fade_out=0.2,
    )
