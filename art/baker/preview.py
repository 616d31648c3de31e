"""Ways of looking at the art without running the game."""

import json
import math
import re

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import svg
from .asset import BakeError

_PAPER, _CARD, _INK = "#fff6e8", "#dfe6ea", "#4b2433"
_SHEET_WIDTH = 1600
_CAPTION = 34


def contact_sheets(entries, columns, rows):
    """Yields sheets of (caption, image) entries. The grey card behind each image is its frame."""
    font = ImageFont.truetype("LiberationSans-Regular.ttf", 12)
    cell = _SHEET_WIDTH // columns
    for start in range(0, len(entries), columns * rows):
        page = entries[start : start + columns * rows]
        sheet = Image.new("RGB", (_SHEET_WIDTH, math.ceil(len(page) / columns) * (cell + _CAPTION)), _PAPER)
        pen = ImageDraw.Draw(sheet)
        for index, (caption, image) in enumerate(page):
            x, y = index % columns * cell + cell // 2, index // columns * (cell + _CAPTION)
            card = Image.alpha_composite(Image.new("RGBA", image.size, _CARD), image.convert("RGBA"))
            card.thumbnail((cell - 8, cell - 8), Image.LANCZOS)
            sheet.paste(card, (x - card.width // 2, y + (cell - card.height) // 2))
            pen.multiline_text((x, y + cell), caption, _INK, font, anchor="ma", align="center")
        yield sheet


def pictures(paths):
    images = [(path.name, Image.open(path)) for path in paths]
    return [(f"{name}\n{image.width} x {image.height}", image) for name, image in images]


def _library_of(source, art):
    kit = svg.Library(sorted((art / "kit").glob("*.svg")))
    return kit if source.parent == art / "kit" else svg.Library(sorted(source.parent.glob("*.svg")), kit)


def whole_source(source, art, scale):
    """Renders an SVG file as it is laid out."""
    library = _library_of(source, art)
    root = svg.parse(source)
    box = root.get("viewBox") or f"0 0 {root.get('width', 768)} {root.get('height', 1024)}"
    paints = {key: value for key, value in root.attrib.items() if key.startswith(("fill", "stroke", "font"))}
    drawing = library.standalone(svg.group(paints, "".join(svg.markup(child) for child in root)))
    image = svg.render(drawing, *map(float, box.split()), scale)
    return Image.alpha_composite(Image.new("RGBA", image.size, _PAPER), image)


def lend(source, art):
    """Copies the pieces that a source borrows into it, so that an editor shows it whole."""
    take_back(source)
    borrowed = _library_of(source, art).definitions(svg.markup(svg.parse(source)))
    head, end, tail = source.read_text().rpartition("</svg>")
    source.write_text(f'{head}<g data-borrowed="" display="none">{borrowed}<desc>borrowed</desc></g>\n{end}{tail}')


def take_back(source):
    borrowed = r"<g\s[^>]*data-borrowed.*?>borrowed</desc>\s*</g>\n?"
    source.write_text(re.sub(borrowed, "", source.read_text(), flags=re.DOTALL))


class Puppet:
    """Poses a baked rig as the game does."""

    _EASINGS = {
        "smooth": lambda t: (1 - math.cos(t * math.pi)) / 2,
        "linear": lambda t: t,
        "in": lambda t: t * t,
        "out": lambda t: t * (2 - t),
        "step": lambda t: 0,
    }
    _CANVAS = 2048

    def __init__(self, assets, name):
        if not (assets / f"{name}.json").exists():
            raise BakeError(f'there is no rig "{name}"')
        self.skeleton = json.loads((assets / f"{name}.json").read_text())
        self.atlas = json.loads((assets / f"{name}.atlas").read_text())
        self.page = Image.open(assets / self.atlas["page"])

    def film(self, animations, frames, shown):
        """Captioned frames of some animations, all cropped alike. Slots in `shown` get alpha 1."""
        entries = []
        for name in animations or self.skeleton["animations"]:
            animation = self.skeleton["animations"][name]
            for frame in range(frames):
                image = self._draw(animation["tracks"], animation["duration"] * frame / frames, shown)
                box = image.getbbox()
                entries.append((f"{name} {frame}/{frames}", image.crop(box), box))
        boxes = np.array([box for _, _, box in entries])
        left, top, right, bottom = (*boxes[:, :2].min(axis=0), *boxes[:, 2:].max(axis=0))
        return [
            (caption, image.crop((left - box[0], top - box[1], right - box[0], bottom - box[1])))
            for caption, image, box in entries
        ]

    def _draw(self, tracks, time, shown):
        canvas = Image.new("RGBA", (self._CANVAS, self._CANVAS))
        bones = {None: np.array([[1, 0, self._CANVAS / 2], [0, -1, self._CANVAS / 2], [0, 0, 1]])}
        for bone in self.skeleton["bones"]:
            bones[bone["name"]] = bones[bone["parent"]] @ self._bone_matrix(bone, tracks, time)
        for slot in self.skeleton["slots"]:
            attachment, alpha = slot["attachment"], 1 if slot["name"] in shown else slot["alpha"]
            for track in (track for track in tracks if track.get("slot") == slot["name"]):
                if track["channel"] == "alpha":
                    alpha *= self._value(track["keys"], time)
                else:
                    attachment = next((name for at, name in reversed(track["keys"]) if at <= time), attachment)
            if attachment and alpha > 0:
                part = self.skeleton["skins"]["default"][slot["name"]][attachment]
                self._paste(canvas, part, bones[slot["bone"]], alpha)
        return canvas

    def _bone_matrix(self, bone, tracks, time):
        pose = {"x": bone["x"], "y": bone["y"], "rotation": 0, "scaleX": 1, "scaleY": 1}
        for track in (track for track in tracks if track.get("bone") == bone["name"]):
            channel, value = track["channel"], self._value(track["keys"], time)
            pose[channel] = pose[channel] * value if channel.startswith("scale") else pose[channel] + value
        cos, sin = math.cos(math.radians(pose["rotation"])), math.sin(math.radians(pose["rotation"]))
        across, upright = pose["scaleX"] or 1e-4, pose["scaleY"] or 1e-4
        return np.array([[cos * across, sin * upright, pose["x"]], [-sin * across, cos * upright, pose["y"]], [0, 0, 1]])

    def _value(self, keys, time):
        for (start, first, easing), (end, second, _) in zip(keys, keys[1:]):
            if start <= time < end:
                return first + (second - first) * self._EASINGS[easing]((time - start) / (end - start))
        return keys[0][1] if time < keys[0][0] else keys[-1][1]

    def _paste(self, canvas, part, bone, alpha):
        x, y, width, height = self.atlas["regions"][part["region"]]
        matrix = bone @ np.array([[1, 0, part["x"]], [0, -1, part["y"] + height], [0, 0, 1]])
        corners = (matrix @ np.array([[0, width, 0, width], [0, 0, height, height], [1, 1, 1, 1]]))[:2]
        corner = np.maximum(np.floor(corners.min(axis=1)), 0).astype(int)
        size = np.maximum(np.ceil(corners.max(axis=1)).astype(int) - corner, 1)
        matrix[:2, 2] -= corner
        image = self.page.crop((x, y, x + width, y + height))
        image = image.transform(tuple(size), Image.AFFINE, np.linalg.inv(matrix)[:2].flatten(), Image.BILINEAR)
        image.putalpha(image.getchannel("A").point(lambda value: round(value * alpha)))
        canvas.alpha_composite(image, tuple(int(value) for value in corner))
