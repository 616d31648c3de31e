"""Rigs: cut-out puppets, baked into a skeleton, an atlas and its page. See docs/formats/.

A rig is drawn at rest in SVG coordinates (y down) about the point at which the game places it.
"""

import json

from . import svg
from .asset import Asset, BakeError, digest, digest_of_file

EASINGS = ("smooth", "linear", "in", "out", "step")
_REACH = 1280  # no part lies further than this from the rig's origin
_SURVEY = 8  # a part is first rendered this many times smaller, to find where it lies
_GUTTER = 2
_LARGEST_PAGE = 2048


class Animation:
    """Keys are (seconds, value) or (seconds, value, easing towards the next key), in seconds as they are seen."""

    def __init__(self, rig, name, seconds, time_scale, loop):
        self.rig, self.name, self.seconds, self.time_scale, self.loop = rig, name, seconds, time_scale, loop
        self.tracks = []

    def rotate(self, bone, keys):
        """Degrees clockwise about the bone's pivot. Several tracks on one bone add up."""
        return self._track("bone", bone, "rotation", keys)

    def move(self, bone, keys):
        """Values are (right, down) from the place of rest."""
        self._track("bone", bone, "x", [(key[0], key[1][0], *key[2:]) for key in keys])
        return self._track("bone", bone, "y", [(key[0], -key[1][1], *key[2:]) for key in keys])

    def scale(self, bone, keys):
        """Values are one factor, or (across, upright)."""
        for axis, channel in enumerate(("scaleX", "scaleY")):
            values = [key[1][axis] if isinstance(key[1], (tuple, list)) else key[1] for key in keys]
            self._track("bone", bone, channel, [(key[0], value, *key[2:]) for key, value in zip(keys, values)])
        return self

    def fade(self, slot, keys):
        """Values from 0 to 1 multiply the alpha that the game has given the slot."""
        return self._track("slot", slot, "alpha", keys)

    def show(self, slot, keys):
        """Values name the slot's drawing from then on; None shows nothing."""
        self._check("slot", slot, keys)
        for _, drawing in keys:
            if drawing is not None and drawing not in self.rig.slots[slot]["drawings"]:
                raise BakeError(f'{self.name}: the slot "{slot}" has no drawing "{drawing}"')
        keys = [[self._time(time), drawing] for time, drawing in keys]
        self.tracks.append({"slot": slot, "channel": "attachment", "keys": keys})
        return self

    def _track(self, kind, target, channel, keys):
        self._check(kind, target, keys)
        keys = [(*key, "smooth")[:3] for key in keys]
        if any(easing not in EASINGS for _, _, easing in keys):
            raise BakeError(f"{self.name}: an easing must be one of {', '.join(EASINGS)}")
        gap = keys[-1][1] - keys[0][1]
        if self.loop and abs((gap + 180) % 360 - 180 if channel == "rotation" else gap) > 1e-3:
            raise BakeError(f'{self.name}: the {channel} of "{target}" jumps where the loop meets itself')
        keys = [[self._time(time), round(value, 4), easing] for time, value, easing in keys]
        self.tracks.append({kind: target, "channel": channel, "keys": keys})
        return self

    def _check(self, kind, target, keys):
        if target not in (self.rig.bones if kind == "bone" else self.rig.slots):
            raise BakeError(f'{self.name}: there is no {kind} "{target}"')
        times = [key[0] for key in keys]
        if not times or times != sorted(times) or times[0] < 0 or times[-1] > self.seconds + 1e-6:
            raise BakeError(f'{self.name}: the keys of "{target}" must run in order from 0 to {self.seconds} s')

    def _time(self, seconds):
        return round(seconds * self.time_scale, 5)


class Rig(Asset):
    def __init__(self, name):
        self.name = name
        self.bones = {"root": {"parent": None, "pivot": (0, 0)}}
        self.slots = {}
        self.animations = {}

    @property
    def files(self):
        return (f"{self.name}.json", f"{self.name}.atlas", *self._pages())

    def _pages(self):
        """Each page's file, with its regions. The game decodes a page only when it shows some of it, so a slot that
        does not show at rest, such as one of sixty garments, has a page to itself."""
        pages = {}
        for number, (slot_name, slot) in enumerate(self.slots.items()):
            shows_at_rest = slot["alpha"] and slot["rest"]
            file = f"{self.name}_page.png" if shows_at_rest else f"{self.name}_page_{number}.png"
            pages.setdefault(file, []).extend(f"{slot_name}/{name}" for name in slot["drawings"])
        return pages

    def bone(self, name, pivot, parent="root"):
        if name in self.bones or parent not in self.bones:
            raise BakeError(f'the bone "{name}" is there already, or its parent "{parent}" is not')
        self.bones[name] = {"parent": parent, "pivot": tuple(pivot)}

    def slot(self, name, bone, drawings, hidden=False, alpha=1, before=None):
        """Adds a slot in front of the others, or just behind the slot `before`.

        `drawings` is one SVG drawing, or a dict of them of which the first shows at rest, unless `hidden`.
        """
        if name in self.slots or bone not in self.bones or (before and before not in self.slots):
            raise BakeError(f'the slot "{name}" is there already, or its bone or neighbour is not')
        drawings = {name: drawings} if isinstance(drawings, str) else dict(drawings)
        slot = {"bone": bone, "drawings": drawings, "rest": None if hidden else next(iter(drawings)), "alpha": alpha}
        order = list(self.slots.items())
        order.insert(list(self.slots).index(before) if before else len(order), (name, slot))
        self.slots = dict(order)

    def animation(self, name, seconds, time_scale=1, loop=True):
        """Starts an animation that lasts `seconds` when the game plays it at `time_scale`."""
        self.animations[name] = Animation(self, name, seconds, time_scale, loop)
        return self.animations[name]

    def fingerprint(self):
        return digest(digest_of_file(__file__), self._drawings(), self.bones, self.slots, self._animations())

    def bake(self, folder):
        drawings = self._drawings()
        cutouts = {}
        for region, drawing in drawings.items():
            if drawing not in cutouts:
                cutouts[drawing] = _cut_out(region, drawing)

        skeleton_file, atlas_file, main_page = self.files[:3]
        atlas = {"page": main_page, "regions": {}, "elsewhere": {}}
        for page_file, regions in self._pages().items():
            distinct = list(dict.fromkeys(drawings[region] for region in regions))
            page, boxes = _pack([cutouts[drawing][0] for drawing in distinct])
            page.save(folder / page_file)
            atlas["regions"] |= {region: boxes[distinct.index(drawings[region])] for region in regions}
            if page_file != main_page:
                atlas["elsewhere"] |= dict.fromkeys(regions, page_file)
        (folder / atlas_file).write_text(json.dumps(atlas))
        corners = {region: cutouts[drawing][1] for region, drawing in drawings.items()}
        (folder / skeleton_file).write_text(json.dumps(self._skeleton(corners)))

    def _drawings(self):
        return {
            f"{slot_name}/{name}": self.library.standalone(drawing)
            for slot_name, slot in self.slots.items()
            for name, drawing in slot["drawings"].items()
        }

    def _animations(self):
        return {
            name: {"duration": round(animation.seconds * animation.time_scale, 5), "tracks": animation.tracks}
            for name, animation in self.animations.items()
        }

    def _skeleton(self, corners):
        def offset(point, bone):
            x, y = self.bones[bone or "root"]["pivot"]
            return {"x": round(point[0] - x, 3), "y": round(y - point[1], 3)}

        def attachment(slot, name):
            region = f"{slot}/{name}"
            return {"region": region, **offset(corners[region], self.slots[slot]["bone"])}

        return {
            "bones": [
                {"name": name, "parent": bone["parent"], **offset(bone["pivot"], bone["parent"])}
                for name, bone in self.bones.items()
            ],
            "slots": [
                {"name": name, "bone": slot["bone"], "attachment": slot["rest"], "alpha": slot["alpha"]}
                for name, slot in self.slots.items()
            ],
            "skins": {
                "default": {
                    slot: {name: attachment(slot, name) for name in self.slots[slot]["drawings"]} for slot in self.slots
                }
            },
            "animations": self._animations(),
        }


def _cut_out(region, drawing):
    """Returns a part's image, trimmed to its ink and one clear pixel, and where its lower-left corner lies."""
    found = svg.render(drawing, -_REACH, -_REACH, 2 * _REACH, 2 * _REACH, 1 / _SURVEY).getchannel("A").getbbox()
    if not found:
        raise BakeError(f'"{region}" came out blank')
    left, top = ((edge - 2) * _SURVEY - _REACH for edge in found[:2])
    right, bottom = ((edge + 2) * _SURVEY - _REACH for edge in found[2:])
    image = svg.render(drawing, left, top, right - left, bottom - top)
    x0, y0, x1, y1 = image.getchannel("A").getbbox()
    return image.crop((x0 - 1, y0 - 1, x1 + 1, y1 + 1)), (left + x0 - 1, top + y1 + 1)


def _pack(images):
    """Lays the images out on the smallest page that holds them."""
    from PIL import Image

    widest = max(image.width for image in images)
    layouts = [_shelves(images, width) for width in range(widest, _LARGEST_PAGE + 1, 32)]
    layouts = [(size, boxes) for size, boxes in layouts if size[1] <= _LARGEST_PAGE]
    if not layouts:
        raise BakeError(f"the parts do not fit on a page of {_LARGEST_PAGE} px")
    size, boxes = min(layouts, key=lambda layout: layout[0][0] * layout[0][1])
    page = Image.new("RGBA", size)
    for image, box in zip(images, boxes):
        page.paste(image, box[:2])
    return page, boxes


def _shelves(images, width):
    boxes = [None] * len(images)
    x = y = bottom = 0
    for index, image in sorted(enumerate(images), key=lambda entry: -entry[1].height):
        if x + image.width > width:
            x, y = 0, bottom + _GUTTER
        boxes[index] = (x, y, image.width, image.height)
        x += image.width + _GUTTER
        bottom = max(bottom, y + image.height)
    return (width, bottom), boxes
