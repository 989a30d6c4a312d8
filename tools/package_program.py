#!/usr/bin/python3
"""Packs a Python program and the framework into the host's application
archive, the one `kovira` runs when started without arguments.

    package_program.py OUT.zip PROGRAM.py FRAMEWORK_DIR

The program is a module with `main(page)`; the archive's main.py serves it.
The Python packages beside the program (folders with an __init__.py) go in
too, so a program may keep its parts in modules of its own.
The archive's bytes depend only on its contents, so the host unpacks it
again only when something changed.
"""
import sys
import zipfile
from pathlib import Path

FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def add(archive, name, data):
    info = zipfile.ZipInfo(name, FIXED_TIME)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    archive.writestr(info, data)


def main(out, program, framework):
    out, program, framework = Path(out), Path(program), Path(framework)
    module = program.stem
    out.parent.mkdir(parents=True, exist_ok=True)
    partial = out.with_suffix(".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        add(archive, "main.py", f"import zuna\nfrom {module} import main\n\nzuna.run(main)\n")
        add(archive, f"{module}.py", program.read_bytes())
        for init in sorted(program.parent.glob("*/__init__.py")):
            package = init.parent
            for path in sorted(package.rglob("*.py")):
                add(archive, path.relative_to(program.parent).as_posix(), path.read_bytes())
        for path in sorted(framework.rglob("*.py")):
            add(archive, f"zuna/{path.relative_to(framework).as_posix()}", path.read_bytes())
    partial.replace(out)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
