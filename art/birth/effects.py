"""The breath in the oxygen mask, and the shower of hearts that greets the baby."""

from baker.effect import Effect


def assets():
    # The scene shows this at a scale of 0.3, on the right of the mask.
    yield Effect(
        "steamaprticle.plist", "birth_breath.png",
        rate=9, life=(1.0, 1.5), area=(40, 60), direction=(60, 115), speed=(190, 300), gravity=(0, 170), drag=0.6,
        size=(70, 110), growth=2.4, rotation=(0, 360), spin=(-40, 40), opacity=0.9, fade_in=0.15, fade_out=0.6,
    )
    yield Effect(
        "successSparkle_fullScreen 2.plist", "birth_confetti.png", frames=5,
        burst=24, rate=36, duration=2, life=(2.0, 3.2), area=(740, 960), direction=(-50, 50), speed=(50, 150),
        gravity=(0, -120), drag=0.6, sway=16, size=(28, 54), rotation=(-30, 30), spin=(-70, 70), fade_out=0.35,
    )
