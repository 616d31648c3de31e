"""The sixty things to wear. Each is drawn once, and gives a slot of the rig, a thumbnail and a flying copy."""

from collections.abc import Callable
from dataclasses import dataclass

from baker import svg
from baker.asset import digest, digest_of_file
from baker.picture import Picture
from baker.rig import Rig
from baker.svg import place, use
from kit import cast

# The mother, measured from where the game places the rig, y down.
RIG_AT = (310, 155)
FACE = (0, -498)
SCALE = 0.89
TALLER = 20
HIP = (48, 380 + TALLER)
ARM_ANGLE = 36

THUMBNAIL = (124, 112)
LOW_THUMBNAIL = (124, 94)  # where the game hangs the lock badge on the lower edge, this keeps it on its own shelf
WITHOUT_SLEEVES = ("strawberry-top", "poncho")
WITH_A_BACK = ("bee-top",)
PEN = {"stroke-width": "4", "stroke-linejoin": "round", "stroke-linecap": "round"}


def mirrored(drawing):
    return drawing + place(drawing, flip=True)


def top(name, arm_angle=ARM_ANGLE):
    back = use(f"{name}-back") if name in WITH_A_BACK else ""
    sleeve = "" if name in WITHOUT_SLEEVES else use(f"{name}-sleeve", cast.MOTHER_ARM.shoulder, rotate=-arm_angle)
    return back + mirrored(sleeve) + use(name)


def hanging_top(name):
    return top(name, arm_angle=26)


def hanging_bottom(name):
    """Off her round hips, it hangs narrower, and trousers look like trousers."""
    return svg.group({"transform": "scale(.76 1)"}, use(name))


def shoes(name):
    return mirrored(use(name, HIP))


def shelved_shoes(name):
    return use(name, (50, -14), scale=0.92) + use(name)


@dataclass(frozen=True)
class Category:
    slot: str
    bone: str
    lands_at: tuple  # where the game flies the copy to, y up
    reach: tuple  # the flying copy's size: its middle is `lands_at`, and its ink lies just where the thing is worn
    first_worn: int
    items: str
    worn: Callable = use
    shelved: Callable = use
    thumbnail: tuple = THUMBNAIL

    def numbered(self):
        return enumerate(self.items.split(), 1)


HATS = Category("cap{}", "head", (318, 851), (344, 344), 3,
                "crown propeller-cap sun-hat bobble-hat cupcake-hat "
                "pirate-hat wreath wizard-hat unicorn-band magic-hat")  # fmt: skip
GLASSES = Category("Goggles{}", "head", (309, 651), (320, 200), 7,
                   "heart-glasses star-glasses daisy-glasses cat-glasses diving-mask "
                   "butterfly-mask spectacles hero-mask pineapple-glasses rainbow-glasses",
                   thumbnail=LOW_THUMBNAIL)  # fmt: skip
NECKLACES = Category("Jewelry{}", "body", (307, 369), (180, 450), 7,
                     "pearls garland medal bow-tie sweets seashells locket jewels scarf ladybird")  # fmt: skip
TOPS = Category("top_{}", "body", (305, 340), (410, 490), 5,
                "sailor-blouse rainbow-shirt jumper strawberry-top smock "
                "raincoat bee-top poncho hoodie princess-top", top, hanging_top)  # fmt: skip
BOTTOMS = Category("Bottom_{}", "figure", (308, 238), (350, 256), 6,
                   "jeans tutu melon-skirt beach-shorts mermaid-skirt "
                   "petal-skirt starry-trousers grass-skirt ball-skirt flares",
                   use, hanging_bottom, LOW_THUMBNAIL)  # fmt: skip
SHOES = Category("Shoes{}", "figure", (310, 184), (290, 112), 7,
                 "trainer frog-boot rabbit-slipper ballet-shoe roller-skate "
                 "cowgirl-boot party-shoe flipper snow-boot curly-slipper",
                 shoes, shelved_shoes, LOW_THUMBNAIL)  # fmt: skip
CATEGORIES = (HATS, GLASSES, NECKLACES, TOPS, BOTTOMS, SHOES)


class Thumbnail(Picture):
    """A drawing of any size and place, fitted into its picture."""

    def fingerprint(self):
        return digest(super().fingerprint(), digest_of_file(__file__))

    def bake(self, folder):
        ink = svg.render(self.library.standalone(self.drawing), -300, -320, 600, 920).getchannel("A").getbbox()
        left, upper, right, lower = ink
        scale = min((self.frame[2] - 4) / (right - left), (self.frame[3] - 8) / (lower - upper))
        centred = place(self.drawing, (300 - (left + right) / 2, 320 - (upper + lower) / 2))
        shelved = svg.group({"filter": "url(#on-the-shelf)"}, place(centred, scale=scale))
        fitted = Picture(self.files, shelved, frame=self.frame, bleed="all")
        fitted.library = self.library
        fitted.bake(folder)


def dressed_mother():
    """Her arms keep still, because a top and its sleeves are one slot."""
    mother = cast.mother("standing", "smile", (ARM_ANGLE, 0, 10), FACE, SCALE, outfit="vest", taller=TALLER)
    mother.without("hair", "leg_l", "leg_r", "trunk", "skirt", "belly", "top", "flower", "tear_l", "tear_r")
    mother.wear("hair_l", "hair", use("side-hair", flip=True), before="tail")
    mother.wear("hair_r", "hair", use("side-hair"), before="tail")
    mother.wear("lag", "figure", mirrored(use("bare-shin", HIP)), before="upper_arm_l")
    mother.wear("body", "body", use("bare-shoulders"), before="upper_arm_l")
    _merge(mother, "body", ("upper_arm_l", "upper_arm_r", "forearm_l", "forearm_r"))
    _merge(mother, "face", ("fringe",))
    for name in ("hand_l", "hand_r"):
        hand = mother.layer(name)
        mother.without(name).layers.insert(mother.layers.index(mother.layer("ear_l")), hand)

    for name, mouth in (("open_lips", "mouth-open"), ("sad_lips", "mouth-sad")):
        mother.wear(name, "mouth", use(mouth, mother.landmarks["mouth"]), before="snout", alpha=0)
    eyes = mother.layer("eyes")
    for name, lids in (("eyeblink_1", "half"), ("eyeblink_2", "shut"), ("eyeblink_3", "happy")):
        mother.wear(name, "head", "", before="brows", hidden=True).layer(name).drawings = {lids: eyes.drawings[lids]}
    eyes.drawings = {"open": eyes.drawings["open"]}

    for category in (SHOES, BOTTOMS, TOPS, NECKLACES, GLASSES, HATS):
        for number, item in category.numbered():
            mother.wear(category.slot.format(number), category.bone, svg.group(PEN, category.worn(item)),
                        before=None if category.bone == "head" else "ear_l",
                        alpha=int(number == category.first_worn))  # fmt: skip
    return mother


def _merge(figure, name, others):
    figure.layer(name).drawings[name] += figure.svg(only=others)
    figure.without(*others)


def _close_eyes(animation, keys):
    """Keys are (seconds, drawing). The game keeps all four eye slots opaque, so they take turns to show a drawing."""
    for slot, own in (("eyeball", "open"), ("eyeblink_1", "half"), ("eyeblink_2", "shut"), ("eyeblink_3", "happy")):
        animation.show(slot, [(time, own if drawing == own else None) for time, drawing in keys])


def _blink(time):
    return [(time, "half"), (time + 0.05, "shut"), (time + 0.15, "half"), (time + 0.2, "open")]


def rig():
    puppet = Rig("dressup_view")
    slots = {"eyes": "eyeball", "mouth": "normal_lips", "ear_l": "left_ear", "ear_r": "right_ear"}
    mother = dressed_mother().add_to(puppet, rename=slots)

    # She breathes, admires herself, and once in a while laughs for joy.
    posing = puppet.animation("normal_animation", seconds=10, time_scale=0.4)
    mother.breathe(posing).sway(posing, degrees=3).wiggle_ears(posing).wiggle_ears(posing, 6.5)
    mother.show(posing, "mouth", "calm", 2.6, 4.6).show(posing, "mouth", "laugh", 6.4, 7.6)
    mother.show(posing, "brows", "raised", 6.4, 7.6)
    _close_eyes(posing, [(0, "open"), *_blink(1.6), *_blink(4.4), (6.4, "happy"), (7.6, "open"), *_blink(9.2)])
    for hand, out in (("hand_l", 1), ("hand_r", -1)):
        flutter = [(0, 0), (2.5, 6), (5, 0), (6.3, 0), (6.6, 20), (6.9, 4), (7.2, 20), (7.7, 0), (10, 0)]
        posing.rotate(hand, [(time, out * degrees) for time, degrees in flutter])
    return puppet


def assets():
    yield rig()
    for index, category in enumerate(CATEGORIES, 1):
        x, y = category.lands_at
        face = (RIG_AT[0] + FACE[0] - x, y - RIG_AT[1] + FACE[1])
        for number, item in category.numbered():
            shelved = svg.group(PEN, category.shelved(item))
            yield Thumbnail(f"ThumbImage_{index}_0{number}_M.png", shelved, category.thumbnail)
            flying = place(svg.group(PEN, category.worn(item)), face, SCALE)
            yield Picture(f"Default_{index}_{number}_M.png", flying, category.reach)
