"""The swatches: one crayon for each colour of the canvas's palette, each with its own emblem."""

from baker.picture import Picture
from baker.svg import use

CRAYONS = (
    ((104, 192, 254), "cloud"),
    ((239, 54, 137), "heart"),
    ((40, 73, 219), "drop"),
    ((4, 160, 31), "leaf"),
    ((209, 246, 43), "pear"),
    ((255, 66, 29), "flower"),
    ((134, 65, 255), "grapes"),
    ((211, 26, 26), "apple"),
    ((255, 241, 12), "star"),
    ((40, 38, 48), "moon"),
    ((145, 52, 7), "bear"),
    ((241, 101, 30), "fish"),
)


def shade(colour, strength):
    return "#" + "".join(f"{round(channel * strength):02x}" for channel in colour)


def assets():
    for number, (colour, emblem) in enumerate(CRAYONS, 1):
        crayon = use("crayon") + f'<g stroke-width="1.5">{use(f"emblem-{emblem}", at=(0, -27))}</g>'
        drawing = f'<g fill="{shade(colour, 1)}" stroke="{shade(colour, 0.55)}" stroke-linejoin="round">{crayon}</g>'
        yield Picture(f"Normal_Color_Thumb{number}.png", drawing, size=(50, 184))
