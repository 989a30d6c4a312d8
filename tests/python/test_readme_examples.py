"""The README's program examples run in the real developer client and build
without an error element: an example that names a control the client cannot
build, or a property it refuses, fails here."""

import os
import re
import sys

import pytest
from conftest import ROOT
from desktop import built, display, finish, framework_environment, png_size, start  # noqa: F401


def examples():
    """The README's Python blocks that are whole programs."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        blocks = re.findall(r"```python\n(.*?)```", f.read(), re.S)
    return [b for b in blocks if "zuna.run(main)" in b]


def test_the_readme_has_a_runnable_example():
    assert examples()


@pytest.mark.parametrize("source", examples())
def test_a_readme_example_renders_without_error_elements(source, tmp_path, display):
    program = tmp_path / "example.py"
    program.write_text(source)
    png = str(tmp_path / "example.png")
    env = framework_environment(DISPLAY=display, ZUNA_CLIENT=built("zuna"))
    code, out, err = finish(start([sys.executable, "-m", "zuna", "run", str(program), "--debug",
                                   "--screenshot", png], env))
    assert code == 0, "exit code %s\nstdout:\n%s\nstderr:\n%s" % (code, out, err)
    assert png_size(png)[0] > 0
    # The client's debug log names every element it builds.
    assert " build: " in err
    assert "ErrorControl build" not in err, err
