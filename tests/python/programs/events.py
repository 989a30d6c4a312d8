"""How a test program tells its test what happened: JSON lines appended to
the file named in ZUNA_TEST_EVENTS."""

import json
import os


def write(entry):
    # One write per line, so that a reader never sees half of one.
    with open(os.environ["ZUNA_TEST_EVENTS"], "a") as f:
        f.write(json.dumps(entry) + "\n")
