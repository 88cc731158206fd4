#!/usr/bin/env python3
"""Checks that every file includes only from its own floor and below.

A file's floor is that of its folder (include/svgeom/<folder>/, src/<folder>/, tests/<folder>/).
Within foundation/ the sub-folders are ordered too: platform, base, containers, math, geo2d, shapes, legacy.
"""
import re
import sys
from pathlib import Path

FLOORS = {
    "foundation": 1, "core": 2, "meshelem": 3, "mesh": 3, "sections": 4, "model": 4,
    "axial": 5, "surface": 5, "sectiontypes": 6, "files": 7, "module": 8,
}
FOUNDATION_ORDER = ["platform", "base", "containers", "math", "geo2d", "shapes", "legacy"]

# Includes that cross the floors on purpose, each with its reason: (including file, included path).
EXCEPTIONS = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def level(parts):
    """(floor, foundation sub-level) of a path below include/svgeom, src or tests, or None."""
    if not parts or parts[0] not in FLOORS:
        return None
    sub = 0
    if parts[0] == "foundation" and len(parts) > 1 and parts[1] in FOUNDATION_ORDER:
        sub = FOUNDATION_ORDER.index(parts[1])
    return FLOORS[parts[0]], sub


def file_level(path):
    parts = path.parts
    if parts[:2] == ("include", "svgeom"):
        return level(parts[2:])
    if parts and parts[0] in ("src", "tests"):
        return level(parts[1:])
    return None


def include_level(target):
    parts = Path(target).parts
    if parts and parts[0] == "svgeom":
        return level(parts[1:])
    return level(parts)


def main():
    root = Path(__file__).resolve().parent.parent
    failures = []
    for top in ("include", "src", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            own = file_level(relative)
            if own is None:
                continue
            for target in INCLUDE.findall(path.read_text(errors="replace")):
                theirs = include_level(target)
                if theirs is None or theirs <= own:
                    continue
                if (str(relative), target) in EXCEPTIONS:
                    continue
                failures.append(f"{relative}: includes {target} from a higher floor")
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print("include floors: ok")


if __name__ == "__main__":
    main()
