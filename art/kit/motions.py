"""What the characters do. Every motion ends as it began, and motions in one animation add up."""

from .figure import Figure

SIDES = {"l": -1, "r": 1}  # as the picture is seen

# Eyes, brows and mouth.
MOODS = {
    "calm": ("open", "calm", "calm"),
    "smile": ("open", "calm", "smile"),
    "happy": ("happy", "raised", "laugh"),
    "content": ("happy", "calm", "calm"),
    "asleep": ("shut", "calm", "calm"),
    "eating": ("open", "raised", "open"),
    "chewing": ("happy", "calm", "chew-right"),
    "drinking": ("shut", "raised", "sip"),
    "sad": ("sad", "sad", "sad"),
    "crying": ("crying", "sad", "crying"),
}
_EASE = 0.35  # seconds that a limb takes to reach a pose


def _swing(start, end, beats, there, back, rest=0):
    """Keys that leave `rest`, go `there` and `back` so many times, and come to rest again."""
    values = [rest, *([there, back] * beats)]
    values += [] if back == rest else [rest]
    return [(start + (end - start) * index / (len(values) - 1), value) for index, value in enumerate(values)]


def _span(animation, start, end):
    return start, animation.seconds if end is None else end


def _beats(start, end, seconds_each):
    return max(1, round((end - start) / seconds_each))


class Actor(Figure):
    """A figure with a face and arms. Add it to a rig first; times are seconds, and `end=None` is the animation's end."""

    def __init__(self, frame, landmarks):
        super().__init__(frame, landmarks)
        self.size = abs(frame.across)
        self.arm_poses = {}
        self.arms = {}
        self._spans = {}

    def show(self, animation, layer, drawing, start=0, end=None):
        """Shows one of a layer's drawings for a while, over whatever was asked for before."""
        if not self.has(layer):
            return self
        spans = self._spans.setdefault((animation, layer), [])
        spans.append((*_span(animation, start, end), drawing))
        times = sorted({0, *(time for span in spans for time in span[:2] if time < animation.seconds)})
        replaced = (self.slot(layer), "attachment")
        animation.tracks[:] = [track for track in animation.tracks if (track.get("slot"), track["channel"]) != replaced]
        animation.show(self.slot(layer), [(time, self._showing(animation, layer, time)) for time in times])
        return self

    def _showing(self, animation, layer, time):
        spans = reversed(self._spans.get((animation, layer), []))
        return next((drawing for start, end, drawing in spans if start <= time < end), self.layer(layer).shown)

    def feel(self, animation, mood, start=0, end=None):
        """Wears one of the MOODS."""
        for layer, drawing in zip(("eyes", "brows", "mouth"), MOODS[mood]):
            self.show(animation, layer, drawing, start, end)
        return self

    def blink(self, animation, *times):
        """Blinks at the times given, or every three seconds or so. Ask for moods first: shut eyes do not blink."""
        count = _beats(0, animation.seconds, 3)
        for time in times or [(index + 0.6) * animation.seconds / count for index in range(count)]:
            if self._showing(animation, "eyes", time) in ("open", "sad"):
                self.show(animation, "eyes", "half", time, time + 0.2)
                self.show(animation, "eyes", "shut", time + 0.05, time + 0.15)
        return self

    def breathe(self, animation, depth=1):
        beats = _beats(0, animation.seconds, 3)
        for bone, swell in (("body", (0.008, 0.012)), ("belly", (0.014, 0.008))):
            if bone in self.bones:
                full = tuple(1 + depth * part for part in swell)
                animation.scale(self.bone(bone), _swing(0, animation.seconds, beats, full, 1, rest=1))
        return self._rock(animation, "upper_arm", 0, animation.seconds, beats, -1.2 * depth, 0)

    def sway(self, animation, degrees=2.5):
        """Tilts the head from side to side, while the hair hangs back and the tail wags."""
        seconds = animation.seconds
        beats = _beats(0, seconds, 5)
        for bone, share in (("head", 1), ("hair", -0.5)):
            if bone in self.bones:
                tilts = [0, *[degrees * share, 0, -degrees * share, 0] * beats]
                easings = ("out", "in")
                keys = [(seconds * i / (4 * beats), tilt, easings[i % 2]) for i, tilt in enumerate(tilts)]
                animation.rotate(self.bone(bone), keys)
        if "tail" in self.bones:
            animation.rotate(self.bone("tail"), _swing(0, seconds, 3 * beats, -14, 0))
        return self

    def wiggle_ears(self, animation, start=None):
        start = animation.seconds * 0.2 if start is None else start
        return self._rock(animation, "ear", start, min(start + 0.7, animation.seconds), 2, 9, -3)

    def idle(self, animation):
        """Breathes, sways, wiggles the ears and blinks: best over four seconds or more."""
        return self.breathe(animation).sway(animation).wiggle_ears(animation).blink(animation)

    def move_arms(self, animation, keys, sides="lr"):
        """Keys are (seconds, pose): a name, angles, or None for the pose at rest."""
        for side in sides if self.arms else ():
            rest = self.arms[side]
            poses = [(time, rest if pose is None else self.angles(pose)) for time, pose in keys]
            for index, bone in enumerate(("upper_arm", "forearm", "hand")):
                turns = [(time, SIDES[side] * (rest[index] - pose[index])) for time, pose in poses]
                animation.rotate(self.bone(f"{bone}_{side}"), turns)
        return self

    def angles(self, pose):
        return (*(self.arm_poses[pose] if isinstance(pose, str) else pose), 0)[:3]

    def _repeat_arms(self, animation, start, end, first, second, seconds_each, sides="lr"):
        """Arms that are busy for a whole loop stay up; others rise from rest and go back to it."""
        if (start, end) == (0, animation.seconds) and animation.loop:
            keys = _swing(start, end, _beats(start, end, seconds_each), second, first, rest=first)
        else:
            ease = min(_EASE, (end - start) / 4)
            beats = _beats(start + ease, end - ease, seconds_each)
            keys = [(start, None), *_swing(start + ease, end - ease, beats, second, first, rest=first), (end, None)]
        return self.move_arms(animation, keys, sides)

    def hold_arms(self, animation, pose, start=0, end=None, sides="lr"):
        return self._repeat_arms(animation, *_span(animation, start, end), pose, pose, animation.seconds, sides)

    def wave(self, animation, start=0, end=None, side="r"):
        return self._repeat_arms(animation, *_span(animation, start, end), "wave", "wave-out", 0.6, side)

    def clap(self, animation, start=0, end=None):
        start, end = _span(animation, start, end)
        self.feel(animation, "happy", start, end)
        return self._repeat_arms(animation, start, end, "clap-open", "clap", 0.5)

    def cheer(self, animation, start=0, end=None):
        """Laughs and bounces, with both arms up."""
        start, end = _span(animation, start, end)
        beats = _beats(start, end, 0.6)
        self.feel(animation, "happy", start, end)
        self._bob(animation, "body" if "body" in self.bones else "head", start, end, beats, -6)
        self._rock(animation, "ear", start, end, beats, 7, 0)
        return self._repeat_arms(animation, start, end, "wave-out", "wave", 0.6)

    def chew(self, animation, start=0, end=None):
        """Opens wide for a bite, and then munches."""
        start, end = _span(animation, start, end)
        bitten = start + min(0.45, (end - start) / 3)
        beats = _beats(bitten, end, 0.45)
        self.feel(animation, "eating", start, bitten).feel(animation, "chewing", bitten, end)
        each = (end - bitten) / beats
        for beat in range(1, beats, 2):
            self.show(animation, "mouth", "chew-left", bitten + beat * each, bitten + (beat + 1) * each)
        animation.scale(self.bone("head"), _swing(bitten, end, beats, (1.018, 0.985), 1, rest=1))
        self._bob(animation, "snout", bitten, end, beats, 2.5)
        return self._rock(animation, "ear", bitten, end, beats, 3, 0)

    def drink(self, animation, start=0, end=None):
        """Sips with shut eyes. The mouth stays where it is, for a straw or a bottle."""
        start, end = _span(animation, start, end)
        beats = _beats(start, end, 0.6)
        self.feel(animation, "drinking", start, end)
        animation.scale(self.bone("mouth"), _swing(start, end, beats, 0.8, 1, rest=1))
        self._bob(animation, "snout", start, end, beats, 2)
        return self._rock(animation, "ear", start, end, beats, 4, 0)

    def kick(self, animation, start=0, end=None, degrees=14):
        """Kicks with each leg in turn."""
        start, end = _span(animation, start, end)
        beats = _beats(start, end, 0.9)
        for bone in ("leg", "foot"):
            for side in SIDES:
                if f"{bone}_{side}" in self.bones:
                    animation.rotate(self.bone(f"{bone}_{side}"), _swing(start, end, beats, degrees, -degrees))
        return self

    def cry(self, animation, start=0, end=None):
        """Sobs with drooping ears, while tears roll down."""
        start, end = _span(animation, start, end)
        sobs = _beats(start, end, 0.45)
        self.feel(animation, "crying", start, end)
        self._bob(animation, "head", start, end, sobs, 3)
        animation.scale(self.bone("mouth"), _swing(start, end, sobs, (1.06, 0.85), 1, rest=1))
        self._rock(animation, "ear", start, end, sobs, 14, 10)
        self._repeat_arms(animation, start, end, "sob", "chin", 0.9)
        for side, out in SIDES.items():
            self._shed_tears(animation, f"tear_{side}", out, start, end)
        return self

    def sniffle(self, animation, start=0, end=None, side="r"):
        """A gentle cry: sniffs with drooping ears, while one tear rolls down one cheek. The face is the caller's."""
        start, end = _span(animation, start, end)
        sniffs = _beats(start, end, 0.8)
        self._bob(animation, "head", start, end, sniffs, 1.5)
        self._rock(animation, "ear", start, end, sniffs, 12, 9)
        self._shed_tears(animation, f"tear_{side}", SIDES[side], start, end, count=1)
        return self

    def _shed_tears(self, animation, tear, out, start, end, count=None):
        count = count or _beats(start, end, 0.9)
        each = (end - start) / count
        top, bottom = (0, -10 * self.size), (out * 16 * self.size, 46 * self.size)
        path, alphas = [], []
        for time in (start + index * each for index in range(count)):
            path += [(time, top, "in"), (time + 0.95 * each, bottom, "step")]
            alphas += [(time, 0), (time + 0.15 * each, 1), (time + 0.75 * each, 1), (time + 0.95 * each, 0)]
        self.show(animation, tear, tear, start, end)
        animation.move(self.bone(tear), [*path, (end, top)]).fade(self.slot(tear), alphas)

    def _bob(self, animation, bone, start, end, beats, down):
        animation.move(self.bone(bone), _swing(start, end, beats, (0, down * self.size), (0, 0), rest=(0, 0)))

    def _rock(self, animation, pair, start, end, beats, there, back):
        """Turns a pair of bones as mirror images, the right one clockwise."""
        for side, sign in SIDES.items():
            if f"{pair}_{side}" in self.bones:
                animation.rotate(self.bone(f"{pair}_{side}"), _swing(start, end, beats, sign * there, sign * back))
        return self
