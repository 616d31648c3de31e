"""Everything that is said in words."""

from sound.studio.clip import SPEECH, Sound
from sound.studio.speech import BRIGHT, DELIGHTED, SORRY, WARM, say
from sound.studio.synth import room

# The words, the syllable that carries the accent, the tune, and the files.
LINES = (
    ("Amazing!", 2, DELIGHTED, "amazing.mp3", "amezing.mp3"),
    ("That's amazing!", 3, BRIGHT, "amezing123.mp3"),
    ("Awesome!", 1, DELIGHTED, "awesome.mp3"),
    ("Awesome!", 1, BRIGHT, "awesome123.mp3"),
    ("Delicious!", 2, WARM, "delicious.mp3"),
    ("Excellent!", 1, DELIGHTED, "excellent.mp3"),
    ("Fantastic!", 2, DELIGHTED, "fantastic.mp3"),
    ("Fantastic!", 2, BRIGHT, "fantastic123.mp3"),
    ("Very good!", 3, WARM, "good.mp3"),
    ("Great!", 1, DELIGHTED, "great.mp3"),
    ("Great job!", 2, DELIGHTED, "great123.mp3"),
    ("Perfect!", 1, DELIGHTED, "perfect.mp3"),
    ("That's perfect!", 2, BRIGHT, "perfect123.mp3"),
    ("Well done!", 2, DELIGHTED, "welldone.mp3", "well_done.mp3", "well done.mp3"),
    ("Well done!", 2, WARM, "well_done123.mp3", "welldone_new.mp3"),
    ("Wonderful!", 1, WARM, "wonderful.mp3"),
    ("Wonderful!", 1, DELIGHTED, "wonderful123.mp3"),
    ("You are very talented!", 5, WARM, "you_are_very_telented.mp3", "you are very telented.mp3"),
    ("You have got skills!", 4, DELIGHTED, "you_have_got_skills.mp3"),
    ("Yummy!", 1, DELIGHTED, "yummy.mp3"),
    ("No, thank you.", 1, SORRY, "no.mp3"),
    ("Not quite.", 2, SORRY, "notGood.mp3"),
    ("Oh no!", 2, SORRY, "oh_no.mp3"),
    ("The ambulance is on its way!", 8, WARM, "Ambulance_Speech.mp3"),
)


def line(text, stress, tune):
    return lambda: room(say(text, stress, tune), 0.1, 0.35)


def assets():
    return [Sound(line(text, stress, tune), SPEECH, *files) for text, stress, tune, *files in LINES]
