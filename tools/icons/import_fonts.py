#!/usr/bin/python3
"""Imports the icon fonts: ships them under app/assets/fonts and writes their
code-point lists to tools/icons/data, then regenerates the glyph tables.

    tools/icons/import_fonts.py [--packages DIR]

The fonts come from two npm packages pinned below, fetched with `npm pack`
unless --packages names a folder holding their unpacked tarballs (one
sub-folder per package, each with its `package/`). Needs npm and Debian's
python3-fonttools and python3-brotli; the build and the generator need neither.

Every glyph is reached through a ligature (its name spelled out), so the name
of each glyph is read from the font's ligature table, and its code point from
the character map. Framework7 Icons has ligatures only; its glyphs get code
points in the Private Use Area, in name order, so a renderer can draw them as
single characters.

The shipped fonts are renamed (the family names below) so that another copy
of the same font installed on the system can never be picked in their place.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FONTS_DIR = os.path.join(ROOT, "app", "assets", "fonts")
DATA_DIR = os.path.join(HERE, "data")

MATERIAL_PACKAGE = "material-icons@1.13.14"
CUPERTINO_PACKAGE = "framework7-icons@5.0.5"

# (font in the package, family we ship it as, shipped file, code-point list)
MATERIAL_STYLES = [
    ("iconfont/material-icons.woff2", "MaterialIcons",
     "MaterialIcons-Regular.ttf", "material-icons.codepoints"),
    ("iconfont/material-icons-outlined.woff2", "MaterialIconsOutlined",
     "MaterialIconsOutlined-Regular.otf", "material-icons-outlined.codepoints"),
    ("iconfont/material-icons-round.woff2", "MaterialIconsRound",
     "MaterialIconsRound-Regular.otf", "material-icons-round.codepoints"),
    ("iconfont/material-icons-sharp.woff2", "MaterialIconsSharp",
     "MaterialIconsSharp-Regular.otf", "material-icons-sharp.codepoints"),
]
CUPERTINO = ("fonts/Framework7Icons-Regular.ttf", "CupertinoIcons",
             "CupertinoIcons-Regular.ttf", "cupertino-icons.codepoints")
CUPERTINO_FIRST_CODE_POINT = 0xE000


def unpack(packages_dir, spec):
    """The folder of an npm package's unpacked tarball."""
    name, version = spec.rsplit("@", 1)
    folder = os.path.join(packages_dir, f"{name.replace('/', '-')}-{version}")
    if not os.path.isdir(folder):
        tarball = subprocess.run(["npm", "pack", "--silent", spec], cwd=packages_dir,
                                 check=True, capture_output=True, text=True).stdout.split()[-1]
        os.makedirs(folder)
        shutil.unpack_archive(os.path.join(packages_dir, tarball), folder)
    return os.path.join(folder, "package")


def ligature_glyphs(font):
    """Each ligature's spelled-out name, with the glyph it forms."""
    letter_of = {glyph: chr(cp) for cp, glyph in font.getBestCmap().items()}
    names = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if table.LookupType == 7:
                table = table.ExtSubTable
            if table.LookupType != 4:
                continue
            for first, ligatures in table.ligatures.items():
                for ligature in ligatures:
                    name = "".join(letter_of[g] for g in [first, *ligature.Component])
                    names[name] = ligature.LigGlyph
    for name in names:
        if not re.fullmatch(r"[a-z0-9_]+", name):
            sys.exit(f"unexpected ligature name {name!r}")
    return names


def published_code_points(package):
    """The package's published list, name to code point, for all styles."""
    with open(os.path.join(package, "css", "_codepoints.scss")) as f:
        return {name: int(cp, 16) for name, cp in re.findall(r'"([^"]+)": ([0-9a-f]+)', f.read())}


def material_code_points(font, published):
    """Name to code point. A few glyphs sit at two code points; the published
    one wins, so a name has the same code point in every style."""
    glyph_code_points = {}
    for cp, glyph in font.getBestCmap().items():
        glyph_code_points.setdefault(glyph, []).append(cp)
    result = {}
    for name, glyph in ligature_glyphs(font).items():
        candidates = glyph_code_points.get(glyph)
        if not candidates:
            sys.exit(f"{name} has no code point")
        result[name] = published[name] if published.get(name) in candidates else min(candidates)
    return result


def add_code_points(font, code_points, glyphs):
    for table in font["cmap"].tables:
        if table.isUnicode():
            for name, cp in code_points.items():
                table.cmap[cp] = glyphs[name]


def rename(font, family):
    """Gives the font our family name; the copyright notices stay."""
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16, 21):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(f"{family}-Regular", 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(f"{family}-Regular (Zuna)", 3, record.platformID, record.platEncID,
                          record.langID)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [f"{family}-Regular"]
        top = cff.topDictIndex[0]
        top.FamilyName = top.FullName = family


def save(font, file_name):
    font.flavor = None  # woff2 in, plain sfnt out
    font.save(os.path.join(FONTS_DIR, file_name))


def write_code_points(file_name, code_points, source):
    with open(os.path.join(DATA_DIR, file_name), "w") as f:
        f.write(f"# {source}: glyph name and code point, from the font's ligatures.\n")
        for name in sorted(code_points):
            f.write(f"{name} {code_points[name]:04x}\n")


def copy_licence(package, file_name):
    shutil.copyfile(os.path.join(package, "LICENSE"), os.path.join(FONTS_DIR, file_name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", help="folder with the unpacked npm packages")
    args = parser.parse_args()
    os.makedirs(FONTS_DIR, exist_ok=True)
    os.makedirs(DATA_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        packages_dir = args.packages or scratch

        material = unpack(packages_dir, MATERIAL_PACKAGE)
        published = published_code_points(material)
        for source, family, shipped, listing in MATERIAL_STYLES:
            font = TTFont(os.path.join(material, source), recalcTimestamp=False)
            write_code_points(listing, material_code_points(font, published),
                              f"{MATERIAL_PACKAGE} {source}, shipped as {shipped} ({family})")
            rename(font, family)
            save(font, shipped)
        copy_licence(material, "LICENSE-material-icons.txt")

        cupertino = unpack(packages_dir, CUPERTINO_PACKAGE)
        source, family, shipped, listing = CUPERTINO
        font = TTFont(os.path.join(cupertino, source), recalcTimestamp=False)
        glyphs = ligature_glyphs(font)
        code_points = {name: CUPERTINO_FIRST_CODE_POINT + i for i, name in enumerate(sorted(glyphs))}
        add_code_points(font, code_points, glyphs)
        write_code_points(listing, code_points,
                          f"{CUPERTINO_PACKAGE} {source}, shipped as {shipped} ({family}) "
                          "with Private Use Area code points added")
        rename(font, family)
        save(font, shipped)
        copy_licence(cupertino, "LICENSE-framework7-icons.txt")

    sys.path.insert(0, HERE)
    import generate
    generate.main([])


if __name__ == "__main__":
    main()
