#!/usr/bin/env python3
"""Generates the typed sides of the control contract from the declarations.

    generate.py --python          writes python/zuna/generated/ again
    generate.py --check           fails when python/zuna/generated/ is stale
    generate.py --cpp OUTDIR      writes the C++ props headers and the
                                  catalogue's registration (build time)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cpp_output import check_cpp_names, cpp_files  # noqa: E402
from declarations import ROOT, DeclarationError, read_declarations  # noqa: E402
from python_output import python_files  # noqa: E402

PYTHON_OUT = os.path.join(ROOT, "python", "zuna", "generated")


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that the build does not redo what
    depends on it."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def stale_python(files):
    """Generated files that differ from what the declarations give, and
    files in the folder that they no longer give."""
    stale = []
    for name, text in files.items():
        path = os.path.join(PYTHON_OUT, name)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(name)
        except FileNotFoundError:
            stale.append(name)
    if os.path.isdir(PYTHON_OUT):
        stale += sorted(n for n in os.listdir(PYTHON_OUT)
                        if n.endswith((".py", ".pyi")) and n not in files)
    return stale


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--python", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--cpp", metavar="OUTDIR")
    args = parser.parse_args(argv)
    try:
        declarations, groups, enums = read_declarations()
        check_cpp_names(declarations)
    except (DeclarationError, ValueError) as e:
        print(f"control declarations: {e}", file=sys.stderr)
        return 1
    if args.cpp:
        for name, text in cpp_files(declarations, enums).items():
            write_if_changed(os.path.join(args.cpp, name), text)
    files = python_files(declarations, groups, enums)
    if args.python:
        for name in stale_python(files):
            path = os.path.join(PYTHON_OUT, name)
            if name in files:
                write_if_changed(path, files[name])
            else:
                os.remove(path)
        with open(os.path.join(PYTHON_OUT, os.pardir, "py.typed"), "w"):
            pass
    if args.check:
        stale = stale_python(files)
        if stale:
            print("python/zuna/generated is stale (" + ", ".join(stale) + "): run "
                  "python3 tools/contract/generate.py --python", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
