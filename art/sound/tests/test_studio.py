"""The measurements stand in for ears, so they are checked against signals whose faults are known."""

import tempfile
import unittest
from pathlib import Path

import numpy as np

from baker.asset import BakeError
from sound.studio import foley, master, meter, score, synth
from sound.studio.clip import EFFECT, LOOP, Sound


def sine(pitch, seconds=1, level=0.17, phase=0):
    return level * np.sin(2 * np.pi * pitch * synth.clock(seconds) + phase)


class Measuring(unittest.TestCase):
    def test_loudness_matches_the_standard_and_ignores_silence(self):
        tone = sine(997, 10, level=0.1)
        self.assertAlmostEqual(meter.loudness(tone), -23.01, delta=0.05)
        self.assertAlmostEqual(meter.loudness(np.column_stack((tone, tone))), -20, delta=0.05)
        self.assertAlmostEqual(meter.loudness(np.pad(tone, (0, len(tone)))), -23.01, delta=0.1)

    def test_a_peak_between_samples_is_found(self):
        tone = synth.fade(sine(synth.RATE / 4, level=1, phase=np.pi / 4), 0.1, 0.1)
        self.assertAlmostEqual(meter.true_peak(tone), 0, delta=0.1)

    def test_each_fault_is_named(self):
        self.assertEqual(master.faults(meter.measure(sine(400)), LOOP), [])
        spike = sine(400)
        spike[500] = 0.95
        for word, signal in (("lasts", sine(400, 0.2)), ("LUFS", sine(400, level=0.05)), ("peaks", spike),
                             ("click", sine(400, phase=1)), ("seam", sine(200.25)),
                             ("rumble", sine(70)), ("hiss", sine(9000))):
            with self.subTest(word):
                self.assertIn(word, " ".join(master.faults(meter.measure(signal), LOOP)))


class Looping(unittest.TestCase):
    def test_a_loop_is_turned_to_start_at_a_zero_crossing_in_its_quietest_moment(self):
        loop = sine(300, 2) * (1 - 0.9 * synth.hump(2))  # quietest at 1 s
        turned = synth.turned_to_lull(loop)
        starts = [start for start in np.flatnonzero(loop == turned[0]) if np.array_equal(np.roll(loop, -start), turned)]
        self.assertEqual(len(starts), 1, "the same samples, turned round")
        self.assertAlmostEqual(starts[0] / synth.RATE, 1, delta=0.005)
        self.assertLess(max(abs(turned[0]), abs(turned[-1])), 0.17 * 0.1 * 0.05)


class Baking(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_loop_keeps_its_exact_length_and_its_bytes(self):
        sound = Sound(lambda: foley.to_and_fro(4, 0.3, lambda seconds, _: foley.squelch(seconds, 900)), LOOP, "a.mp3")
        self.assertEqual(len(sound.record(self.folder / "a.mp3")), synth.samples(1.2))
        sound.record(self.folder / "b.mp3")
        self.assertEqual((self.folder / "a.mp3").read_bytes(), (self.folder / "b.mp3").read_bytes())

    def test_a_bad_clip_stops_the_bake(self):
        with self.assertRaisesRegex(BakeError, "hiss"):
            Sound(lambda: sine(9000), EFFECT, "a.mp3").bake(self.folder)


class Scoring(unittest.TestCase):
    def test_a_written_note_sounds_at_its_time_and_pitch(self):
        piece = score.Score(tempo=120)
        piece.melody(piece.player(score.MARIMBA), 0, ". . . . . . . . | . . Bb4 - . . . .")
        signal = piece.once()
        self.assertAlmostEqual(np.argmax(np.abs(signal) > 0.01) / synth.RATE, 2.5, delta=0.03)
        self.assertAlmostEqual(np.argmax(np.abs(np.fft.rfft(signal))) / synth.duration(signal), 466.2, delta=3)

    def test_a_bar_of_the_wrong_length_is_refused(self):
        piece = score.Score(tempo=120)
        with self.assertRaisesRegex(ValueError, "C5 - E5"):
            piece.melody(piece.player(score.MARIMBA), 0, "C5 - E5")
