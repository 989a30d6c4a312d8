"""Finding and opening the desktop client on a served program."""

import asyncio
import os
import shutil


def find_client(environ=None):
    """The client executable: $ZUNA_CLIENT, the repository's build, or
    `kovira` on the PATH."""
    environ = os.environ if environ is None else environ
    given = environ.get("ZUNA_CLIENT")
    if given:
        return given
    here = os.path.dirname(os.path.abspath(__file__))
    built = os.path.join(here, os.pardir, os.pardir, "build", "kovira")
    if os.access(built, os.X_OK):
        return os.path.normpath(built)
    found = shutil.which("kovira")
    if found:
        return found
    raise SystemExit("cannot find the client: build it (scripts/run) or set ZUNA_CLIENT")


async def open_client(address, *args, environ=None):
    """Starts the client on the page address; returns its process."""
    return await asyncio.create_subprocess_exec(find_client(environ), address, *args)
