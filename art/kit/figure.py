"""A jointed figure, which can be drawn as a still picture or added to a rig."""

import cmath
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Frame:
    """A system of coordinates: its origin and its two axes, as complex numbers with y down."""

    origin: complex = 0j
    across: complex = 1 + 0j
    down: complex = 1j

    def point(self, x, y):
        point = self.origin + x * self.across + y * self.down
        return round(point.real, 2), round(point.imag, 2)

    def moved(self, x, y):
        return Frame(self.origin + x * self.across + y * self.down, self.across, self.down)

    def turned(self, degrees, about=(0, 0)):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        across, down = cos * self.across + sin * self.down, cos * self.down - sin * self.across
        return Frame(self.moved(*about).origin, across, down).moved(-about[0], -about[1])

    def scaled(self, across, down):
        return Frame(self.origin, self.across * across, self.down * down)

    def draw(self, drawing):
        numbers = (part for value in (self.across, self.down, self.origin) for part in (value.real, value.imag))
        return f'<g transform="matrix({" ".join(f"{number:.4f}" for number in numbers)})">{drawing}</g>'


@dataclass
class Bone:
    parent: str | None
    frame: Frame  # what is drawn on the bone is drawn in these coordinates
    pivot: tuple


@dataclass
class Layer:
    name: str
    bone: str
    drawings: dict
    shown: str | None
    alpha: float = 1


class Figure:
    """Bones, and the layers that they carry from back to front."""

    def __init__(self, frame, landmarks):
        self.frame = frame
        self.landmarks = dict(landmarks)
        self.bones = {}
        self.layers = []
        self._prefix, self._renamed = "", {}

    def joint(self, name, parent, frame, pivot=(0, 0)):
        self.bones[name] = Bone(parent, frame, frame.point(*pivot))

    def point(self, landmark):
        """Where a landmark, or a bone's pivot, lies in the picture or the rig."""
        if landmark in self.landmarks:
            return self.frame.point(*self.landmarks[landmark])
        return self.bones[landmark].pivot

    def on(self, bone, drawing):
        """Takes a drawing from a bone's own coordinates to those of the picture or the rig."""
        return self.bones[bone].frame.draw(drawing)

    def wear(self, name, bone, drawings, before=None, hidden=False, alpha=1):
        """Adds a layer, drawn in the bone's own coordinates, in front of all or just behind the layer `before`.

        `drawings` is one drawing, or a dict of them of which the first shows.
        """
        drawings = {name: drawings} if isinstance(drawings, str) else drawings
        placed = {key: self.on(bone, drawing) for key, drawing in drawings.items()}
        layer = Layer(name, bone, placed, None if hidden else next(iter(placed)), alpha)
        self.layers.insert(self.layers.index(self.layer(before)) if before else len(self.layers), layer)
        return self

    def layer(self, name):
        return {layer.name: layer for layer in self.layers}[name]

    def without(self, *names):
        for name in names:
            self.layers.remove(self.layer(name))
        return self

    def has(self, name):
        return any(layer.name == name for layer in self.layers)

    def svg(self, only=None):
        """The figure at rest, or `only` some of its layers, as a drawing."""
        layers = [layer for layer in self.layers if only is None or layer.name in only]
        return "".join(layer.drawings[layer.shown] for layer in layers if layer.shown and layer.alpha)

    def add_to(self, rig, parent="root", prefix="", rename=None):
        """Makes a bone of each bone and a slot of each layer. A second figure in one rig needs a `prefix`."""
        self._prefix, self._renamed = prefix, rename or {}
        for name, bone in self.bones.items():
            rig.bone(self.bone(name), bone.pivot, self.bone(bone.parent) if bone.parent else parent)
        for layer in self.layers:
            first = {layer.shown: layer.drawings[layer.shown]} if layer.shown else {}
            rig.slot(self.slot(layer.name), self.bone(layer.bone), first | layer.drawings, not layer.shown, layer.alpha)
        return self

    def bone(self, name):
        """The rig's name for one of the figure's bones."""
        return self._prefix + name

    def slot(self, name):
        """The rig's name for one of the figure's layers."""
        return self._renamed.get(name, self._prefix + name)


def bend(target, upper, lower):
    """The angles of shoulder and elbow, out from hanging straight, that bring a limb's end to (out, down)."""
    distance, direction = cmath.polar(complex(target[1], target[0]))
    distance = min(max(distance, abs(upper - lower) + 1), upper + lower)
    at_shoulder = math.acos(min(1, (upper**2 + distance**2 - lower**2) / (2 * upper * distance)))
    at_elbow = math.acos(max(-1, (upper**2 + lower**2 - distance**2) / (2 * upper * lower)))
    return math.degrees(direction + at_shoulder), math.degrees(at_elbow) - 180
