"""The tunes and jingles. All are in C major, because the game plays them over one another."""

from sound.studio import score as gm
from sound.studio.clip import EFFECT, LOOP, MUSIC, Sound
from sound.studio.foley import twinkle
from sound.studio.score import Score
from sound.studio.synth import hertz, looped, mix, unit
from sound.studio.throat import giggle

# Each section is eight bars of (melody, chords).
QUESTION = (
    """E5 -  G5 -  G5 E5 C5 -  | A5 -  A5 C6 A5 -  -  .  |
       G5 -  E5 G5 E5 -  C5 -  | D5 E5 D5 B4 G4 -  -  .  |
       E5 -  G5 -  G5 E5 C5 -  | A5 -  A5 C6 A5 -  F5 -  |
       G5 -  E5 -  C5 D5 E5 -  | F5 -  E5 -  D5 -  -  .  """,
    "C | F | C | G | C | F | C Am | Dm G",
)
ANSWER = (
    """E5 -  G5 -  G5 E5 C5 -  | A5 -  A5 C6 A5 -  -  .  |
       G5 -  E5 G5 C6 -  G5 -  | A5 G5 E5 C5 E5 -  -  .  |
       F5 -  A5 -  A5 F5 D5 -  | E5 -  G5 -  E5 -  C5 -  |
       D5 -  F5 -  D5 -  B4 -  | C5 -  -  -  .  .  .  .  """,
    "C | F | C | Am | Dm | C Am | Dm G7 | C",
)
MEADOW = (
    """A4 -  C5 -  F5 -  -  E5 | D5 -  -  B4 G4 -  -  .  |
       G4 -  B4 -  E5 -  -  D5 | C5 -  -  B4 A4 -  -  .  |
       F5 -  E5 -  D5 -  A4 -  | B4 -  C5 -  D5 -  G5 -  |
       E5 -  -  -  C#5 - E5 -  | D5 -  F5 -  D5 -  B4 .  """,
    "F | G | Em | Am | Dm | G | C A7 | Dm G7",
)
TIPTOE = (
    """E5 .  E5 .  C5 D5 E5 .  | B4 .  B4 .  G4 A4 B4 .  |
       A4 .  C5 .  F5 E5 D5 C5 | E5 -  -  -  G4 -  -  .  |
       F5 .  F5 .  D5 E5 F5 .  | E5 .  E5 .  C5 D5 E5 .  |
       D5 .  F#5 . A5 -  F#5 - | G5 -  F5 -  D5 -  .  .  """,
    "Am | Em | F | C | Dm | Am | D7 | G7",
)
THEME_TEMPO, THEME_SWING = 108, 0.2
# The theme's last bar climbs back to its first note over the dominant, so that the loop runs on without a breath.
LEAD_BACK = ("C5 -  -  -  G4 A4 B4 D5", "C G7")


def theme():
    """A stroll that hands its tune from player to player, so that no verse is like the last."""
    score = Score(THEME_TEMPO, swing=THEME_SWING)
    marimba = score.player(gm.MARIMBA, 0, -0.1)
    flute = score.player(gm.FLUTE, -1.5, 0.1)
    clarinet = score.player(gm.CLARINET, -1.5, 0.15)
    celesta = score.player(gm.CELESTA, -1.5, -0.15)
    bells = score.player(gm.MUSIC_BOX, -8, 0.4)
    guitar = score.player(gm.GUITAR, -6, -0.45)
    harp = score.player(gm.HARP, -7, -0.4)
    plucks = score.player(gm.PIZZICATO, -8, 0.45)
    strings = score.player(gm.STRINGS, -12, 0.3)
    bass = score.player(gm.BASS, -6.5)
    shaker = score.player(gm.DRUMS, -23, 0.35)
    blocks = score.player(gm.DRUMS, -18, -0.3)

    strum = (guitar, ". . x - . . x .", "G3")
    ripple = (harp, "1 5 8 10 8 5 8 5", "D3")
    steps = (plucks, "1 . 5 . 3 . 5 .", "G3")
    cushion = (strings, "x - - - - - - -", "G3")
    verses = (
        (QUESTION, [marimba], [strum]),
        (ANSWER, [marimba, bells], [strum, steps]),
        (MEADOW, [clarinet], [ripple, cushion]),
        (ANSWER, [flute], [strum, cushion]),
        (TIPTOE, [celesta], [steps]),
        (ANSWER, [marimba, bells], [strum, ripple]),
    )
    for verse, ((melody, chords), leads, backing) in enumerate(verses):
        bar = 8 * verse
        if verse == len(verses) - 1:
            melody, chords = (f"{whole.rpartition('|')[0]}| {last}" for whole, last in zip((melody, chords), LEAD_BACK))
        for lead in leads:
            score.melody(lead, bar, melody)
        for player, figure, lowest in backing + [(bass, "1 - - . 1 - 5 .", "F2")]:
            score.accompany(player, bar, chords, figure, lowest)
        if verse:
            score.drum(shaker, bar, 7, "shake . shake shake shake . shake shake")
        if steps in backing:
            score.drum(blocks, bar, 7, ". . tock . . . tick .")
    return score.loop(48)


def brisk_tune():
    skip = (
        """C5 E5 G5 E5 C6 -  G5 -  | A5 G5 F5 A5 G5 -  E5 -  |
           F5 E5 D5 F5 E5 D5 C5 E5 | D5 -  G4 -  G4 A4 B4 G4 |
           C5 E5 G5 E5 C6 -  G5 -  | A5 G5 F5 A5 G5 -  E5 -  |
           F5 -  D5 -  B4 -  D5 -  | C5 -  G4 -  C5 .  .  .  """,
        "C | F C | Dm C | G | C | F C | Dm G7 | C",
    )
    swoop = (
        """A5 -  -  F5 C5 -  F5 A5 | G5 -  -  E5 C5 -  E5 G5 |
           F5 -  D5 -  B4 C5 D5 F5 | E5 -  G5 -  C5 -  -  .  |
           A5 -  -  F5 C5 -  F5 A5 | G5 -  -  E5 C5 -  E5 G5 |
           F#5 - A5 -  D5 E5 F#5 D5 | G5 - F5 -  D5 -  B4 .  """,
        "F | C | G7 | C | F | C | D7 | G7",
    )
    score = Score(132)
    marimba = score.player(gm.MARIMBA, 0, -0.1)
    flute = score.player(gm.FLUTE, -2, 0.15)
    clarinet = score.player(gm.CLARINET, -2, 0.15)
    guitar = score.player(gm.GUITAR, -6, -0.4)
    bass = score.player(gm.BASS, -6)
    drums = score.player(gm.DRUMS, -17, 0.3)
    verses = ((skip, marimba), (skip, clarinet), (swoop, flute), (skip, marimba))
    for verse, ((melody, chords), lead) in enumerate(verses):
        score.melody(lead, 8 * verse, melody)
        score.accompany(guitar, 8 * verse, chords, ". x . x . x x .", "G3")
        score.accompany(bass, 8 * verse, chords, "1 . 5 . 1 . 5 .", "F2")
        score.drum(drums, 8 * verse, 7, "kick shake rim shake kick shake rim shake")
    return score.loop(32)


def lullaby():
    rock = (
        """E5 -  -  -  G5 -  | E5 -  -  D5 C5 -  | F5 -  -  -  A5 -  | G5 -  -  -  -  -  |
           A5 -  -  G5 F5 -  | G5 -  E5 -  C5 -  | D5 -  -  E5 D5 -  | C5 -  -  -  .  .  """,
        "C | Am | F | C | F | C | G | C",
    )
    dream = (
        """A5 -  -  -  C6 -  | B5 -  G5 -  E5 -  | F5 -  -  G5 A5 -  | G5 -  -  -  E5 -  |
           F5 -  -  -  A5 -  | E5 -  -  D5 C5 -  | D5 -  E5 -  F5 -  | D5 -  -  -  -  .  """,
        "F | Em | Dm | C | Dm | Am | Dm | G",
    )
    score = Score(80, steps_per_bar=6)
    music_box = score.player(gm.MUSIC_BOX, 0, 0.15)
    harp = score.player(gm.HARP, -5, -0.35)
    strings = score.player(gm.STRINGS, -12, 0.3)
    bass = score.player(gm.BASS, -10)
    for verse, (melody, chords) in enumerate((rock, dream, rock)):
        score.melody(music_box, 8 * verse, melody)
        score.accompany(harp, 8 * verse, chords, "1 5 8 10 8 .", "D3")
        score.accompany(bass, 8 * verse, chords, "1 - - - - .", "F2")
    score.accompany(strings, 8, dream[1], "x - - - - -", "G3")
    return score.loop(24)


def laughing_song():
    """The piglet laughs along with a tune in the theme's step. The splash stops it at 3.5 s, so the tune and
    the laughs have rung out by then, and the rest of its two bars is quiet."""
    score = Score(THEME_TEMPO, swing=THEME_SWING)
    score.melody(score.player(gm.MARIMBA), 0, "C5 E5 G5 E5 A5 G5 E5 G5 | C6 -  .  .  .  .  .  .")
    plucks = score.player(gm.PIZZICATO, -3)
    score.accompany(plucks, 0, "C F", "1 . x . 1 . x .", "E3")
    score.accompany(plucks, 1, "C", "1 - x . . . . .", "E3")
    bar = 8 * score.step_seconds

    def laugh(names, vowels):
        return unit(giggle([hertz(name) for name in names.split()], vowels, bar / 13))

    return looped(2 * bar, mix(
        (0, unit(score.once()), 0.8),
        (bar / 4, laugh("G5 E5 E5 C5 C5", "a")),
        (bar * 0.875, laugh("A5 F5 C5 A4", "e")),
    ))


def flourish(tempo, lead, melody, chords, figure):
    """A short tune with bells over it and a harp under it."""
    score = Score(tempo)
    score.melody(score.player(lead), 0, melody)
    score.melody(score.player(gm.CELESTA, -10), 0, melody, octave=1)
    score.accompany(score.player(gm.HARP, -4), 0, chords, figure, "E3")
    score.accompany(score.player(gm.PIZZICATO, -8), 0, chords, "1 - - - . . . .", "F2")
    return unit(score.once())


def studio_jingle():
    tune = "G4 C5 E5 G5 A5 - B5 - | C6 - - - - - . ."
    jingle = flourish(170, gm.MARIMBA, tune, "C G | C", "x - - - x - - -")
    return mix((0, jingle), (1.42, twinkle(0.8), 0.15))


def victory():
    tune = "C5 E5 G5 C6 - G5 C6 - | A5 - C6 - B5 - D6 - | C6 - - - - - . ."
    return flourish(210, gm.FLUTE, tune, "C | F G | C", "x - x - x - - -")


def curtain_call():
    tune = "F5 A5 C6 A5 G5 B5 D6 B5 | C6 - - - - - . ."
    fanfare = flourish(220, gm.CELESTA, tune, "F G | C", "x - - - x - - -")
    return mix((0, fanfare), (1.1, twinkle(1.0, 22), 0.25))


def step_done():
    return flourish(260, gm.VIBRAPHONE, "G5 E5 G5 C6 - - - .", "C", ". . . x - - - .")


def new_baby():
    tune = "C5 - E5 - G5 - C6 - | A5 - C6 - B5 - D6 - | E6 - - - - - - ."
    return flourish(160, gm.MUSIC_BOX, tune, "C | F G | C", "1 5 8 10 1 5 8 10")


def assets():
    return [
        Sound(theme, MUSIC, "background_music_1.mp3"),
        Sound(brisk_tune, MUSIC, "BGM_game3_brisk.mp3"),
        Sound(lullaby, MUSIC, "Sleeping_Music.mp3"),
        Sound(laughing_song, LOOP, "LaughSong.mp3"),
        Sound(studio_jingle, EFFECT, "FernKitsound.mp3"),
        Sound(victory, EFFECT, "win.mp3"),
        Sound(curtain_call, EFFECT, "QN_Full_Screen.mp3"),
        Sound(step_done, EFFECT, "general_success3.mp3"),
        Sound(new_baby, EFFECT, "BabyBirth.mp3"),
    ]
