"""Buttons, pop-ups, things that slide and hop, and sparkles.

What arrives or is picked up rises in pitch, and what leaves or is put back falls.
"""

from sound.studio.clip import EFFECT, TAP, Sound
from sound.studio.foley import (MARIMBA, PLASTIC, WOOD, bubble, glide, knock, notes, spring, swish,
                                thud, twinkle)
from sound.studio.synth import decay, hertz, mix, noise, room


def tap(names, step=0.06):
    """Short marimba notes under a fingertip."""
    return mix((0, notes(names, step, MARIMBA, 0.26)), (0, knock(1200, WOOD, 0.04), 0.25))


def touch():
    return mix((0, bubble(hertz("C5"), 0.16, 0.9)), (0, tap("G5"), 0.5))


def pick_up():
    return mix((0, bubble(hertz("G4"), 0.14, 1.2)), (0.04, tap("E5"), 0.7))


def lift():
    return mix((0, glide(0.13, 420, 820)), (0.07, tap("A5"), 0.5))


def confirm():
    return tap("C5 G5", 0.07)


def press():
    return mix((0, knock(520, PLASTIC, 0.1), 0.6), (0, tap("E5")))


def click():
    return mix((0, knock(880, PLASTIC, 0.12)), (0.06, knock(1175, PLASTIC, 0.12), 0.7))


def wood_block():
    return room(knock(660, WOOD, 0.22), 0.2, 0.25)


def page_arrow():
    return mix((0, tap("D5 A5", 0.04)), (0, swish(0.16, 1200, 2600), 0.3))


def choose():
    return tap("E5 G5 C6", 0.05)


def choose_tool():
    return tap("G5 C6", 0.055)


def speech_bubble():
    return mix((0, bubble(620, 0.12, 0.7)), (0.09, bubble(830, 0.16, 0.7)))


def pop_in():
    return mix((0, bubble(480, 0.15, 1.8)), (0.03, notes("C6", 0, seconds=0.2), 0.2))


def popup_opens():
    return room(mix((0, glide(0.24, 330, 480, 900, peak=0.6)), (0.2, notes("G5 C6", 0.07), 0.6)))


def popup_closes():
    return room(mix((0, glide(0.26, 880, 520, 330)), (0.2, tap("E5 C5"), 0.6)))


def thought_appears():
    bubbles = [(0.09 * index, bubble(pitch, 0.14)) for index, pitch in enumerate((440, 560, 700))]
    return room(mix(*bubbles, (0.27, notes("E6", 0), 0.4)))


def whoosh():
    return swish(0.55, 350, 1500, 600)


def quick_whoosh():
    return swish(0.24, 700, 2200, 1300)


def whisk_home():
    return mix((0, swish(0.26, 1900, 1100, 500, peak=0.3)), (0.17, knock(390), 0.35))


def panel_slides():
    return mix((0, swish(0.65, 300, 800, 1500, peak=0.6)),
               (0.1, glide(0.5, 262, 330, 523, peak=0.7), 0.15))


def tools_arrive():
    return room(mix((0, swish(0.6, 400, 1800), 0.7), (0.1, notes("C5 E5 G5 C6", 0.1, MARIMBA), 0.5)))


def tools_leave():
    return room(mix((0, swish(0.6, 1800, 400), 0.7), (0.05, notes("A5 G5 E5 C5", 0.1, MARIMBA), 0.5)))


def flies_in():
    return mix((0, swish(0.24, 500, 1900, peak=0.6)), (0, glide(0.24, 400, 790, peak=0.7), 0.3))


def flies_back():
    return mix((0, swish(0.42, 1800, 900, 450, peak=0.3)), (0, glide(0.4, 790, 520, 390), 0.25))


def put_back():
    return mix((0, glide(0.24, 660, 500, 390), 0.6), (0.22, knock(392, WOOD, 0.22)))


def set_down():
    return mix((0, swish(0.25, 1300, 600), 0.4), (0.14, thud(240, 0.2), 0.7), (0.14, tap("G4")))


def toy_bounces():
    return mix(*((start, knock(pitch, PLASTIC), gain) for start, pitch, gain in (
        (0, 420, 1), (0.16, 450, 0.7), (0.27, 470, 0.45), (0.34, 480, 0.25))))


def hop():
    return glide(0.28, 300, 620, 780, 700)


def springy_hop():
    return mix((0, spring(0.4, 300, 560, 22)), (0, swish(0.35, 500, 1500), 0.3))


def boing():
    return spring(0.65, 190, 340)


def magic_hop():
    return room(mix((0, hop()), (0.12, twinkle(0.3, 24, rising=True), 0.45), (0.4, thud(262), 0.6)))


def drop():
    return mix((0, glide(0.2, 1000, 420), 0.6), (0.18, thud(260)), (0.18, bubble(520), 0.5))


def poof():
    return room(mix((0, thud(170, 0.5)), (0, noise(0.7, 250, 1600) * decay(0.7, 0.02), 1.3)), 0.3)


def germ_pops():
    return mix((0, spring(0.25, 700, 380, 30), 0.6), (0.2, bubble(700, 0.14, 1.5)),
               (0.24, twinkle(0.15), 0.3))


def sparkle():
    return room(twinkle(0.75, 22), 0.3)


def small_sparkle():
    return room(twinkle(0.35, 20), 0.3)


def rising_sparkle():
    return room(twinkle(0.5, 18, rising=True), 0.3)


def star():
    return room(notes("G6 E6 C7", 0.05, seconds=0.55), 0.3)


def transformation():
    return room(mix((0, notes("C5 D5 E5 G5 A5 C6 D6 E6", 0.04)), (0, swish(0.5, 900, 3500), 0.25)))


def well_placed():
    return room(notes("E5 C6", 0.09, seconds=0.7), 0.25)


def tool_finished():
    return room(mix((0, notes("G5 C6 E6", 0.08)), (0.2, twinkle(0.3), 0.3)), 0.3)


def all_better():
    return room(mix((0, notes("C5 G5 E5 C6", 0.08, MARIMBA)), (0.24, notes("E6 G6", 0.05), 0.5)))


def bright_ring():
    return room(notes("C6 E6 C6 E6 G6", 0.05, seconds=0.7), 0.25)


def assets():
    return [
        Sound(touch, TAP, "button_touch.mp3", "touch_.mp3"),
        Sound(pick_up, TAP, "button_touch123.mp3", "button_mathutaru_2.mp3"),
        Sound(lift, TAP, "tool_pick_up.mp3", "tap_item copy 2.mp3"),
        Sound(confirm, TAP, "button_sound.mp3", "button_touch123k.mp3"),
        Sound(press, TAP, "button_press.mp3", "button_tap.mp3", "tapbutton.mp3"),
        Sound(click, TAP, "Button_Click.mp3", "general_click.mp3", "genral_click.mp3"),
        Sound(wood_block, TAP, "button_touch_Wood.mp3"),
        Sound(page_arrow, TAP, "arrow_tap.mp3"),
        Sound(choose, TAP, "item_selection_1.mp3"),
        Sound(choose_tool, TAP, "category_selection_1.mp3"),
        Sound(speech_bubble, TAP, "chat.mp3"),
        Sound(pop_in, TAP, "Entry_SFX.mp3"),
        Sound(popup_opens, EFFECT, "pop_up_open.mp3", "pop_up_open 2 copy.mp3", "open_the_popup.mp3"),
        Sound(popup_closes, EFFECT, "pop_up_close.mp3", "popup_close.mp3"),
        Sound(thought_appears, EFFECT, "popup_open.mp3"),
        Sound(whoosh, EFFECT, "whoosh.mp3"),
        Sound(quick_whoosh, TAP, "woosh.mp3"),
        Sound(whisk_home, TAP, "woosh-03.mp3"),
        Sound(panel_slides, EFFECT, "panel_come.mp3"),
        Sound(tools_arrive, EFFECT, "tool_aayu.mp3"),
        Sound(tools_leave, EFFECT, "Pachhu_gayu.mp3"),
        Sound(flies_in, TAP, "tool_fly_in.mp3"),
        Sound(flies_back, TAP, "tool_fly_back.mp3", "tool_fly_back copy.mp3"),
        Sound(put_back, TAP, "return_tool.mp3"),
        Sound(set_down, TAP, "general_tools_back_to_place.mp3"),
        Sound(toy_bounces, TAP, "general_tools_back_to_place123.mp3"),
        Sound(hop, TAP, "jump_once.mp3"),
        Sound(springy_hop, TAP, "item_jump.mp3"),
        Sound(boing, EFFECT, "Boing-sound-effect.mp3"),
        Sound(magic_hop, EFFECT, "magic_jump_pum.mp3"),
        Sound(drop, EFFECT, "Drop_Effectt.mp3"),
        Sound(poof, EFFECT, "bomb.mp3"),
        Sound(germ_pops, EFFECT, "Germ_kill_4.mp3"),
        Sound(sparkle, EFFECT, "particles_sound.mp3", "particles_sparkle12.mp3"),
        Sound(small_sparkle, EFFECT, "mini_particles.mp3"),
        Sound(rising_sparkle, EFFECT, "particle.mp3"),
        Sound(star, EFFECT, "starTouch.mp3"),
        Sound(transformation, EFFECT, "Change_Sound.mp3"),
        Sound(well_placed, EFFECT, "coloring_selected.mp3"),
        Sound(tool_finished, EFFECT, "QH_Tool_Complete.mp3"),
        Sound(all_better, EFFECT, "fix_success.mp3"),
        Sound(bright_ring, EFFECT, "bring2.mp3"),
    ]
