"""The baker, on tiny art folders of its own."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ART = Path(__file__).resolve().parents[2] / "art"


def sheet(content):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>'


def picture(name, drawing='<use href="#ball"/>', more=""):
    return f'<g data-file="{name}" data-size="40 30" {more}>{drawing}</g>'


def module(*lines):
    imports = "from baker.effect import Effect\nfrom baker.rig import Rig\n"
    return imports + "def assets():\n" + "".join(f"    {line}\n" for line in lines)


RIG = ('rig = Rig("puppet")', """rig.slot("head", "root", '<use href="#ball"/>')""")


class Baker(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ART / "baker", self.root / "art/baker")
        shutil.copy(ART / "bake", self.root / "art")
        self.write("kit/toys.svg", sheet('<circle id="ball" r="10" fill="red"/>'))
        self.write("room/props.svg", sheet(picture("ball.png") + picture("dot.png", '<circle r="3"/>')))
        self.write("room/rigs.py", module(*RIG, "yield rig", 'yield Effect("dots.plist", "dot.png", burst=3)'))

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text)

    def run_baker(self):
        environment = {key: value for key, value in os.environ.items() if key != "TUMBLEFERN_BAKE_CACHE"}
        return subprocess.run([self.root / "art/bake"], capture_output=True, text=True, env=environment)

    def bake(self, read=lambda path: path.stat().st_ino):
        done = self.run_baker()
        self.assertEqual(done.returncode, 0, done.stderr)
        return {path.name: read(path) for path in (self.root / "assets").glob("[!.]*")}

    def test_gives_the_same_bytes_at_the_size_of_the_frame(self):
        first = self.bake(Path.read_bytes)
        shutil.rmtree(self.root / "assets")
        self.assertEqual(self.bake(Path.read_bytes), first)
        with Image.open(self.root / "assets/ball.png") as ball:
            self.assertEqual((ball.size, ball.getpixel((20, 15))), ((40, 30), (255, 0, 0, 255)))

    def test_bakes_again_only_what_uses_a_changed_piece(self):
        before = self.bake()
        self.write("kit/toys.svg", sheet('<circle id="ball" r="10" fill="blue"/>'))
        changed = {name for name, file in self.bake().items() if file != before[name]}
        self.assertEqual(changed, {"ball.png", "puppet.json", "puppet.atlas", "puppet_page.png"})

    def test_restores_a_lost_file_and_removes_one_without_a_source(self):
        self.bake()
        (self.root / "assets/dot.png").unlink()
        self.assertIn("dot.png", self.bake())
        (self.root / "art/room/rigs.py").unlink()
        self.assertEqual(set(self.bake()), {"ball.png", "dot.png"})

    def test_stops_at_a_bad_source_with_its_name_and_the_reason(self):
        jump = 'rig.animation("nod", 1).rotate("root", [(0, 0), (1, 9)])'
        cases = [
            ("bad.svg", "<svg><g></svg>", "mismatched tag"),
            ("bad.svg", sheet(picture("x.png", "")), "blank"),
            ("bad.svg", sheet(picture("x.png", '<circle r="30"/>', 'data-bleed="top bottom left"')), "ink at the right"),
            ("bad.svg", sheet(picture("x.png", '<use href="#nothing"/>')), '"nothing"'),
            ("bad.svg", sheet(picture("ball.png")), "already claimed"),
            ("bad.py", module('yield Effect("x.plist", "gone.png", burst=1)'), "no source makes"),
            ("bad.py", module(*RIG, jump, "yield rig"), "jumps"),
            ("bad.py", module("yield 1 / 0"), "ZeroDivisionError"),
        ]
        for index, (name, text, reason) in enumerate(cases):
            with self.subTest(reason):
                self.write(f"yard{index}/{name}", text)
                for _ in ("first", "again"):
                    done = self.run_baker()
                    self.assertEqual(done.returncode, 1)
                    self.assertRegex(done.stderr, f"(?s)yard{index}/{name}.*{reason}")
                shutil.rmtree(self.root / f"art/yard{index}")
