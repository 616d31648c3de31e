"""The baker's command line."""

import argparse
import fnmatch
import sys
from pathlib import Path

from . import oven
from .asset import BakeError

ART = Path(__file__).resolve().parent.parent


def _arguments():
    parser = argparse.ArgumentParser(prog="art/bake", description="Without a command, bakes what has changed.")
    parser.add_argument("--assets", type=Path, default=ART.parent / "assets", help="where the baked files go")
    parser.add_argument("--previews", type=Path, default=ART.parent / "build/previews", help="where previews go")
    parser.add_argument("-j", "--jobs", type=int, help="how many assets to bake at once")
    parser.set_defaults(run=_bake)
    commands = parser.add_subparsers(title="commands")

    def command(name, run, description):
        subparser = commands.add_parser(name, help=description, description=description)
        subparser.set_defaults(run=run)
        return subparser

    sheet = command("sheet", _sheet, "bakes, then draws labelled contact sheets of a folder's pictures")
    sheet.add_argument("folder")
    sheet.add_argument("patterns", nargs="*", default=["*"], help="such as 'milk-*'")
    sheet.add_argument("--columns", type=int, default=8)

    pose = command("pose", _pose, "bakes, then draws frames of a rig's animations")
    pose.add_argument("rig")
    pose.add_argument("animations", nargs="*")
    pose.add_argument("--frames", type=int, default=5)
    pose.add_argument("--show", nargs="*", default=[], metavar="SLOT", help="slots to give alpha 1")

    show = command("show", _show, "renders a whole SVG source as it is laid out")
    show.add_argument("--scale", type=float, default=1)
    opening = command("open", _open, "copies the pieces that a source borrows into it, for an SVG editor")
    closing = command("close", _close, "takes the borrowed pieces out again")
    for subparser in (show, opening, closing):
        subparser.add_argument("source", type=lambda text: Path(text).resolve())
    return parser.parse_args()


def _preview():
    """Imported late, since NumPy takes longer to load than a bake with nothing to do."""
    from . import preview

    return preview


def _bake(options):
    oven.bake(ART, options.assets.resolve(), options.jobs)


def _sheet(options):
    _bake(options)
    names = [asset.files[-1] for asset in oven.collect(ART) if asset.source.parent.name == options.folder]
    names = [name for name in fnmatch.filter(names, "*.png") if any(fnmatch.fnmatch(name, p) for p in options.patterns)]
    if not names:
        raise BakeError(f'"{options.folder}" has no such pictures')
    entries = _preview().pictures(options.assets / name for name in names)
    _save(options, options.folder, _preview().contact_sheets(entries, options.columns, options.columns * 3 // 4 or 1))


def _pose(options):
    _bake(options)
    entries = _preview().Puppet(options.assets, options.rig).film(options.animations, options.frames, options.show)
    _save(options, options.rig, _preview().contact_sheets(entries, max(options.frames, 2), 4))


def _show(options):
    _save(options, options.source.stem, [_preview().whole_source(options.source, ART, options.scale)])


def _open(options):
    _preview().lend(options.source, ART)


def _close(options):
    _preview().take_back(options.source)


def _save(options, stem, images):
    options.previews.mkdir(parents=True, exist_ok=True)
    for number, image in enumerate(images, 1):
        path = options.previews / f"{stem}-{number}.png"
        image.save(path)
        print(path)


def main():
    options = _arguments()
    try:
        options.run(options)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0
