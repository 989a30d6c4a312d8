# Prints what the program was started with as one JSON line, then ends with
# the failure code so that the console log comes back as the boot message.
import json
import os
import sys

names = ["ZUNA_APP_STORAGE_DATA", "ZUNA_APP_STORAGE_CACHE", "ZUNA_APP_STORAGE_TEMP",
         "ZUNA_APP_CONSOLE", "ZUNA_PLATFORM", "ZUNA_BRIDGE_PORT", "ZUNA_BRIDGE_EXIT_PORT",
         "ZUNA_ASSETS_DIR", "SSL_CERT_FILE", "REQUESTS_CA_BUNDLE", "OPENBLAS_NUM_THREADS"]
print("REPORT " + json.dumps({
    "argv": sys.argv,
    "cwd": os.getcwd(),
    "executable": sys.executable,
    "name": __name__,
    "env": {name: os.environ.get(name) for name in names},
}))
sys.exit(100)
