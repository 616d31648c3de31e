"""The eight stones, cold and hot."""

from baker.picture import Picture

SIZE = (104, 92)
COLOURS = ("#8e9bb5", "#c9a1ad", "#6f7896", "#b9a58c", "#86aaa8", "#aaa5c4", "#93a98a", "#7f9fc4")


def stone(number, colour, hot):
    def shape(paint):
        return f'<use href="#stone-{number}-shape" {paint}/>'

    outline, marking = ("#6e2024", "#fff3b0") if hot else ("#454566", "#f4f1fa")
    halo = '<ellipse rx="52" ry="42" fill="url(#spa-glow)"/>'
    shadow = '<ellipse cy="18" rx="46" ry="16" fill="url(#shade)"/>'
    return (
        '<g stroke-linejoin="round" stroke-linecap="round">'
        + (halo if hot else shadow)
        + shape(f'fill="{colour}"')
        + shape(f'fill="url(#stone-{"heat" if hot else "light"})" stroke="{outline}" stroke-width="3.5"')
        + f'<use href="#stone-{number}-mark" fill="{marking}" stroke="{marking}" opacity=".85"/>'
        + '<use href="#stone-glint"/></g>'
    )


def assets():
    for number, colour in enumerate(COLOURS, 1):
        yield Picture(f"stone-{number}.png", stone(number, colour, hot=False), size=SIZE)
        yield Picture(f"hot-stone-{number}.png", stone(number, colour, hot=True), size=SIZE)
