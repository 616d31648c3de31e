"""The magic that dresses her."""

from baker.effect import Effect


def assets():
    # The trail behind a flying thing.
    yield Effect("doneParticles.plist", "fx_sparkle.png", rate=70, duration=0.5, life=(0.35, 0.7), area=(44, 44),
                 speed=(10, 70), gravity=(0, -140), size=(22, 46), growth=0.3, spin=(-120, 120),
                 fade_out=0.5)  # fmt: skip

    # A thing is put on. It opens quickly into a ring, and leaves her new look clear.
    yield Effect("All_tool_final_pa.plist", "fx_party.png", frames=8, burst=32, duration=0.1, life=(0.7, 1.1),
                 area=(90, 70), speed=(460, 820), drag=3, gravity=(0, -90), size=(34, 56), growth=0.6,
                 rotation=(0, 360), spin=(-200, 200), fade_in=0.05, fade_out=0.4)  # fmt: skip
