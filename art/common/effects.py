"""The celebrations that several activities share."""

from baker.effect import Effect


def assets():
    # The check-up shows this 2.5 times as large for a second, and the kitchen as it is for five.
    yield Effect("okicon.plist", "fx_star.png", burst=8, rate=14, duration=1, life=(0.7, 1.2), area=(24, 24),
                 speed=(70, 170), drag=1.2, size=(13, 26), rotation=(0, 72), spin=(-160, 160), fade_out=0.4)  # fmt: skip

    # A step is done. Shown from a quarter to full size.
    yield Effect("Gen_Par.plist", "fx_star.png", burst=20, rate=24, duration=0.5, life=(0.8, 1.4), area=(80, 60),
                 speed=(180, 520), drag=2, gravity=(0, -120), size=(34, 68), growth=0.6, rotation=(0, 72),
                 spin=(-200, 200), fade_out=0.4)  # fmt: skip

    # A level is done: a fountain from the middle of the screen, which flutters down over all of it.
    yield Effect("View_End.plist", "fx_party.png", frames=8, burst=50, rate=45, duration=2, life=(2.4, 3.6),
                 area=(200, 80), direction=(-75, 75), speed=(380, 1050), drag=1.7, gravity=(0, -420), sway=16,
                 size=(32, 58), rotation=(0, 360), spin=(-220, 220), fade_in=0.04, fade_out=0.2)  # fmt: skip
