"""Sparkles, crumbs and confetti."""

from baker.effect import Effect
from baker.picture import Picture
from baker.svg import use


def assets():
    yield Picture("feeding_crumb.png", use("crumb", scale=3), size=(56, 56))
    yield Picture("feeding_daisy.png", use("daisy", scale=1.2), size=(64, 64))

    # The bib is on, or a fruit is in.
    yield Effect("Done_sparkle.plist", "fx_sparkle.png", burst=20, duration=0.1, life=(0.6, 1.1), area=(70, 50),
                 speed=(140, 380), drag=2.6, size=(26, 54), growth=0.4, spin=(-120, 120))  # fmt: skip

    # Sunny stars rise round the glass for as long as it fills.
    yield Effect("day.plist", "fx_star.png", rate=12, duration=2.2, life=(0.8, 1.2), area=(190, 70),
                 direction=(-25, 25), speed=(70, 160), size=(18, 34), growth=0.5, spin=(-140, 140))  # fmt: skip

    yield Effect("eating.plist", "feeding_crumb.png", burst=8, rate=20, duration=0.6, life=(0.5, 0.8), area=(60, 8),
                 direction=(80, 280), speed=(70, 190), gravity=(0, -700), size=(12, 24), rotation=(0, 360),
                 spin=(-300, 300))  # fmt: skip

    # The face is clean.
    yield Effect("flower_right.plist", "feeding_daisy.png", burst=20, duration=0.1, life=(1.1, 1.7), area=(120, 40),
                 speed=(260, 560), drag=2.2, gravity=(0, -130), size=(30, 56), rotation=(0, 72),
                 spin=(-150, 150))  # fmt: skip

    # The cookies are served.
    yield Effect("progressDoneParticles_final_edit.plist", "fx_heart.png", burst=7, rate=12, duration=0.8,
                 life=(0.9, 1.4), area=(170, 50), direction=(-35, 35), speed=(110, 240), drag=0.8, sway=10,
                 size=(24, 44), rotation=(-20, 20))  # fmt: skip

    # The level is done: paper flutters down from the top of the screen.
    yield Effect("paperparticle_new.plist", "fx_party.png", frames=8, burst=30, rate=28, duration=5, life=(3.4, 4.6),
                 area=(760, 110), direction=(150, 210), speed=(90, 260), drag=0.5, gravity=(0, -110), sway=22,
                 size=(28, 50), rotation=(0, 360), spin=(-200, 200), fade_in=0.05, fade_out=0.15)  # fmt: skip
