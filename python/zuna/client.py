"""The desktop client on a served page: finding it, opening it, and saying
why when it ends before it connected."""

import asyncio
import collections
import os
import shutil
import signal
import sys

# The developer client first: any number of them open at once, whereas a
# kovira that finds another kovira running hands over to it and leaves.
CLIENT_NAMES = ("zuna", "kovira")

TAIL_LINES = 12         # of the client's stderr, told when it ends early
_LONGEST_LINE = 4096    # bytes of one line kept for that
_STOP_GRACE = 10        # seconds between asking the client to end and killing it


class ClientError(Exception):
    """The client could not be found or started, or ended before connecting."""


def _repository_build():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, os.pardir, os.pardir, "build"))


def find_client(environ=None, build_dir=None):
    """The client executable: $ZUNA_CLIENT, else the first of `zuna` and
    `kovira` found, each in the repository's build and then on the PATH."""
    environ = os.environ if environ is None else environ
    given = environ.get("ZUNA_CLIENT")
    if given:
        return given
    build_dir = _repository_build() if build_dir is None else build_dir
    for name in CLIENT_NAMES:
        built = os.path.join(build_dir, name)
        if os.path.isfile(built) and os.access(built, os.X_OK):
            return built
        found = shutil.which(name, path=environ.get("PATH", os.defpath))
        if found:
            return found
    raise ClientError("cannot find the client: build it (cmake --build build --target zuna) "
                      "or set ZUNA_CLIENT")


def _pass_on(chunk):
    """Our stderr gets the client's as it comes; a broken one is no reason to stop."""
    try:
        sys.stderr.flush()
        buffer = getattr(sys.stderr, "buffer", None)
        if buffer is not None:
            buffer.write(chunk)
        else:
            sys.stderr.write(chunk.decode("utf-8", "replace"))
        sys.stderr.flush()
    except (OSError, ValueError):
        pass


def _exit_text(code):
    if code < 0:
        try:
            return "code %d (%s)" % (code, signal.Signals(-code).name)
        except ValueError:
            pass
    return "code %d" % code


class Client:
    """The client's process, opened on a page address. Its stderr passes
    through to ours, and the last lines are kept for `early_exit`."""

    def __init__(self, executable, process):
        self.executable = executable
        self.process = process
        self._tail = collections.deque(maxlen=TAIL_LINES)
        self._relay = asyncio.ensure_future(self._relay_stderr(process.stderr))

    @classmethod
    async def start(cls, address, *args, environ=None):
        executable = find_client(environ)
        try:
            process = await asyncio.create_subprocess_exec(
                executable, address, *args, stderr=asyncio.subprocess.PIPE)
        except OSError as e:
            raise ClientError("cannot start the client %s: %s" % (executable, e.strerror or e)) from None
        return cls(executable, process)

    @property
    def returncode(self):
        return self.process.returncode

    async def wait(self):
        return await self.process.wait()

    async def _relay_stderr(self, stream):
        pending = b""
        while True:
            chunk = await stream.read(65536)
            if not chunk:
                break
            _pass_on(chunk)
            lines = (pending + chunk).split(b"\n")
            pending = lines.pop()[-_LONGEST_LINE:]
            self._tail.extend(line[-_LONGEST_LINE:] for line in lines if line.strip())
        if pending:
            _pass_on(b"\n")     # what we write next starts a line of its own
            if pending.strip():
                self._tail.append(pending)

    async def early_exit(self):
        """What to tell about a client that ended before it connected: its
        exit code and the last lines of its stderr."""
        try:
            # Once the process has ended its stderr ends too, unless a child
            # of its own still holds it.
            await asyncio.wait_for(asyncio.shield(self._relay), 2)
        except asyncio.TimeoutError:
            pass
        text = "the client %s exited with %s before connecting" % (
            self.executable, _exit_text(self.returncode))
        if not self._tail:
            text += ", and wrote nothing on stderr"
            if self.returncode == 0 and os.path.basename(self.executable) == "kovira":
                text += (" (kovira leaves at once when another kovira runs; "
                         "the developer client zuna does not)")
            return text
        lines = (line.decode("utf-8", "replace").rstrip() for line in self._tail)
        return text + ":\n" + "\n".join("    " + line for line in lines)

    async def stop(self):
        """Ends the client if it still runs."""
        if self.process.returncode is None:
            try:
                self.process.terminate()
            except ProcessLookupError:
                pass    # it has just ended
            try:
                await asyncio.wait_for(self.process.wait(), _STOP_GRACE)
            except asyncio.TimeoutError:
                self.process.kill()
                await self.process.wait()
        try:
            await asyncio.wait_for(self._relay, 1)
        except asyncio.TimeoutError:
            pass    # cancelled: a child of the client holds its stderr
