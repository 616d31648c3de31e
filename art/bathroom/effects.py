"""The sponges' bubbles and the broom's dust."""

from baker.effect import Effect


def assets():
    yield Effect(
        "BrushBubble.plist", "bath_bubble.png",
        rate=22, life=(0.7, 1.4), area=(100, 60), speed=(15, 60), gravity=(0, 70), sway=8, size=(16, 42), growth=1.3,
        fade_out=0.15,
    )  # fmt: skip
    yield Effect(
        "broomDust15.plist", "bath_dust.png",
        burst=5, rate=8, duration=0.6, life=(0.6, 1.1), area=(110, 24), direction=(-80, 40), speed=(50, 130), drag=1.6,
        size=(30, 58), growth=1.6, rotation=(-30, 30), spin=(-50, 50), opacity=0.9, fade_out=0.55,
    )  # fmt: skip
