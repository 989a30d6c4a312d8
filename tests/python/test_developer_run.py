"""Developer runs against the built clients, in real windows: a program file
ending in zuna.run(main) opens the client however it is started, and the
developer client opens beside a running kovira and beside other programs."""

import sys
import textwrap
import time

import pytest
from desktop import built, display, finish, framework_environment, png_size, start  # noqa: F401

# Run on its own, the program cannot be told to stop: it saves its screen and
# closes its window itself when the test names a file in ZUNA_TEST_SHOT.
PROGRAM = textwrap.dedent("""
    import os
    import zuna

    async def main(page):
        page.add(zuna.Text("developer run"))
        shot = os.environ.get("ZUNA_TEST_SHOT")
        if shot:
            page.enable_screenshots = True
            page.update()
            with open(shot, "wb") as f:
                f.write(await page.take_screenshot(delay=200))
            await page.window.destroy()

    zuna.run(main)
""")


@pytest.fixture
def program(tmp_path):
    path = tmp_path / "app.py"
    path.write_text(PROGRAM)
    return str(path)


def assert_saved(png, result):
    code, out, err = result
    assert code == 0, "exit code %s\nstdout:\n%s\nstderr:\n%s" % (code, out, err)
    assert out.startswith("ready tcp://127.0.0.1:"), out
    width, height = png_size(png)
    assert width > 0 and height > 0


@pytest.mark.parametrize("how", ["script", "command line"])
def test_a_program_ending_in_run_opens_the_client(how, program, tmp_path, display):
    png = str(tmp_path / "screen.png")
    env = framework_environment(DISPLAY=display, ZUNA_CLIENT=built("zuna"))
    if how == "script":
        args = [sys.executable, program]
        env["ZUNA_TEST_SHOT"] = png
    else:
        args = [sys.executable, "-m", "zuna", "run", program, "--screenshot", png]
    assert_saved(png, finish(start(args, env)))


@pytest.fixture
def running_kovira(tmp_path, display):
    """A kovira holding the instance lock in a home of its own, and the
    environment that shares its home."""
    run = tmp_path / "run"
    run.mkdir(mode=0o700)
    (tmp_path / "home").mkdir()
    env = framework_environment(DISPLAY=display, XDG_RUNTIME_DIR=str(run),
                                HOME=str(tmp_path / "home"))
    # On a page nobody serves: its window opens all the same.
    kovira = start([built("kovira"), "tcp://127.0.0.1:9"], env)
    socket = run / "Kovira.Desktop.Product.v1.socket"
    try:
        deadline = time.monotonic() + 60
        while not socket.exists() and kovira.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        assert socket.exists(), "kovira did not start"
        yield env
        assert kovira.poll() is None, "kovira ran throughout"
    finally:
        kovira.terminate()
        finish(kovira, 30)


def test_developer_clients_open_beside_kovira_and_each_other(running_kovira, program, tmp_path):
    env = dict(running_kovira, ZUNA_CLIENT=built("zuna"))
    pngs = [str(tmp_path / ("screen%d.png" % i)) for i in range(2)]
    runs = [start([sys.executable, "-m", "zuna", "run", program, "--screenshot", png], env)
            for png in pngs]
    for png, run in zip(pngs, runs):
        assert_saved(png, finish(run))


def test_kovira_as_the_client_beside_another_says_it_left(running_kovira, program):
    env = dict(running_kovira, ZUNA_CLIENT=built("kovira"))
    code, out, err = finish(start([sys.executable, "-m", "zuna", "run", program], env))
    assert code != 0
    assert "exited with code 0 before connecting" in err, err
    assert "another kovira runs" in err, err
