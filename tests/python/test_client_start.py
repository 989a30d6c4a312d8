"""Which client a developer run opens, and what it says when that client
ends before it connected."""

import os
import stat
import sys
import textwrap

import pytest
from desktop import finish, framework_environment, start

from zuna.client import TAIL_LINES, ClientError, find_client


def executable(path, text="#!/bin/sh\n"):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(path)


@pytest.mark.parametrize("build, on_path, override, expected", [
    (["zuna", "kovira"], [], None, "build/zuna"),
    # Wherever it is, the developer client comes before kovira, which hands
    # over to a running kovira instead of opening.
    (["kovira"], ["zuna"], None, "bin/zuna"),
    (["kovira"], ["kovira"], None, "build/kovira"),
    ([], ["kovira"], None, "bin/kovira"),
    (["zuna"], [], "elsewhere/client", "elsewhere/client"),
])
def test_the_developer_client_is_preferred(tmp_path, build, on_path, override, expected):
    for name in build:
        executable(tmp_path / "build" / name)
    for name in on_path:
        executable(tmp_path / "bin" / name)
    (tmp_path / "build" / "not-a-client").mkdir(parents=True)
    environ = {"PATH": str(tmp_path / "bin")}
    if override:
        environ["ZUNA_CLIENT"] = str(tmp_path / override)
    found = find_client(environ, build_dir=str(tmp_path / "build"))
    assert found == str(tmp_path / expected)


def test_no_client_says_how_to_get_one(tmp_path):
    with pytest.raises(ClientError, match="ZUNA_CLIENT"):
        find_client({"PATH": str(tmp_path)}, build_dir=str(tmp_path))


PROGRAM = textwrap.dedent("""
    import zuna

    def main(page):
        page.add(zuna.Text("never shown"))

    zuna.run(main)
""")

MANY_LINES = "for i in $(seq 1 40); do echo \"line $i\" >&2; done\n"


@pytest.mark.parametrize("client, said, unsaid", [
    # Only the last lines, the last one whole.
    (MANY_LINES + "exit 1\n",
     ["exited with code 1 before connecting:", "line 40", "line %d" % (41 - TAIL_LINES)],
     ["line %d\n" % (40 - TAIL_LINES)]),
    ("exit 0\n", ["exited with code 0 before connecting, and wrote nothing on stderr"], []),
    ("echo 'cannot open display' >&2\nkill -ABRT $$\n",
     ["exited with code -6 (SIGABRT) before connecting:", "cannot open display"], []),
    # A very long line without an end, and bytes that are not UTF-8.
    ("printf 'x%.0s' $(seq 1 20000) >&2\nprintf '\\377tail' >&2\nexit 3\n",
     ["exited with code 3 before connecting:", "\ufffdtail"], ["x" * 5000]),
    (None, ["cannot start the client"], []),
])
@pytest.mark.parametrize("how", ["script", "command line"])
def test_a_client_that_ends_before_connecting_is_told(tmp_path, how, client, said, unsaid):
    program = tmp_path / "app.py"
    program.write_text(PROGRAM)
    client_path = tmp_path / "client"
    if client is not None:
        executable(client_path, "#!/bin/sh\n" + client)
    args = [sys.executable, str(program)] if how == "script" else \
        [sys.executable, "-m", "zuna", "run", str(program)]
    code, out, err = finish(start(args, framework_environment(ZUNA_CLIENT=str(client_path))), 60)
    assert code == 1, err
    # The client's own stderr passes through first; the message names it.
    message = err[err.rfind("\n", 0, err.rindex(str(client_path))) + 1:]
    for text in said:
        assert text in message, message
    for text in unsaid:
        assert text not in message, message
    assert "Traceback" not in err, err
