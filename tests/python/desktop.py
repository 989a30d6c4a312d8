"""The built clients and an X display, for the tests that open real windows.

CTest names the build folder in ZUNA_TEST_BUILD, empty in a build whose
window tests are off; run by hand, the tests take the repository's build.
"""

import os
import select
import shutil
import signal
import struct
import subprocess

import pytest
from conftest import ROOT

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def built(name):
    """The path of an executable of the build, or a skip."""
    folder = os.environ.get("ZUNA_TEST_BUILD", os.path.join(ROOT, "build"))
    if not folder:
        pytest.skip("window tests are off in this build")
    path = os.path.join(folder, name)
    if not os.access(path, os.X_OK):
        pytest.skip("%s is not built" % path)
    return path


def png_size(path):
    """(width, height) of a PNG file; fails on anything else."""
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == PNG_SIGNATURE and head[12:16] == b"IHDR", "%s is not a PNG" % path
    return struct.unpack(">II", head[16:24])


def _working(display):
    return subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


@pytest.fixture(scope="session")
def display():
    """An X display to open windows on: the current one, else a private Xvfb."""
    current = os.environ.get("DISPLAY")
    if current and shutil.which("xdpyinfo") and _working(current):
        yield current
        return
    if not shutil.which("Xvfb"):
        pytest.skip("no X display and no Xvfb")
    # Xvfb picks a free display number and writes it to the descriptor.
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        number = b""
        while not number.endswith(b"\n"):
            if not select.select([read], [], [], 30)[0]:
                pytest.fail("Xvfb did not start")
            chunk = os.read(read, 16)
            if not chunk:
                pytest.fail("Xvfb ended at start")
            number += chunk
        yield ":" + number.decode().strip()
    finally:
        os.close(read)
        server.terminate()
        server.wait(10)


def framework_environment(**extra):
    """This environment, with the framework importable and `extra` on top."""
    return dict(os.environ, PYTHONPATH=os.path.join(ROOT, "python"), **extra)


def start(args, env):
    """A process in a session of its own, so that what it starts ends with it."""
    return subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, errors="replace", start_new_session=True)


def finish(process, timeout=120):
    """(exit code, stdout, stderr) of a process that must end by itself."""
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        pytest.fail("still running after %d s\nstdout:\n%s\nstderr:\n%s" % (timeout, out, err))
    return process.returncode, out, err
