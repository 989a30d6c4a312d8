#!/usr/bin/python3
"""Soaks the real client in a randomised, often hostile, program's traffic.

    soak.py --client build-fuzz/kovira --seconds 60 --seed 1 [--seeds 1,2,3]
            [--rss-limit-mb 4000] [--out DIR]
    soak.py --client build-fuzz/kovira --reproducers [NAME-PART ...]
    soak.py --client build-fuzz/kovira --replay DIR/soak-1.replay.jsonl

Plays the program's side over TCP: answers the client's registration with a
page, then sends a weighted mix of valid and broken patches, wrong-typed
properties, malformed packets and method calls (messages.KIND_TABLE),
deterministically per seed. It fails when the client exits, stops answering
its liveness probes, leaves a method call unanswered or outgrows the memory
limit; the replay file and the client's log of a failed run are left in
--out. --reproducers runs the known faults of reproducers.CASES; --replay
sends a replay file's packets again. Exit status 0 only when nothing failed.
"""

import argparse
import asyncio
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "python"))

import replay  # noqa: E402
import reproducers  # noqa: E402
from drivers import random_driver, script_driver, replay_steps  # noqa: E402
from messages import Generator  # noqa: E402
from peer import Options, Peer  # noqa: E402
from report import print_failure, print_figures  # noqa: E402


def parse(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--client", required=True, help="the kovira executable")
    p.add_argument("--seconds", type=float, default=60, help="length of each seed's run")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--seeds", help="comma-separated seeds, run one after another")
    p.add_argument("--rss-limit-mb", type=int, default=0, help="fail above this resident memory")
    p.add_argument("--probe-timeout", type=float, default=Options.probe_timeout)
    p.add_argument("--max-controls", type=int, default=400, help="size the tree keeps to")
    p.add_argument("--kinds", help="comma-separated message kinds to send, of messages.KIND_TABLE "
                                   "(default all: to soak the rest while a known fault is mended)")
    p.add_argument("--keep", type=int, default=5000, help="packets kept for the replay file")
    p.add_argument("--out", default=".", help="where a failed run leaves its replay file and log")
    p.add_argument("--client-debug", action="store_true", help="the client writes its debug log")
    p.add_argument("--stall-stacks", type=float, default=0, metavar="SECONDS",
                   help="take the client's stacks (gdb) whenever a probe waits this long; they go "
                        "to <out>/stalls.txt")
    p.add_argument("--no-stacks", action="store_true",
                   help="on a failure, do not take the running client's stacks with gdb")
    mode = p.add_mutually_exclusive_group()
    mode.add_argument("--reproducers", nargs="*", metavar="NAME-PART",
                      help="run the known faults (those whose names contain a part given)")
    mode.add_argument("--replay", metavar="FILE", help="send a replay file's packets again")
    p.add_argument("--replay-speed", type=float, default=1.0,
                   help="gaps of the replay are multiplied by this (0: as fast as possible)")
    p.add_argument("--replay-until", type=float, metavar="SECONDS",
                   help="send only the packets of the first SECONDS of the replay (to narrow a fault down)")
    return p.parse_args(argv)


def options(args):
    o = Options()
    o.rss_limit_mb = args.rss_limit_mb
    o.probe_timeout = args.probe_timeout
    o.client_debug = args.client_debug
    o.stacks = not args.no_stacks
    o.stall_stacks = args.stall_stacks
    o.stall_stacks_path = os.path.join(args.out, "stalls.txt")
    return o


def keeping_log(peer, path):
    def keep():
        try:
            shutil.copyfile(peer.client_log_path, path)
        except OSError:
            pass
    peer.keep_log = keep


async def soak(args, seed):
    gen = Generator(seed, max_controls=args.max_controls, kinds=args.kinds and args.kinds.split(","))
    peer = Peer(args.client, options(args), name="seed %d" % seed, keep=args.keep)
    base = os.path.join(args.out, "soak-%d" % seed)
    keeping_log(peer, base + ".client.log")
    await peer.run(gen.registration, random_driver(gen, args.seconds))
    print_figures(peer, "soak, seed %d" % seed)
    if peer.failure:
        peer.recorder.write(base + ".replay.jsonl", {"seed": seed, "seconds": args.seconds,
                                                     "failure": peer.failure})
        print_failure(peer, base, rerun="%s --client %s --seed %d --seconds %g%s"
                      % (sys.argv[0], args.client, seed, args.seconds,
                         " --kinds " + args.kinds if args.kinds else ""))
        return False
    if not args.client_debug:   # a debug log is what was asked for
        os.unlink(base + ".client.log")
    return True


async def run_case(args, case, number):
    peer = Peer(args.client, options(args), name=case[0])
    base = os.path.join(args.out, "reproducer-%d" % number)
    keeping_log(peer, base + ".client.log")
    await peer.run(lambda: reproducers.registration(case), script_driver(reproducers.steps(case)))
    print_figures(peer, "reproducer %d: %s" % (number, case[0]), brief=True)
    if peer.failure:
        print_failure(peer, base)
        return False
    os.unlink(base + ".client.log")
    return True


async def run_replay(args):
    header, entries = replay.read(args.replay)
    if args.replay_until is not None:
        entries = [e for e in entries if e[0] <= args.replay_until]
    registrations, steps = replay_steps(entries, args.replay_speed)
    peer = Peer(args.client, options(args), name="replay")
    base = os.path.splitext(args.replay)[0] + ".again"
    keeping_log(peer, base + ".client.log")
    await peer.run(registrations, script_driver(steps))
    print_figures(peer, "replay of %s (seed %s; it failed with: %s)"
                  % (args.replay, header.get("seed"), header.get("failure")))
    if peer.failure:
        print_failure(peer, base)
        return False
    return True


async def main(argv):
    args = parse(argv)
    os.makedirs(args.out, exist_ok=True)
    if args.replay:
        return await run_replay(args)
    if args.reproducers is not None:
        chosen = [(i + 1, c) for i, c in enumerate(reproducers.CASES)
                  if not args.reproducers or any(part in c[0] for part in args.reproducers)]
        results = [await run_case(args, case, number) for number, case in chosen]
        print("reproducers: %d of %d passed" % (sum(results), len(results)))
        return all(results)
    seeds = [int(s) for s in args.seeds.split(",")] if args.seeds else [args.seed]
    results = {}
    for seed in seeds:
        results[seed] = await soak(args, seed)
    if len(seeds) > 1:
        print("soak: seeds passed %s, failed %s"
              % ([s for s, ok in results.items() if ok], [s for s, ok in results.items() if not ok]))
    return all(results.values())


if __name__ == "__main__":
    sys.exit(0 if asyncio.run(main(sys.argv[1:])) else 1)
