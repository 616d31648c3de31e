"""Finds the assets, and bakes those whose sources have changed."""

import fcntl
import importlib
import json
import os
import shutil
import sys
import tempfile
import traceback
from pathlib import Path

from . import svg
from .asset import BakeError, digest
from .picture import pictures_in

_LEDGER = ".baked.json"


def collect(art):
    """Every asset that the folders of `art` define, each knowing its source and its library."""
    if str(art) not in sys.path:
        sys.path.insert(0, str(art))
    kit = svg.Library(sorted((art / "kit").glob("*.svg")))
    assets = []
    for folder in sorted(path for path in art.iterdir() if path.is_dir() and path.name != "baker"):
        library = kit if folder.name == "kit" else svg.Library(sorted(folder.glob("*.svg")), kit)
        for source in [*library.roots, *sorted(folder.glob("*.py"))]:
            for asset in _assets_of(source, library):
                asset.source, asset.library = source, library
                assets.append(asset)
    _check_names(assets)
    return assets


def _assets_of(source, library):
    try:
        if source.suffix == ".svg":
            return list(pictures_in(library.roots[source]))
        module = importlib.import_module(f"{source.parent.name}.{source.stem}")
        return list(getattr(module, "assets", tuple)())
    except Exception as error:
        raise BakeError(f"{source}: {_reason(error)}") from None


def _reason(error):
    return str(error) if isinstance(error, BakeError) else "".join(traceback.format_exception(error, limit=-3))


def _check_names(assets):
    owners = {}
    for asset in assets:
        for name in asset.files:
            if name in owners:
                raise BakeError(f'{asset.source}: "{name}" is already claimed by {owners[name].source}')
            owners[name] = asset
    for asset in assets:
        for name in asset.needs:
            if name not in owners:
                raise BakeError(f'{asset.source}: {asset.files[0]} needs "{name}", which no source makes')


def bake(art, out, jobs=None):
    """Brings `out` up to date, and returns the names of the files baked anew."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = _read_ledger(out)
        stamp = _stamp(art)
        if ledger["stamp"] == stamp and all((out / name).exists() for name in ledger["files"]):
            return []

        ledger["stamp"] = None
        try:
            baked = _update(collect(art), out, ledger["files"], jobs)
            ledger["stamp"] = stamp
            return baked
        finally:
            (out / _LEDGER).write_text(json.dumps(ledger))


def _read_ledger(out):
    try:
        return json.loads((out / _LEDGER).read_text())
    except (OSError, ValueError):
        return {"stamp": None, "files": {}}


def _stamp(art):
    sources = sorted(path for path in art.rglob("*") if path.is_file() and path.suffix != ".pyc")
    return digest([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in sources])


def _update(assets, out, fingerprints, jobs):
    """Bakes what `fingerprints` shows to be out of date, and keeps it true as it goes."""
    for name in set(fingerprints) - {name for asset in assets for name in asset.files}:
        (out / name).unlink(missing_ok=True)
        del fingerprints[name]

    stale, faults = [], []
    for asset in assets:
        try:
            fingerprint = digest(asset.files, asset.fingerprint())
        except Exception as error:
            faults.append(_fault(asset, error))
            continue
        if any(fingerprints.get(name) != fingerprint or not (out / name).exists() for name in asset.files):
            stale.append((asset, fingerprint))
            fingerprints.update(dict.fromkeys(asset.files))

    for count, (index, fault) in enumerate(_bake_all(stale, out, jobs), 1):
        asset, fingerprint = stale[index]
        if fault:
            faults.append(fault)
        else:
            fingerprints.update(dict.fromkeys(asset.files, fingerprint))
        _show_progress(count, len(stale))
    if faults:
        raise BakeError("\n".join(sorted(faults)))
    return [name for asset, _ in stale for name in asset.files]


def _fault(asset, error):
    return f"{asset.source}: {asset.files[0]}: {_reason(error)}"


def _show_progress(count, total):
    if sys.stderr.isatty():
        print(f"\rBaking {count}/{total}", end="\n" if count == total else "", file=sys.stderr, flush=True)
    elif count == total or count % 100 == 0:
        print(f"Baking {count}/{total}", file=sys.stderr, flush=True)


# Workers inherit their orders by forking, so that a recipe need not be picklable.
_orders = []


def _bake_all(stale, out, jobs):
    import multiprocessing

    if not stale:
        return
    _orders[:] = [(asset, fingerprint, out) for asset, fingerprint in stale]
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        yield from pool.imap_unordered(_bake_one, range(len(stale)))


def _bake_one(index):
    asset, fingerprint, out = _orders[index]
    try:
        with tempfile.TemporaryDirectory(dir=out, prefix=".baking-") as scratch:
            _produce(asset, fingerprint, Path(scratch))
            for name in asset.files:
                os.replace(Path(scratch) / name, out / name)
        return index, None
    except Exception as error:
        return index, _fault(asset, error)


def _produce(asset, fingerprint, folder):
    """Bakes an asset into `folder`, through the cache that several checkouts may share."""
    cache = os.environ.get("TUMBLEFERN_BAKE_CACHE")
    entry = Path(cache) / fingerprint if cache else None
    if entry and entry.is_dir():
        shutil.copytree(entry, folder, dirs_exist_ok=True)
        return
    asset.bake(folder)
    if entry:
        draft = shutil.copytree(folder, f"{entry}.{os.getpid()}")
        try:
            os.rename(draft, entry)
        except OSError:  # another checkout was quicker
            shutil.rmtree(draft)
