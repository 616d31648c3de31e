"""Cloths, brushes, creams, toys and the other things about the house."""

from sound.studio.clip import EFFECT, LOOP, TAP, Sound
from sound.studio.foley import (METAL, PLASTIC, STONE, bubble, crackle, friction, knock, motor,
                                squeak, squelch, swish, thud, ticking, to_and_fro)
from sound.studio.synth import (between, curve, decay, fade, hump, looped, mix, noise, room, scatter,
                                series, tone, turned_to_lull, vibrato, wobble)


def dry_rub(count, period, centre, rough=0.3, grain=90):
    def stroke(seconds, bright):
        return friction(seconds, centre * bright, rough, grain)

    return to_and_fro(count, period, stroke)


def wet_rub(count, period, centre):
    return to_and_fro(count, period, lambda seconds, bright: squelch(seconds, centre * bright))


def towel():
    return dry_rub(6, 0.36, 1300)


def big_towel():
    return dry_rub(4, 0.55, 950, 0.4, 60)


def cotton_pad():
    return dry_rub(8, 0.27, 1800, 0.2)


def soft_brush():
    return dry_rub(4, 0.5, 2100, 0.45, 220)


def scrubbing():
    return dry_rub(8, 0.26, 2000, 0.7, 260) + 0.7 * wet_rub(8, 0.26, 1100)


def floor_brush():
    return dry_rub(6, 0.42, 1500, 0.75, 170) + 0.4 * dry_rub(6, 0.42, 450)


def cream_rub():
    return wet_rub(4, 0.55, 750) + 0.5 * dry_rub(4, 0.55, 1000, 0.15)


def jelly_rub():
    return wet_rub(4, 0.6, 560)


def lather():
    return wet_rub(6, 0.38, 1300) + 0.25 * looped(6 * 0.38, crackle(6 * 0.38, 160, 2000, 5000))


def window_rub():
    def stroke(seconds, bright):
        return squeak(seconds, 800 * bright, 1050 * bright, 950 * bright) + friction(seconds, 1400)

    return to_and_fro(4, 0.35, stroke)


def paint_stroke():
    """Repeated every 0.9 s while a child paints, so that the strokes run on."""
    return series(0.42, [friction(0.5, centre, 0.35, 160) for centre in (1700, 1400)])


def tube_squeeze():
    return mix((0, squelch(0.55, 800)), (0.05, squeak(0.4, 240, 300, 420), 0.25),
               (0.48, bubble(430, 0.14, 1.0), 0.6))


def squirt(seconds):
    mist = noise(seconds, 1800, 5200) * fade(curve(seconds, 1, 0.8, 0.4), 0.025, seconds / 2)
    return mix((0, knock(650, PLASTIC, 0.06), 0.3), (0.02, mist))


def spraying():
    """One squirt each time the bottle's mist is shown."""
    return looped(2, series(1, (squirt(0.65), squirt(0.65))))


def two_squirts():
    return series(0.35, (squirt(0.25), squirt(0.35)))


def hair_dryer():
    fan = tone(curve(3, 220), (1, 0.5, 0.3, 0.1, 0.05, 0.08))
    return noise(3, 300, 3000) * wobble(3, 3, 0.08) + 0.3 * fan


def fire():
    """A low flutter with embers, which starts in one of the flutter's lulls, since it is also played once."""
    flames = noise(6, 170, 800) * wobble(6, 9, 0.45)
    embers = mix((0, crackle(6, 9, 700, 2600)), (0, crackle(6, 50, 1500, 4500), 0.3))
    return turned_to_lull(0.3 * flames + looped(6, embers))


def stone_set_down():
    clack = mix((0, knock(820, STONE, 0.12)), (0.08, knock(960, STONE, 0.09), 0.5), (0, thud(220), 0.6))
    return room(mix((0, clack), (0.1, noise(0.6, 2000, 5000) * hump(0.6, 0.2), 0.15)))


def curtain():
    rings = scatter(0.8, 26, lambda _: knock(between(1500, 2600), PLASTIC, 0.07))
    cloth = swish(1.0, 600, 1500, 800, octaves=1.2) * wobble(1.0, 14, 0.3)
    return room(mix((0, cloth, 0.7), (0.05, fade(rings, 0.2, 0.3))))


def wall_clock():
    return room(ticking(11, 0.4, 880, 660), 0.25, 0.3)


def egg_timer():
    return looped(2, room(ticking(8, 0.25, 1500, 1200), 0.25, 0.3))


def toy_plane():
    """Crosses the screen in two seconds, dropping in pitch as it passes."""
    engine = motor(curve(2.6, 190, 200, 196, 160, 148, 145)) * vibrato(2.6, 24, 0.45)
    return engine * hump(2.6, 0.4) ** 0.7


def rubber_duck():
    return mix((0, squeak(0.2, 900, 1350, 1250)), (0.24, squeak(0.26, 1200, 1100, 800), 0.7))


def zip_fastener():
    teeth = tone(curve(0.5, 70, 150, 190), [number**0.5 for number in range(1, 20)])
    return mix((0, (0.5 * teeth + noise(0.5, 1200, 4000) * (0.4 + abs(teeth))) * hump(0.5, 0.6)),
               (0.5, thud(220), 0.5))


def paper():
    return mix((0, friction(0.55, 2400, 0.9, 45)), (0.05, crackle(0.4, 60, 1200, 4000), 0.6))


def spade():
    scrape = mix((0, thud(190), 0.6), (0, friction(0.35, 1200, 0.8, 130)))
    return mix((0, scrape), (0.45, crackle(0.3, 110, 400, 1800), 0.6), (0.45, thud(170), 0.3))


def screw_turns():
    return series(0.35, [series(0.04, [knock(1300, METAL, 0.06) for _ in range(5)])] * 3)


def screw_set_down():
    return mix(*((start, knock(2100, METAL, 0.2), gain)
                 for start, gain in ((0, 1), (0.11, 0.6), (0.18, 0.4), (0.22, 0.2))))


def electric_buzz():
    buzz = tone(curve(0.8, 200), (1, 0.3, 0.6, 0.2, 0.3, 0.1, 0.15)) * wobble(0.8, 25, 0.4)
    return mix((0, buzz * decay(0.8, 0.03) ** 0.3 * hump(0.8, 0.1)), (0, crackle(0.6, 30, 1500, 4000), 0.4))


def assets():
    return [
        Sound(towel, LOOP, "towel.mp3", "towel_face_clean.mp3"),
        Sound(big_towel, LOOP, "towel_wipe.mp3"),
        Sound(cotton_pad, LOOP, "QT_cotton_rub.mp3"),
        Sound(soft_brush, LOOP, "brush_comb_hair1.mp3"),
        Sound(scrubbing, LOOP, "brush_brushing_hair.mp3"),
        Sound(floor_brush, LOOP, "clean_floor.mp3"),
        Sound(cream_rub, LOOP, "rubbing_cream.mp3"),
        Sound(jelly_rub, LOOP, "BB_Cream.mp3"),
        Sound(lather, LOOP, "shampoo.mp3", "soap_and_shampoo_rubbing.mp3"),
        Sound(window_rub, LOOP, "wipe_window_rub_2.mp3"),
        Sound(paint_stroke, EFFECT, "paint_sound.mp3"),
        Sound(tube_squeeze, EFFECT, "cream_squeez.mp3"),
        Sound(spraying, LOOP, "cleaningSpray.mp3"),
        Sound(two_squirts, EFFECT, "cleaningSpray2.mp3"),
        Sound(hair_dryer, LOOP, "dryer_new.mp3"),
        Sound(fire, LOOP, "p1_fireplace.mp3"),
        Sound(stone_set_down, EFFECT, "stone.mp3"),
        Sound(curtain, EFFECT, "curtain_effect_sound.mp3", "Curtain.mp3"),
        Sound(wall_clock, EFFECT, "clocktick.mp3"),
        Sound(egg_timer, LOOP, "timer_clock_tick_loop12.mp3"),
        Sound(toy_plane, EFFECT, "PlaneSound.mp3"),
        Sound(rubber_duck, EFFECT, "Rubber_Squez.mp3"),
        Sound(zip_fastener, EFFECT, "Bagpack.mp3"),
        Sound(paper, EFFECT, "p7s_paper1.mp3"),
        Sound(spade, EFFECT, "garden_dig.mp3"),
        Sound(screw_turns, EFFECT, "P043_screw_rotate.mp3"),
        Sound(screw_set_down, TAP, "P043_screw_putdown.mp3"),
        Sound(electric_buzz, EFFECT, "Electric.mp3"),
    ]
