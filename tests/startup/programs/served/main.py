# Serves a page once the test lets it: until then the client's first packets
# find no handler on the bridge and must be retried.
import os
import time

import zuna


def main(page):
    page.add(zuna.Text("served over the bridge", key="greeting"))


if __name__ == "__main__":
    while not os.path.exists("serve"):     # in the data directory, the current one
        time.sleep(0.01)
    zuna.run(main)
