"""The 34 goods: each as it stands in the shop, as an icon for the list, and its price tag."""

from baker.picture import Picture
from baker.svg import place, use

# A row is the size of its goods' boxes, the scale of their icons, and then for each good: its drawing, its price,
# and how far below the middle of its box the shelf is. Boxes are as large as their neighbours allow.
SHELVES = [
    ((92, 108), 0.82, [("bananas", 25, 44), ("smiling-apple", 15, 45), ("cheese", 30, 44), ("cake", 40, 43)]),
    ((82, 114), 0.92, [("strawberry", 20, 28), ("doughnut", 15, 27), ("honey", 25, 27), ("grapes", 20, 26)]),
    ((78, 112), 0.76, [("milk-carton", 25, 50), ("pineapple", 35, 48), ("ice-cream", 30, 51), ("carrot", 25, 51)]),
    ((70, 120), 0.74, [("baby-bottle", 40, 54), ("rattle", 30, 53), ("rocket", 45, 50), ("stacking-rings", 35, 50)]),
    ((108, 122), 0.82, [("rubber-duck", 50, 35), ("teddy", 55, 33), ("drum", 45, 34)]),
    ((104, 120), 0.8, [("train", 55, 30), ("sailing-boat", 50, 36), ("pram", 60, 37)]),
]

# The same for the clothes, with how far above the middle of the box the rail is.
RAILS = [
    ((108, 122), 0.8, [("t-shirt", 20, 50), ("bib", 15, 49), ("shorts", 25, 45), ("tutu", 20, 43)]),
    ((120, 122), 0.8, [("party-dress", 50, 41), ("dungarees", 55, 41), ("raincoat", 45, 41), ("sleepsuit", 60, 40)]),
    ((118, 130), 0.86, [("socks", 10, 32), ("mittens", 15, 32), ("bobble-hat", 20, 32), ("boots", 20, 30)]),
]
PEGGED = {"shorts", "tutu", "socks", "mittens", "boots"}
HOOKED = {"bib", "bobble-hat"}

ICON = (88, 88)

# The scene puts these tags higher than the edge of their shelf, so they are drawn lower by as much.
TAG_DROPS = {22: 3, 31: 2, 32: 2, 33: 4, 34: 9}


def inked(drawing):
    return f'<g stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{drawing}</g>'


def standing(name, size, drop):
    shadow = f'<ellipse cy="{drop - 1}" rx="{size[0] * 0.44:g}" ry="4" fill="url(#shade)"/>'
    return shadow + use(name, at=(0, drop))


def hanging(name, rise):
    at = (0, -rise)
    if name in PEGGED:
        return use(name, at) + use("peg-hanger", at)
    return use("hanger-hook" if name in HOOKED else "coat-hanger", at) + use(name, at)


def goods():
    """In the scene's order: the box, the price, the drawing and the icon, which has no shadow or hanger."""
    for size, scale, row in SHELVES:
        for name, price, drop in row:
            yield size, price, standing(name, size, drop), use(name, at=(0, 36), scale=scale)
    for size, scale, row in RAILS:
        for name, price, rise in row:
            yield size, price, hanging(name, rise), use(name, at=(0, -57 * scale), scale=scale)


def tag(price):
    font = 'font-family="Liberation Sans" font-weight="bold" font-size="21" text-anchor="middle" fill="#8a3550"'
    return use("price-tag") + f'<text x="10" y="7.5" {font}>{price}</text>'


def assets():
    for number, (size, price, drawing, icon) in enumerate(goods(), 1):
        yield Picture(f"Shelf_{number}.png", inked(drawing), size=size)
        yield Picture(f"panel-Item-{number}.png", inked(icon), size=ICON)
        yield Picture(f"Price_{number}.png", place(tag(price), (0, TAG_DROPS.get(number, 0))), size=(62, 52))
