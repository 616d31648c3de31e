"""The kitchen's bursts."""

from baker.effect import Effect


def assets():
    # Something has gone onto the sandwich or into the pan. Shown at half size.
    yield Effect("FINAL_DONUT_MAIN.plist", "fx_star_white.png", burst=12, rate=14, duration=0.5, life=(0.7, 1.1),
                 area=(420, 60), colours=["#ffd84a", "#ff8fb8", "#7fd0ff", "#a5e86f", "#c9a8ff"],
                 direction=(-75, 75), speed=(700, 1300), drag=2.6, gravity=(0, -500), size=(56, 92), growth=0.5,
                 rotation=(0, 72), spin=(-200, 200), fade_out=0.4)  # fmt: skip

    # After the last meal, hearts drift up round her for as long as the level lasts...
    yield Effect("effect_juqing01_star01.plist", "fx_heart.png", burst=4, rate=3.5, life=(2.6, 4), area=(480, 420),
                 direction=(-35, 5), speed=(40, 90), sway=14, size=(26, 50), rotation=(-18, 18), fade_in=0.2)  # fmt: skip

    # ...and a fountain of confetti plays.
    yield Effect("effect_juqing03_star01.plist", "fx_party.png", frames=8, burst=36, rate=24, duration=5, life=(2.2, 3.2),
                 area=(720, 60), direction=(-35, 35), speed=(600, 1350), drag=1.7, gravity=(0, -420), sway=16,
                 size=(30, 54), rotation=(0, 360), spin=(-220, 220), fade_in=0.04, fade_out=0.2)  # fmt: skip
