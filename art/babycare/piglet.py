"""The piglet: a rig on the changing table, and a still in layers on the quilt."""

from baker.picture import Picture
from baker.rig import Rig
from baker.svg import place, use
from kit import cast

VEST = {"top": use("popper-vest"), "nappy": None}
PYJAMAS = {"nappy": use("pyjama-trousers")}

# In the order of the slots, which is not quite that of the rack.
NAPPIES = ("melon", "kitten", "frog", "rainbow", "whale")

# The socks lie a little left of the face, so the piglet on the quilt lies a little aslant.
QUILT_SCALE = 1.36
SOCKS = ((304, 880), (433, 880))


def on_the_table():
    rig = Rig("Baby_care_animation")
    baby = cast.baby("lying", at=(0.8, -122), anchor="nappy", scale=1.42, clothes=VEST)
    for number, nappy in enumerate(NAPPIES, 1):
        drawing = use(f"nappy-{nappy}", baby.landmarks["nappy"])
        baby.wear(f"Daiper_{number}", "body", drawing, before="upper_arm_l", alpha=0)
    pout = use("mouth-pout", baby.landmarks["mouth"], cast.BABY_MOUTH_SCALE)
    baby.layer("mouth").drawings["pout"] = baby.on("mouth", pout)
    baby.add_to(rig)

    # A chosen nappy starts this over with a laugh, so the laughing face comes first and lasts as long as a laugh.
    # The head hardly sways, because the runny nose is a sprite that does not move with it.
    content = rig.animation("Normal_animation", seconds=8, time_scale=0.2)
    baby.feel(content, "happy", 0, 1.5).kick(content, 0, 1.5, degrees=10).wiggle_ears(content, 0.2)
    baby.kick(content, 2.6, 4.4, degrees=6).wave(content, 4.4, 6.8)
    baby.breathe(content).sway(content, 1).blink(content, 2.2, 3.8, 7.2)

    # A pout with one tear as the fussing is heard, and then a quiet pout, so that the powder does not seem to be
    # what upsets it. The hands stay down: the face is never hidden.
    fretting = rig.animation("daiper_sed_animation", seconds=24, time_scale=0.2)
    baby.feel(fretting, "sad").show(fretting, "mouth", "pout").sniffle(fretting, 0.1, 2.4)
    for start in (5, 11, 17):
        baby.kick(fretting, start, start + 1.8, degrees=6).wiggle_ears(fretting, start + 2.5)
    baby.breathe(fretting).sway(fretting, 1).blink(fretting)
    return rig


def about_the_centre(layer, drawing, width, height):
    """The layers all stand on the middle of the screen, each in the least frame that holds it."""
    return Picture(f"baby_body_massage_{layer}.png", place(drawing, (-384, -512)), size=(width, height))


def on_the_quilt():
    baby = cast.baby("lying", arms=(66, 30, 8), at=(388, 384), scale=QUILT_SCALE, rotate=2.2, clothes=PYJAMAS)
    legs = "".join(
        use("baby-leg", (x + 3, y - 104), QUILT_SCALE, rotate=2) + use("baby-foot", (x - out, y + 11), 1.3, 2 * out)
        for (x, y), out in zip(SOCKS, (-1, 1))
    )
    baby.without("tail", "leg_l", "leg_r", "foot_l", "foot_r")
    features = ("eyes", "brows", "mouth", "snout")
    figure = baby.svg(only=[layer.name for layer in baby.layers if layer.name not in features])

    yield about_the_centre("body", legs + figure, 500, 872)
    yield about_the_centre("white_part", baby.on("head", use("eye-whites")), 260, 330)
    yield about_the_centre("lens", baby.svg(only=["eyes"]), 260, 330)
    yield about_the_centre("face", baby.svg(only=["mouth"]), 90, 90)
    yield about_the_centre("eyebrow", baby.svg(only=["brows"]), 240, 390)
    yield about_the_centre("black_line", baby.on("head", use("lash-lines")), 260, 330)
    yield about_the_centre("eyeclose", baby.on("head", use("shut-eyes")), 270, 340)
    yield about_the_centre("nose", baby.svg(only=["snout"]), 110, 190)
    yield about_the_centre("hair", baby.on("head", use("baby-curl")), 140, 690)


def assets():
    yield on_the_table()
    yield from on_the_quilt()
