"""The library of named drawings, and rendering."""

import io
import re
import subprocess
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

from .asset import BakeError

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
_REFERENCE = re.compile(r"""href=["']#([^"']+)["']|url\(#([^)]+)\)""")


def use(piece, at=(0, 0), scale=1, rotate=0, flip=False):
    """SVG that draws the piece of that id."""
    return place(f'<use href="#{piece}"/>', at, scale, rotate, flip)


def place(drawing, at=(0, 0), scale=1, rotate=0, flip=False):
    """SVG that mirrors, scales, turns (clockwise) and then moves a drawing."""
    across = -scale if flip else scale
    transform = f"translate({at[0]:g} {at[1]:g}) rotate({rotate:g}) scale({across:g} {scale:g})"
    return f'<g transform="{transform}">{drawing}</g>'


def parse(path):
    """Reads a source, without namespaces, editors' private marks and borrowed pieces."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{path}: {error}") from None
    _simplify(root)
    return root


def _simplify(element):
    element.tag = element.tag.rpartition("}")[2]
    for key in [key for key in element.attrib if key.startswith("{")]:
        value = element.attrib.pop(key)
        if key.endswith("}href"):
            element.set("href", value)
    for child in list(element):
        if SVG_NAMESPACE in child.tag and "data-borrowed" not in child.attrib:
            _simplify(child)
        else:
            element.remove(child)


def markup(element):
    return ET.tostring(element, encoding="unicode").strip()


def group(attributes, content):
    return "<g" + "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items()) + f">{content}</g>"


class Library:
    """Every element with an id in one folder's SVG files, over those of the kit."""

    def __init__(self, paths, kit=None):
        self.roots = {path: parse(path) for path in paths}
        self._pieces = dict(kit._pieces) if kit else {}
        self._markup = {}
        for path, root in self.roots.items():
            self._add(path, root, kit)

    def _add(self, path, root, kit):
        for element in root.iter():
            name = element.get("id")
            if name is None or element is root:
                continue
            # A scene's own piece hides the kit's, so that the kit can grow without breaking scenes.
            other = self._pieces.get(name)
            if other and not (kit and other[0] in kit.roots):
                raise BakeError(f'{path}: the id "{name}" is already taken in {other[0]}')
            self._pieces[name] = (path, element)

    def definitions(self, drawing):
        """The markup of all that a drawing refers to, directly or not."""
        needed = {}
        pending = [drawing]
        while pending:
            for href, url in _REFERENCE.findall(pending.pop()):
                name = href or url
                if name not in needed and f'id="{name}"' not in drawing:
                    needed[name] = self._markup_of(name)
                    pending.append(needed[name])
        return "\n".join(needed[name] for name in sorted(needed))

    def _markup_of(self, name):
        if name not in self._pieces:
            raise BakeError(f'nothing has the id "{name}"')
        if name not in self._markup:
            self._markup[name] = markup(self._pieces[name][1])
        return self._markup[name]

    def standalone(self, drawing):
        """A drawing together with all that it needs."""
        return f"<defs>{self.definitions(drawing)}</defs>{drawing}"


def render(drawing, left, top, width, height, scale=1):
    """Renders one rectangle of a standalone drawing into an RGBA image."""
    from PIL import Image

    document = (
        f'<svg xmlns="{SVG_NAMESPACE}" width="{round(width * scale)}" height="{round(height * scale)}" '
        f'viewBox="{left} {top} {width} {height}">{drawing}</svg>'
    )
    done = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True)
    if done.returncode != 0:
        raise BakeError(done.stderr.decode().strip())
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")
