"""The real client as a subprocess, in a home of its own.

Each run gets fresh HOME and XDG directories: the single-instance rule looks
for a running kovira in XDG_RUNTIME_DIR, so a client started here never hands
over to another one on the machine, and runs can go on in parallel.
"""

import asyncio
import os
import shutil
import signal

# Passed through from the soak's own environment; everything else about the
# client's surroundings is private to the run.
_PASSED = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "PATH", "LANG", "LC_ALL",
           "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "ASAN_SYMBOLIZER_PATH",
           "QT_QPA_PLATFORM", "QT_LOGGING_RULES", "QT_QUICK_BACKEND", "LIBGL_ALWAYS_SOFTWARE",
           "DBUS_SESSION_BUS_ADDRESS")


def client_environment(home):
    env = {k: os.environ[k] for k in _PASSED if k in os.environ}
    dirs = {"HOME": "home", "XDG_RUNTIME_DIR": "run", "XDG_DATA_HOME": "data",
            "XDG_CACHE_HOME": "cache", "XDG_CONFIG_HOME": "config", "XDG_STATE_HOME": "state",
            "TMPDIR": "tmp"}
    # An abort (an uncaught exception ends in one) gets the sanitizer's stack
    # trace in the log, like any other fault.
    asan = env.get("ASAN_OPTIONS", "")
    if "handle_abort" not in asan:
        env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "handle_abort=1"
    for name, sub in dirs.items():
        path = os.path.join(home, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    return env


class ClientProcess:
    def __init__(self, executable, url, home, debug=False):
        self.executable = executable
        self.url = url
        self.home = home
        self.debug = debug
        self.log_path = os.path.join(home, "client.log")
        self.process = None

    async def start(self):
        args = [self.executable, self.url] + (["--debug"] if self.debug else [])
        with open(self.log_path, "wb") as log:
            self.process = await asyncio.create_subprocess_exec(
                *args, env=client_environment(self.home), stdin=asyncio.subprocess.DEVNULL,
                stdout=log, stderr=asyncio.subprocess.STDOUT, start_new_session=True)

    @property
    def pid(self):
        return self.process.pid

    @property
    def returncode(self):
        return self.process.returncode if self.process else None

    def rss_mb(self):
        """Resident memory now, from /proc; None once the process is gone."""
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024
        except (FileNotFoundError, ProcessLookupError, ValueError):
            pass
        return None

    async def wait(self):
        return await self.process.wait()

    async def stop(self, grace=5.0):
        """Ends the client (its own process group: it may have helpers)."""
        if self.process is None or self.process.returncode is not None:
            return
        for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                return
            try:
                await asyncio.wait_for(self.process.wait(), wait)
                return
            except asyncio.TimeoutError:
                pass

    async def stacks(self, seconds=90):
        """Every thread's stack, from gdb, while the client is still there
        (a frozen client tells most by what it is stuck in); None without gdb."""
        gdb = shutil.which("gdb")
        if gdb is None or self.returncode is not None:
            return None
        process = await asyncio.create_subprocess_exec(
            gdb, "-p", str(self.pid), "-batch", "-nx", "-ex", "set pagination off",
            "-ex", "thread apply all bt 40", stdin=asyncio.subprocess.DEVNULL,
            stdout=asyncio.subprocess.PIPE, stderr=asyncio.subprocess.STDOUT)
        try:
            out, _ = await asyncio.wait_for(process.communicate(), seconds)
        except asyncio.TimeoutError:
            process.kill()
            await process.wait()
            return None
        return out.decode("utf-8", "replace")

    def log_tail(self, lines=60):
        try:
            with open(self.log_path, "rb") as f:
                f.seek(0, os.SEEK_END)
                f.seek(max(0, f.tell() - 200_000))
                text = f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""
        return "\n".join(text.splitlines()[-lines:])
