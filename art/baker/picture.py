"""Pictures: a drawing seen through a frame."""

from . import svg
from .asset import Asset, BakeError, digest, digest_of_file

SIDES = ("left", "top", "right", "bottom")
_MARGIN = 4  # px rendered around the frame, in which to look for lost ink
_FAINT = 24  # the tail of a soft shadow may be lost up to this alpha
_INHERITED = ("fill", "stroke", "font", "color", "text-anchor", "paint-order")


class Picture(Asset):
    """`size=(w, h)` centres the frame on the origin; `frame=(left, top, w, h)` puts it anywhere.

    `names` is one file name or several, and `bleed` names the sides at which ink may be cut off, or "all".
    """

    def __init__(self, names, drawing, size=None, frame=None, bleed=""):
        self.files = tuple(names.split() if isinstance(names, str) else names)
        if len(size or ()) != 2 and len(frame or ()) != 4:
            raise BakeError(f"{self.files[0]} needs a size (width, height) or a frame (left, top, width, height)")
        self.drawing = drawing
        self.frame = tuple(frame or (-size[0] / 2, -size[1] / 2, *size))
        self.bleed = SIDES if bleed == "all" else tuple(bleed.split())

    def fingerprint(self):
        return digest(digest_of_file(__file__), self.library.standalone(self.drawing), self.frame, self.bleed)

    def bake(self, folder):
        left, top, width, height = self.frame
        width, height = round(width), round(height)
        drawing = self.library.standalone(self.drawing)
        image = svg.render(drawing, left - _MARGIN, top - _MARGIN, width + 2 * _MARGIN, height + 2 * _MARGIN)
        self._check_edges(image.getchannel("A"))

        image = image.crop((_MARGIN, _MARGIN, _MARGIN + width, _MARGIN + height))
        faintest, strongest = image.getchannel("A").getextrema()
        if strongest == 0:
            raise BakeError("the picture came out blank")
        if faintest == 255:
            image = image.convert("RGB")
        for name in self.files:
            image.save(folder / name)

    def _check_edges(self, alpha):
        right, bottom = alpha.width - _MARGIN, alpha.height - _MARGIN
        outside = {
            "left": (0, _MARGIN, _MARGIN, bottom),
            "top": (_MARGIN, 0, right, _MARGIN),
            "right": (right, _MARGIN, alpha.width, bottom),
            "bottom": (_MARGIN, bottom, right, alpha.height),
        }
        cut = [side for side in SIDES if side not in self.bleed and alpha.crop(outside[side]).getextrema()[1] > _FAINT]
        if cut:
            raise BakeError(f"the frame cuts off ink at the {' and '.join(cut)}")


def pictures_in(element, inherited=None):
    """Yields a Picture for each group marked with data-file in a parsed source."""
    own = {key: value for key, value in element.attrib.items() if key.startswith(_INHERITED)}
    inherited = (inherited or {}) | own
    if "data-file" in element.attrib:
        # The group's own transform only lays it out on the artist's sheet.
        attributes = {key: value for key, value in element.attrib.items() if key not in ("transform", "id")}
        yield Picture(
            element.get("data-file"),
            svg.group(inherited | attributes, "".join(svg.markup(child) for child in element)),
            size=_numbers(element, "data-size"),
            frame=_numbers(element, "data-frame"),
            bleed=element.get("data-bleed", ""),
        )
    for child in element:
        yield from pictures_in(child, inherited)


def _numbers(element, key):
    try:
        return [float(word) for word in element.get(key, "").split()]
    except ValueError:
        raise BakeError(f"{element.get('data-file')}: {key} must hold numbers") from None
