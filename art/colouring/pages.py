"""Each colouring page is drawn once, in colour. Its button shows that; its silhouette and its outline are derived.

In a page, whatever is filled with a paint of the kit is left for the child to fill. Ink and plain white stay as drawn.
"""

from baker.picture import Picture
from baker.svg import use

PAGES = (
    "balloons", "walk", "butterfly",
    "fish", "drive", "teddy",
    "kitten", "bath", "train",
    "elephant", "birthday", "rocket",
    "cottage", "sailing", "snail",
)  # fmt: skip
PAGE_SIZE = (640, 640)
CARD_COLOURS = (("rose", "#b83d72"), ("teal", "#1d7478"), ("sun", "#c9861c"), ("plum", "#5b3a9e"), ("sky", "#2f6fb0"))

INK = 'stroke="#4a2c2c" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'
# Pure blue is what the filter "outline-only" cuts away.
PAINTS_TO_BLUE = '<style>[fill^="url"] { fill: #00f }</style>'


def assets():
    for number, name in enumerate(PAGES, 1):
        page = f"<g {INK}>{use(f'page-{name}')}</g>"
        yield Picture(f"page_{number}_backpart.png", f'<g filter="url(#silhouette)">{page}</g>', size=PAGE_SIZE)
        yield Picture(
            f"page_{number}_stroke_part.png",
            f'{PAINTS_TO_BLUE}<g filter="url(#outline-only)">{page}</g>',
            size=PAGE_SIZE,
        )
        paint, outline = CARD_COLOURS[(number - 1) % len(CARD_COLOURS)]
        card = f'<g fill="url(#{paint})" stroke="{outline}">{use("page-card")}</g>'
        yield Picture(
            f"New_sub_lv_{number}.png", f'{card}<g transform="translate(0 1) scale(.222)">{page}</g>', size=(172, 192)
        )
