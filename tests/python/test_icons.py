import dataclasses
import filecmp
import os
import sys

import pytest

import zuna
from conftest import ROOT
from zuna.icons import CupertinoIcons, Icons

TOOLS = os.path.join(ROOT, "tools", "icons")
sys.path.insert(0, TOOLS)
import generate  # noqa: E402


def constants(cls):
    return [(name, value) for name, value in vars(cls).items() if name.isupper()]


def test_committed_outputs_are_those_the_generator_writes(tmp_path):
    generate.generate(str(tmp_path))
    for relative in (generate.CPP_OUTPUT, generate.PYTHON_OUTPUT):
        assert filecmp.cmp(tmp_path / relative, os.path.join(ROOT, relative), shallow=False), (
            f"{relative} is stale: run tools/icons/generate.py")


@pytest.mark.parametrize("cls,icon_set", [(Icons, 1), (CupertinoIcons, 2)])
def test_constants_number_the_glyphs_in_ascii_order(cls, icon_set):
    names_and_values = constants(cls)
    names = [name.lower() for name, _ in names_and_values]
    assert names == sorted(names)
    assert [value for _, value in names_and_values] == [
        (icon_set << 16) | index for index in range(len(names))]


def test_named_icons():
    assert (Icons.ABC, Icons.ABC_OUTLINED, Icons.ABC_ROUNDED, Icons.ABC_SHARP, Icons.AC_UNIT) == (
        0x10000, 0x10001, 0x10002, 0x10003, 0x10004)
    assert CupertinoIcons.AIRPLANE == 0x20000
    assert (zuna.Icons, zuna.CupertinoIcons) == (Icons, CupertinoIcons)


@pytest.mark.parametrize("name,expected", [
    ("abc", "abc"),
    ("10k", "ten_k"),
    ("1x_mobiledata", "one_x_mobiledata"),
    ("18_up_rating", "eighteen_up_rating"),
    ("24mp", "twenty_four_mp"),
    ("30fps_select", "thirty_fps_select"),
    ("3d_rotation", "three_d_rotation"),
    ("123", "one_two_three"),
    ("360", "three_six_zero"),
])
def test_identifiers_spell_out_a_leading_number(name, expected):
    assert generate.identifier(name) == expected


def write_listings(data_dir, listings):
    for file_name, lines in listings.items():
        (data_dir / file_name).write_text("# test data\n" + "".join(line + "\n" for line in lines))


# A small Material set: the regular font and one variant font.
SMALL_SET = dataclasses.replace(generate.MATERIAL, fonts=generate.MATERIAL.fonts[:2],
                                mirrored=("arrow_back",))


def test_regular_glyph_keeps_a_name_a_variant_would_take(tmp_path):
    write_listings(tmp_path, {
        "material-icons.codepoints": ["pie_chart e6c4", "pie_chart_outlined e6c5", "arrow_back e5c4"],
        "material-icons-outlined.codepoints": ["pie_chart e6c4", "arrow_back e5c4"],
    })
    table = generate.build_table(SMALL_SET, str(tmp_path))
    assert [(g.identifier, g.code_point, g.font, g.mirrored) for g in table] == [
        ("arrow_back", 0xe5c4, 0, True),
        ("arrow_back_outlined", 0xe5c4, 1, True),
        ("pie_chart", 0xe6c4, 0, False),
        ("pie_chart_outlined", 0xe6c5, 0, False),
    ]


@pytest.mark.parametrize("regular,message", [
    (["arrow_back"], "expected a name and a hexadecimal code point"),
    (["arrow_back e5c4 extra"], "expected a name and a hexadecimal code point"),
    (["arrow_back zz"], "expected a name and a hexadecimal code point"),
    (["arrow_back 110000"], "out of range"),
    (["Arrow_back e5c4"], "not a lower-case glyph name"),
    (["arrow_back e5c4", "arrow_back e5c5"], "listed twice"),
    (["10k e951", "ten_k e952", "arrow_back e5c4"], "two glyphs are named ten_k"),
    (["arrow_forward e5c8"], "mirrored glyph arrow_back is in none of the fonts"),
])
def test_bad_data_is_refused(tmp_path, regular, message):
    write_listings(tmp_path, {"material-icons.codepoints": regular,
                              "material-icons-outlined.codepoints": []})
    with pytest.raises(generate.DataError, match=message):
        generate.build_table(SMALL_SET, str(tmp_path))


def test_shipped_fonts_draw_each_listed_glyph():
    """Each listed code point is in its shipped font, at the glyph that the
    name spells as a ligature."""
    import import_fonts  # needs fontTools, which the generator itself does without

    shipped = {family: file_name for _, family, file_name, _ in
               [*import_fonts.MATERIAL_STYLES, import_fonts.CUPERTINO]}
    for icon_set in generate.ICON_SETS:
        for font in icon_set.fonts:
            ttf = import_fonts.TTFont(os.path.join(import_fonts.FONTS_DIR, shipped[font.family]))
            assert ttf["name"].getBestFamilyName() == font.family
            cmap = ttf.getBestCmap()
            ligatures = import_fonts.ligature_glyphs(ttf)
            listing = generate.read_listing(os.path.join(generate.DATA_DIR, font.listing))
            assert listing.keys() == ligatures.keys(), font.family
            wrong = [name for name, cp in listing.items() if cmap.get(cp) != ligatures[name]]
            assert not wrong, f"{font.family}: {wrong[:10]}"
