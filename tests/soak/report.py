"""The figures of a run, and what to look at when it failed."""


def _mb(value):
    return "-" if value is None else "%.0f MB" % value


def print_figures(peer, title, brief=False):
    ledger = peer.ledger
    verdict = "FAIL" if peer.failure else "PASS"
    ran = peer.traffic_seconds()
    print("== %s: %s (%.1f s of traffic)" % (title, verdict, ran))
    if not brief:
        kinds = ", ".join("%s %d" % kv for kv in sorted(peer.kinds.items(), key=lambda kv: -kv[1]))
        print("  messages by kind:   %s" % (kinds or "none"))
        print("  packets sent:       %d (%.1f MB)" % (peer.packets, peer.bytes / 1e6))
    print("  probes:             %d sent, %d answered (slowest %.2f s)"
          % (ledger.sent["probe"], ledger.replied["probe"], ledger.slowest_probe))
    if ledger.slow_probes and not brief:
        slowest = sorted(ledger.slow_probes, key=lambda p: -p[1])[:5]
        print("    over a second:    %d; slowest sent at %s" % (len(ledger.slow_probes), ", ".join(
            "%.0f s (%.1f s)" % p for p in sorted(slowest))))
    if peer.own_lags and not brief:
        print("  the peer's own work: %d holds over 0.25 s, %.1f s in all, longest %.1f s (not counted against the client)"
              % (len(peer.own_lags), sum(peer.own_lags), max(peer.own_lags)))
    print("  method calls:       %d sent, %d answered (%d with an error)"
          % (ledger.sent["call"], ledger.replied["call"], ledger.errors))
    for text, count in ledger.error_texts.most_common(5 if not brief else 0):
        print("    %4d x %s" % (count, text))
    extra = []
    if ledger.duplicates:
        extra.append("%d answered twice" % len(ledger.duplicates))
    if ledger.strays:
        extra.append("%d with a call id the peer did not send (one not UTF-8, read back with U+FFFD)"
                     % len(ledger.strays))
    if ledger.lost:
        extra.append("%d lost with a dropped connection" % ledger.lost)
    if extra:
        print("  replies:            " + ", ".join(extra))
    if ledger.unchecked or ledger.answered_unchecked:
        answered = sum(ledger.answered_unchecked.values())
        print("  malformed calls:    %d sent, %d answered (no reply needed)"
              % (answered + len(ledger.unchecked), answered))
        for what, count in sorted(ledger.answered_unchecked.items()):
            print("    answered %d x: %s" % (count, what))
    print("  client memory:      start %s, peak %s, final %s%s"
          % (_mb(peer.rss["start"]), _mb(peer.rss["peak"] or None), _mb(peer.rss["final"]),
             ", limit %d MB" % peer.options.rss_limit_mb if peer.options.rss_limit_mb else ""))
    if len(peer.rss_by_minute) > 2:
        print("  memory by minute:   %s MB" % ", ".join("%.0f" % r for r in peer.rss_by_minute))
    received = ", ".join("%s %d" % kv for kv in sorted(peer.received.items()))
    print("  from the client:    %s; connections %d" % (received or "nothing", peer.connections))
    if peer.last_connection_error:
        print("  last connection error: %s" % peer.last_connection_error)
    if peer.undecodable:
        print("  undecodable packets from the client: %d" % peer.undecodable)
    if peer.failure:
        print("  failure:            %s" % peer.failure)


def print_failure(peer, base, rerun=None, last=15):
    print("  last messages before it (seconds since the client started, kind, bytes):")
    for t, kind, packet in peer.recorder.last(last):
        print("    %8.3f  %-18s %d" % (t, kind, len(packet)))
    print("  client log: %s.client.log" % base)
    if peer.stacks:
        with open(base + ".stacks.txt", "w") as f:
            f.write(peer.stacks)
        print("  the client's threads when it failed: %s.stacks.txt" % base)
        main = _main_thread(peer.stacks)
        if main:
            print("  its main thread was in:")
            for line in main[:12]:
                print("    " + (line if len(line) <= 160 else line[:160] + " ..."))
    if rerun:
        print("  replay file: %s.replay.jsonl (the last %d packets)" % (base, len(peer.recorder.entries)))
        print("  again: %s" % rerun)
    tail = peer.client_log.strip()
    if tail:
        print("  end of the client's log:")
        for line in tail.splitlines()[-40:]:
            print("    | " + (line if len(line) <= 200 else line[:200] + " ..."))


def _main_thread(stacks):
    """The frames of gdb's "Thread 1", the client's event loop."""
    lines = stacks.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("Thread 1 "):
            frames = []
            for frame in lines[i + 1:]:
                if not frame.startswith("#"):
                    break
                frames.append(frame)
            return frames
    return []
