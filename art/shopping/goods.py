"""The 34 goods: each as it stands in the shop, as an icon for the list, and its price tag."""

from baker.picture import Picture
from baker.svg import use

# A row is the size of its goods' boxes, and then for each good: its drawing, its price, and how far below the
# middle of its box the shelf is. Boxes are as large as their neighbours allow.
SHELVES = [
    ((92, 108), [("bananas", 25, 44), ("smiling-apple", 15, 45), ("cheese", 30, 44), ("cake", 40, 43)]),
    ((82, 114), [("strawberry", 20, 28), ("doughnut", 15, 27), ("honey", 25, 27), ("grapes", 20, 26)]),
    ((78, 112), [("milk-carton", 25, 50), ("pineapple", 35, 48), ("ice-cream", 30, 51), ("carrot", 25, 51)]),
    ((70, 120), [("baby-bottle", 40, 54), ("rattle", 30, 53), ("rocket", 45, 50), ("stacking-rings", 35, 50)]),
    ((108, 122), [("rubber-duck", 50, 35), ("teddy", 55, 33), ("drum", 45, 34)]),
    ((104, 120), [("train", 55, 30), ("sailing-boat", 50, 36), ("pram", 60, 37)]),
]

# The same for the clothes, with how far above the middle of the box the rail is.
RAILS = [
    ((108, 122), [("t-shirt", 20, 50), ("bib", 15, 49), ("shorts", 25, 45), ("tutu", 20, 43)]),
    ((120, 122), [("party-dress", 50, 41), ("dungarees", 55, 41), ("raincoat", 45, 41), ("sleepsuit", 60, 40)]),
    ((118, 130), [("socks", 10, 32), ("mittens", 15, 32), ("bobble-hat", 20, 32), ("boots", 20, 30)]),
]
PEGGED = {"shorts", "tutu", "socks", "mittens", "boots"}
HOOKED = {"bib", "bobble-hat"}

ICON = (88, 88)


def inked(drawing):
    return f'<g stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{drawing}</g>'


def standing(name, size, drop):
    """The good on its shelf, and its icon."""
    shadow = f'<ellipse cy="{drop - 1}" rx="{size[0] * 0.44:g}" ry="4" fill="url(#shade)"/>'
    tall = size[0] < 80
    icon = use(name, at=(0, 37), scale=0.73) if tall else use(name, at=(0, 36), scale=min(0.82, 78 / size[0] + 0.02))
    return shadow + use(name, at=(0, drop)), icon


def hanging(name, _size, rise):
    """The garment on its rail, and its icon, which leaves the hanger out."""
    at = (0, -rise)
    if name in PEGGED:
        drawing = use(name, at) + use("peg-hanger", at)
    else:
        drawing = use("hanger-hook" if name in HOOKED else "coat-hanger", at) + use(name, at)
    return drawing, use(name, at=(0, -44), scale=0.78)


def tag(price):
    figures = f'<text x="10" y="7.5" font-family="Liberation Sans" font-weight="bold" font-size="21" text-anchor="middle" fill="#8a3550">{price}</text>'
    return use("price-tag") + figures


def assets():
    goods = [
        (size, price, *display(name, size, reach))
        for rows, display in ((SHELVES, standing), (RAILS, hanging))
        for size, row in rows
        for name, price, reach in row
    ]
    for number, (size, price, drawing, icon) in enumerate(goods, 1):
        yield Picture(f"Shelf_{number}.png", inked(drawing), size=size)
        yield Picture(f"panel-Item-{number}.png", inked(icon), size=ICON)
        yield Picture(f"Price_{number}.png", tag(price), size=(62, 32))
