"""Water, suds, fire, steam and wind, and what celebrates each treatment."""

from baker.effect import Effect


def assets():
    # These run all the time; the scene moves them with a tool, or shows and hides them.
    yield Effect("showerWater.plist", "spa_fx_water.png", rate=110, life=(0.28, 0.42), area=(64, 22),
                 direction=(186, 222), speed=(200, 280), gravity=(0, -500), size=(7, 11), align=True)  # fmt: skip
    yield Effect("soapBubbles_new.plist", "fx_bubble.png", rate=14, life=(0.9, 1.5), area=(130, 90),
                 speed=(40, 100), gravity=(0, 20), sway=10, size=(16, 42), growth=1.2)  # fmt: skip
    yield Effect("fireflame.plist", "spa_fx_flame.png", rate=16, life=(0.6, 1), area=(300, 30), direction=(-8, 8),
                 speed=(50, 95), sway=4, size=(34, 58), growth=0.35, rotation=(-10, 10), fade_in=0.25)  # fmt: skip
    yield Effect("spaSteam_new.plist", "spa_fx_steam.png", rate=11, life=(1.8, 2.4), area=(520, 860),
                 direction=(-24, 4), speed=(80, 140), sway=14, size=(130, 200), growth=1.35, spin=(-25, 25),
                 opacity=0.8, fade_in=0.3, fade_out=0.45)  # fmt: skip
    yield Effect("hairDryerParticles.plist", "spa_fx_air.png", rate=16, life=(0.35, 0.55), area=(10, 50),
                 direction=(254, 282), speed=(220, 320), size=(20, 28), growth=1.3, align=True, fade_in=0.25)  # fmt: skip

    yield Effect("star.plist", "fx_star.png", burst=12, rate=16, duration=1, life=(0.7, 1.1),
                 speed=(120, 280), gravity=(0, -260), size=(24, 46), growth=0.6, spin=(-180, 180))  # fmt: skip
    yield Effect("face_part.plist", "spa_fx_glow.png", frames=3, burst=8, rate=22, duration=1, life=(0.7, 1.1),
                 area=(220, 170), speed=(20, 80), gravity=(0, 50), size=(26, 52), growth=0.6, rotation=(-20, 20))  # fmt: skip
    yield Effect("hair_part.plist", "spa_fx_shine.png", frames=2, burst=8, rate=24, duration=1, life=(0.7, 1.2),
                 area=(240, 80), speed=(40, 130), gravity=(0, -90), size=(24, 50), growth=0.7)  # fmt: skip
    yield Effect("down_part.plist", "fx_sparkle.png", burst=8, rate=22, duration=1.5, life=(0.7, 1.2),
                 area=(320, 50), direction=(-28, 28), speed=(160, 320), gravity=(0, -240), size=(26, 52), growth=0.6,
                 spin=(-140, 140))  # fmt: skip
    yield Effect("flowerFall.plist", "spa_fx_flowers.png", frames=4, rate=30, duration=1.5, life=(2, 2.8),
                 area=(720, 900), direction=(165, 195), speed=(60, 120), sway=24, size=(30, 54), rotation=(0, 360),
                 spin=(-70, 70), fade_in=0.2)  # fmt: skip
    yield Effect("Background_New.plist", "fx_party.png", frames=8, burst=24, rate=30, duration=5,
                 life=(1.8, 2.8), area=(768, 1000), direction=(160, 200), speed=(70, 150), sway=22, size=(32, 58),
                 rotation=(0, 360), spin=(-140, 140), fade_in=0.15)  # fmt: skip
