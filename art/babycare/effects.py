"""The smell of the dirty nappy, and the powder."""

from baker.effect import Effect


def assets():
    yield Effect("Dirty_Par1.plist", "fx_whiff.png", burst=2, rate=2, life=(1.6, 2.2), area=(340, 40),
                 direction=(-20, 20), speed=(50, 80), sway=8, size=(50, 66), growth=1.3, opacity=0.85,
                 fade_in=0.2, fade_out=0.45)  # fmt: skip

    # It is born just under the shaker's cap, and drifts on the way that the cap points.
    yield Effect("Powder_Par.plist", "fx_puff.png", rate=70, life=(0.5, 1), area=(44, 44), direction=(60, 175),
                 speed=(40, 260), drag=2.4, gravity=(0, -40), size=(8, 38), growth=1.9, rotation=(0, 360),
                 opacity=0.8, fade_out=0.6)  # fmt: skip
