"""The mother and the baby, put together from the kit's parts. README.md shows how to use them.

Each function returns an Actor (motions.py), whose landmark `anchor` lies at the point `at`.
"""

from dataclasses import dataclass

from baker.svg import use

from .figure import Frame, bend
from .motions import MOODS, SIDES, Actor

MOTHER_LANDMARKS = {
    "face": (0, 0), "crown": (0, -143), "forehead": (0, -48), "eye_l": (-56, 0), "eye_r": (56, 0), "snout": (0, 41),
    "mouth": (0, 82), "chin": (0, 122), "chest": (0, 176), "tummy": (0, 302), "seat": (0, 424), "feet": (0, 545),
}  # fmt: skip
BABY_LANDMARKS = {
    "face": (0, 0), "crown": (0, -108), "forehead": (0, -56), "eye_l": (-58, 12), "eye_r": (58, 12), "snout": (0, 49),
    "mouth": (0, 84), "chin": (0, 118), "chest": (0, 156), "tummy": (0, 200), "seat": (0, 272), "nappy": (0, 278),
}  # fmt: skip


@dataclass(frozen=True)
class Arm:
    shoulder: tuple
    upper: float
    fore: float
    palm: float

    def reach(self, x, y):
        """The angles that lay the right-hand palm on a point measured from the face. The left one mirrors it."""
        return bend((x - self.shoulder[0], y - self.shoulder[1]), self.upper, self.fore + self.palm)


MOTHER_ARM = Arm(shoulder=(74, 152), upper=86, fore=64, palm=24)
BABY_ARM = Arm(shoulder=(58, 138), upper=46, fore=30, palm=20)
BABY_MOUTH_SCALE = 0.88  # a mouth of the kit's, drawn for the mother, on the baby's smaller face

# Angles of shoulder, elbow and wrist: 0 hangs straight down, and more turns out and up.
MOTHER_ARMS = {
    "tummy": (30, -62, -14),
    "down": (24, -8, 0),
    "out": (36, 8, 14),
    "hips": (48, -88, 10),
    "lap": (16, -34, -6),
    "table": (20, -84, -6),
    "cradle": (17, -60, -34),
    "wave": (60, 96, 12),
    "wave-out": (56, 70, -8),
    "clap": (4, -130, -46),
    "clap-open": (20, -164, -24),
    "chin": (4, -158, -6),
    "sob": (16, -178, -8),
}
BABY_ARMS = {
    "down": (40, -10, 0),
    "out": (54, 16, 6),
    "tummy": (26, -76, -10),
    "table": (30, -44, 0),
    "wave": (78, 56, 12),
    "wave-out": (66, 36, 0),
    "clap": (2, -112, -58),
    "clap-open": (32, -166, -40),
    "chin": (14, -150, -10),
    "sob": (34, -182, -10),
}

# The piece that each layer of clothing shows.
OUTFITS = {
    "dress": {"shoe": "mother-shoe", "skirt": "mother-skirt", "belly": "mother-dress-belly", "top": "mother-bodice",
              "sleeve": "mother-sleeve"},
    "nightgown": {"skirt": "mother-gown-skirt", "belly": "mother-gown-belly", "top": "mother-gown-top",
                  "sleeve": "mother-gown-sleeve"},
    "towel": {"skirt": "mother-towel-skirt", "belly": "mother-belly", "top": "mother-towel-top",
              "sleeve": "mother-towel-sleeve"},
    "vest": {"skirt": "mother-shorts", "belly": "mother-vest-belly", "top": "mother-vest"},
}  # fmt: skip
_BABY_OUTFITS = {
    "sitting": {"top": "baby-romper", "shorts": "baby-romper-leg", "sleeve": "baby-sleeve"},
    "lying": {"nappy": "baby-nappy", "top": "baby-vest", "sleeve": "baby-sleeve"},
    "newborn": {"hood": "baby-swaddle-back", "blanket": "baby-swaddle"},
}
_MOUTHS = ("calm", "smile", "laugh", "open", "chew-left", "chew-right", "sip", "sad", "crying")


def mother(pose="standing", mood="smile", arms="tummy", at=(0, 0), scale=1, anchor="face", *,
           outfit=None, clothes=None, expecting=True, tilt=0, taller=0, rotate=0):  # fmt: skip
    """The whole mother: "standing", "seated", in "bed" or at the "spa".

    `arms` is a name from MOTHER_ARMS or angles, or {"l": ..., "r": ...}. `clothes` replaces layers of the outfit
    with other drawings, or with None. `tilt` turns the head, and `taller` lengthens the legs by up to 70.
    """
    outfit = OUTFITS[outfit or {"standing": "dress", "seated": "dress", "bed": "nightgown", "spa": "towel"}[pose]]
    if pose == "seated" and outfit["skirt"] == "mother-skirt":
        outfit = outfit | {"skirt": "mother-lap"}
    clothes = _clothes(outfit, clothes)
    drop = taller - (16 if pose == "seated" else 0)
    figure = _actor(MOTHER_LANDMARKS | {"feet": (0, 545 + drop)}, at, scale, anchor, rotate)
    _joint_trunk(figure, hips=(0, 400))
    figure.joint("belly", "body", figure.frame, MOTHER_LANDMARKS["tummy"])
    _joint_head(figure, "body", tilt, ear=(92, -92))

    if pose == "bed":
        figure.wear("pillow", "figure", use("mother-pillow"))
    _add_hair(figure)
    if pose != "bed":
        _add_tail(figure, (124 if outfit is OUTFITS["dress"] or pose == "seated" else 108, 374))
        for side, out in SIDES.items():
            hip = figure.frame.scaled(out, 1).moved(56 if pose == "seated" else 48, 380 + drop)
            figure.joint(f"leg_{side}", "figure", hip)
            figure.wear(f"leg_{side}", f"leg_{side}", use("mother-bare-leg"))
            _dress(figure, clothes, "shoe", f"leg_{side}", f"shoe_{side}")
    figure.wear("trunk", "body", use("mother-trunk"))
    _dress(figure, clothes, "skirt", "body")
    if expecting:
        figure.wear("belly", "belly", clothes.get("belly") or use("mother-belly"))
    _dress(figure, clothes, "top", "body")
    if pose == "bed":
        figure.wear("quilt", "figure", use("mother-quilt"))
    _add_upper_arms(figure, "mother", MOTHER_ARM, MOTHER_ARMS, arms, clothes)
    _add_mother_face(figure, mood)
    _add_forearms(figure, "mother-forearm", "trotter")
    return figure


def mother_with_newborn(pose="standing", mood="content", **options):
    """The mother after the birth, with the swaddled baby, her layer "newborn", asleep in her arms."""
    figure = mother(pose, mood, "cradle", **{"expecting": False, "tilt": -5} | options)
    newborn = baby("newborn", "asleep", at=(-52, 190), scale=0.5, rotate=-56)
    return figure.wear("newborn", "body", newborn.svg(), before="hand_l")


def mother_head(mood="smile", at=(0, 0), scale=1, anchor="face", *, tilt=0):
    """Her head alone. A body of your own goes between the layers "hair" and "ear_l"."""
    figure = _actor(MOTHER_LANDMARKS, at, scale, anchor)
    _joint_head(figure, None, tilt, ear=(92, -92))
    _add_hair(figure)
    _add_mother_face(figure, mood)
    return figure


def baby(pose="sitting", mood="smile", arms="out", at=(0, 0), scale=1, anchor="face", *,
         clothes=None, tilt=0, rotate=0):  # fmt: skip
    """The whole baby: "sitting", "lying" on its back, or "newborn" in a blanket. The options are the mother's."""
    clothes = _clothes(_BABY_OUTFITS[pose], clothes)
    figure = _actor(BABY_LANDMARKS, at, scale, anchor, rotate)
    _joint_trunk(figure, hips=(0, 262))
    _joint_head(figure, "body", tilt, ear=(84, -52))

    if pose == "newborn":
        _dress(figure, clothes, "hood", "body")
        _add_baby_face(figure, mood)
        _dress(figure, clothes, "blanket", "body")
        return figure
    if pose == "sitting":
        _dress(figure, clothes, "top", "body")
        _add_baby_legs(figure, clothes, hip=(52, 236), spread=80, toes=16)
    else:
        _add_tail(figure, (78, 252), scale=0.8)
        _add_baby_legs(figure, clothes, hip=(48, 272), spread=36, toes=20)
        _dress(figure, clothes, "nappy", "body")
        _dress(figure, clothes, "top", "body")
    _add_upper_arms(figure, "baby", BABY_ARM, BABY_ARMS, arms, clothes)
    _add_baby_face(figure, mood)
    _add_forearms(figure, "baby-forearm", "baby-hand")
    return figure


def baby_head(mood="smile", at=(0, 0), scale=1, anchor="face", *, tilt=0):
    """The baby's head alone."""
    figure = _actor(BABY_LANDMARKS, at, scale, anchor)
    _joint_head(figure, None, tilt, ear=(84, -52))
    _add_baby_face(figure, mood)
    return figure


def _actor(landmarks, at, scale, anchor, rotate=0):
    x, y = landmarks[anchor]
    return Actor(Frame().moved(*at).turned(rotate).scaled(scale, scale).moved(-x, -y), landmarks)


def _clothes(outfit, changes):
    return {layer: use(piece) for layer, piece in outfit.items()} | (changes or {})


def _dress(figure, clothes, garment, bone, layer=None):
    if clothes.get(garment):
        figure.wear(layer or garment, bone, clothes[garment])


def _joint_trunk(figure, hips):
    figure.joint("figure", None, figure.frame, figure.landmarks.get("feet", hips))
    figure.joint("body", "figure", figure.frame, hips)


def _joint_head(figure, parent, tilt, ear):
    neck = (0, 104)
    head = figure.frame.turned(tilt, about=neck)
    figure.joint("head", parent, head, neck)
    for feature in ("snout", "mouth"):
        figure.joint(feature, "head", head, figure.landmarks[feature])
    for side, out in SIDES.items():
        figure.joint(f"ear_{side}", "head", head.scaled(out, 1), ear)
        figure.joint(f"tear_{side}", "head", head.moved(out * 80, figure.landmarks["eye_r"][1] + 36))


def _add_hair(figure):
    figure.joint("hair", "head", figure.bones["head"].frame, (0, -60))
    figure.wear("hair", "hair", use("mother-hair-back"))


def _add_tail(figure, root, scale=1):
    figure.joint("tail", "body", figure.frame.moved(*root))
    figure.wear("tail", "tail", use("curly-tail", scale=scale))


def _add_baby_legs(figure, clothes, hip, spread, toes):
    for side, out in SIDES.items():
        leg = figure.frame.scaled(out, 1).moved(*hip).turned(-spread)
        figure.joint(f"leg_{side}", "figure", leg)
        figure.joint(f"foot_{side}", f"leg_{side}", leg.moved(0, 66).turned(spread + toes))
        figure.wear(f"leg_{side}", f"leg_{side}", use("baby-leg"))
        _dress(figure, clothes, "shorts", f"leg_{side}", f"shorts_{side}")
        figure.wear(f"foot_{side}", f"foot_{side}", use("baby-foot"))


def _add_upper_arms(figure, who, arm, poses, pose, clothes):
    figure.arm_poses = poses
    for side, out in SIDES.items():
        shoulder, elbow, wrist = figure.arms[side] = figure.angles(pose[side] if isinstance(pose, dict) else pose)
        upper = figure.frame.scaled(out, 1).moved(*arm.shoulder).turned(-shoulder)
        fore = upper.moved(0, arm.upper).turned(-elbow)
        figure.joint(f"upper_arm_{side}", "body", upper)
        figure.joint(f"forearm_{side}", f"upper_arm_{side}", fore)
        figure.joint(f"hand_{side}", f"forearm_{side}", fore.moved(0, arm.fore).turned(-wrist))
        figure.wear(f"upper_arm_{side}", f"upper_arm_{side}", use(f"{who}-upper-arm"))
        _dress(figure, clothes, "sleeve", f"upper_arm_{side}", f"sleeve_{side}")


def _add_forearms(figure, forearm, hand):
    """These come last, so that a hand can pass in front of the face."""
    for side in SIDES:
        figure.wear(f"forearm_{side}", f"forearm_{side}", use(forearm))
        figure.wear(f"hand_{side}", f"hand_{side}", use(hand))


def _add_mother_face(figure, mood):
    eyes = {name: use(f"eye-{name}") for name in ("open", "half", "shut", "happy", "sad", "crying")}
    eyes["happy"] += use("eye-happy-lashes")
    for side in SIDES:
        figure.wear(f"ear_{side}", f"ear_{side}", use("mother-ear"))
    figure.wear("face", "head", use("mother-cheeks"))
    _add_features(figure, mood, eyes, "mother-nose", brow_height=41, mouth_scale=1)
    figure.wear("fringe", "head", use("mother-fringe"), before="tear_l")
    figure.wear("flower", "head", use("mother-flower"), before="tear_l")


def _add_baby_face(figure, mood):
    eyes = {name: use(f"eye-baby-{name}") for name in ("half", "shut", "sad")}
    eyes |= {"open": use("eye-baby"), "happy": use("eye-happy"), "crying": use("eye-crying")}
    for side in SIDES:
        figure.wear(f"ear_{side}", f"ear_{side}", use("baby-ear"))
    figure.wear("face", "head", use("baby-cheeks") + use("baby-curl"))
    _add_features(figure, mood, eyes, "baby-nose", brow_height=46, mouth_scale=BABY_MOUTH_SCALE)


def _add_features(figure, mood, eyes, nose, brow_height, mouth_scale):
    x, y = figure.landmarks["eye_r"]

    def pair(drawing, up=0):
        return "".join(Frame().scaled(out, 1).moved(x, y - up).draw(drawing) for out in SIDES.values())

    eyes = {name: pair(drawing) for name, drawing in eyes.items()}
    for name, down in (("open", 0), ("sad", 3)):
        eyes[name] += use("glint", (x - 2, y + down)) + use("glint", (3 - x, y + down))
    brows = {
        "calm": pair(use("brow"), brow_height),
        "raised": pair(use("brow"), brow_height + 3),
        "sad": pair(use("brow-sad"), brow_height - 3),
    }
    mouths = {name: use(f"mouth-{name}", figure.landmarks["mouth"], mouth_scale) for name in _MOUTHS}

    figure.wear("eyes", "head", eyes).wear("brows", "head", brows).wear("mouth", "mouth", mouths)
    figure.wear("snout", "snout", use(nose))
    for layer, drawing in zip(("eyes", "brows", "mouth"), MOODS[mood]):
        figure.layer(layer).shown = drawing
    for side in SIDES:
        figure.wear(f"tear_{side}", f"tear_{side}", use("tear"), hidden=mood != "crying")
