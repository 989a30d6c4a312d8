# The launch script: runs the application's Python program inside the host.
# Its output goes to the console log (and the host's own streams); its exit
# code goes to the host over the exit bridge port: 100 when an exception
# ended it, which the host shows on its boot screen, any other code ends the
# host process. Placeholders in braces are replaced by JSON literals.
import importlib.util
import os
import sys
import traceback
import types

os.environ["CRYPTOGRAPHY_OPENSSL_NO_LEGACY"] = "1"
os.environ["OPENBLAS_NUM_THREADS"] = "1"


def _native_library(name):
    """Where a shared library of the program's own lies, or None."""
    if not name:
        return None
    if os.path.exists(name):
        return name
    if sys.platform == "ios":
        frameworks = os.path.join(os.path.dirname(sys.executable), "Frameworks")
        for candidate in ("%s.framework/%s" % (name, name), "lib%s.framework/lib%s" % (name, name)):
            path = os.path.join(frameworks, candidate)
            if os.path.exists(path):
                return path
    android = os.environ.get("ANDROID_NATIVE_LIBRARY_DIR")
    if android:
        for candidate in ("lib%s.so" % name, "%s.so" % name, name):
            path = os.path.join(android, candidate)
            if os.path.exists(path):
                return path
    return None


def _install_library_lookup():
    import ctypes
    import ctypes.util

    find_library = ctypes.util.find_library
    cdll_init = ctypes.CDLL.__init__

    def lookup(name):
        return _native_library(name) or find_library(name) or name

    def init(self, name, *args, **kwargs):
        if isinstance(name, str):
            name = _native_library(name) or name
        cdll_init(self, name, *args, **kwargs)

    ctypes.util.find_library = lookup
    ctypes.CDLL.__init__ = init


_install_library_lookup()

_log = open({outLogFilename}, "w+", buffering=1, encoding="utf-8", errors="backslashreplace")
_native_stdout = sys.stdout
_native_stderr = sys.stderr


class _TeeWriter:
    """Writes the program's output to the console log, and whole lines to the
    host's own stream, where a failure must not disturb the program."""

    def __init__(self, native, log):
        self._native = native
        self._log = log
        self._pending = ""

    def write(self, text):
        if not text:
            return 0
        self._pending += text
        lines = self._pending.split("\n")
        self._pending = lines.pop()
        for line in lines:
            if line:
                self._to_native(line + "\n")
        if self._log.closed:
            return len(text)    # after the exit: the host is ending the process
        return self._log.write(text)

    def _to_native(self, text):
        try:
            if self._native is not None:
                self._native.write(text)
        except Exception:
            pass

    def flush(self):
        if self._pending:
            self._to_native(self._pending)
            self._pending = ""
        try:
            if self._native is not None:
                self._native.flush()
        except Exception:
            pass
        if not self._log.closed:
            self._log.flush()

    def isatty(self):
        return False

    def fileno(self):
        return self._log.fileno()

    def writable(self):
        return True

    @property
    def encoding(self):
        return self._log.encoding

    @property
    def errors(self):
        return self._log.errors


sys.stdout = _TeeWriter(_native_stdout, _log)
sys.stderr = _TeeWriter(_native_stderr, _log)

import pyhost  # noqa: E402  (built into the host)

_exit_port = [int(os.environ["ZUNA_BRIDGE_EXIT_PORT"])]
_exit_sent = []


def _exit_code(code):
    if code is None:
        return 0
    if isinstance(code, int):
        return code
    print(code, file=sys.stderr)    # sys.exit("message") prints it and means 1
    return 1


def _send_exit(code):
    """Tells the host the exit code, once, and closes the log."""
    if _exit_sent:
        return
    _exit_sent.append(code)
    try:
        sys.stdout.flush()
        sys.stderr.flush()
        pyhost.send(_exit_port[0], str(code).encode("utf-8"))
    finally:
        _log.close()


def zuna_exit(code=0):
    code = _exit_code(code)
    _send_exit(code)
    # Unwinds the program as sys.exit does while the host ends the process.
    raise SystemExit(code)


sys.exit = zuna_exit

if hasattr(pyhost, "add_session_restart_handler"):
    def _on_session_restart(ports):
        if "exit" in ports:
            _exit_port[0] = ports["exit"]

    pyhost.add_session_restart_handler(_on_session_restart)


def _run_module_as_main(name):
    spec = importlib.util.find_spec(name)
    if spec is None:
        raise ImportError("module %r not found" % name)
    if spec.submodule_search_locations is not None:
        package = name
        spec = importlib.util.find_spec(name + ".__main__")
        if spec is None:
            raise ImportError("%r is a package and cannot be directly executed: " % package
                              + "no %r module" % (package + ".__main__"))
    loader = spec.loader
    if loader is None or not hasattr(loader, "get_code"):
        raise ImportError("module %r cannot be executed" % name)
    code = loader.get_code(spec.name)
    if code is None:
        raise ImportError("module %r has no executable Python code" % name)
    main = types.ModuleType("__main__")
    main.__spec__ = spec
    main.__file__ = spec.origin
    main.__cached__ = spec.cached
    main.__loader__ = loader
    main.__package__ = spec.parent
    main.__builtins__ = __builtins__
    sys.modules["__main__"] = main
    sys.modules["__mp_main__"] = main
    os.environ.pop("PYTHONINSPECT", None)
    exec(code, main.__dict__)


_code = 0
try:
    import certifi

    os.environ["REQUESTS_CA_BUNDLE"] = certifi.where()
    os.environ["SSL_CERT_FILE"] = certifi.where()
    if os.environ.get("ZUNA_PLATFORM") == "android":
        import ssl

        def _https_context(*args, **kwargs):
            return ssl.create_default_context(cafile=certifi.where())

        ssl._create_default_https_context = _https_context
    sys.argv = {argv}
    if {host_executable}:
        sys.executable = sys._base_executable = {host_executable}
    _run_module_as_main({module_name})
except SystemExit as e:
    _code = _exit_sent[0] if _exit_sent else _exit_code(e.code)
except BaseException:
    traceback.print_exc()
    _code = 100
_send_exit(_code)
