"""The program's side of one session with the real client, and its watchmen.

`Peer` listens on a loopback port, starts the client on it, answers its
registrations and sends what a driver gives it. Alongside it probes the
client's liveness, matches every method call to its reply, samples the
client's resident memory and notices the client's exit. The first failure
ends the run; `Peer.result()` has the figures either way.
"""

import asyncio
import collections
import random
import signal
import tempfile
import time

from client import ClientProcess
from ledger import Ledger
from replay import PROBE, REGISTER, Recorder
from zuna.framing import FrameDecoder, FrameError, frame
from zuna.packets import Action, Message, PacketError, decode_packet, encode_message


class Options:
    probe_timeout = 5.0         # seconds a liveness probe may take
    probe_interval = (0.5, 1.0)
    register_timeout = 90.0     # start-up of a sanitizer build is slow
    reconnect_timeout = 30.0
    rss_limit_mb = 0            # 0: no limit
    grace = 75.0                # at most this long for the last calls' replies (a call
                                # waits up to a minute for its control)
    window_messages = 300       # sent but not yet passed by an answered probe ...
    window_bytes = 8 << 20      # ... before the sending waits for one
    heavy_calls = 2             # screenshots in flight at once
    client_debug = False
    stacks = True               # on a failure with the client still running, its stacks (gdb)
    stall_stacks = 0.0          # > 0: the client's stacks whenever a probe waits this long
    stall_stacks_path = None    # the file they are added to


class Peer:
    WATCH_INTERVAL = 0.1

    def __init__(self, executable, options, name="soak", keep=5000):
        self.executable = executable
        self.options = options
        self.name = name
        self.recorder = Recorder(keep=keep)
        self.ledger = Ledger()
        self.registration = None        # callable -> registration reply body or packet
        self.failure = None
        self.hung = False               # the failure is a call or probe left waiting
        self.failed_at = None
        self.failed = asyncio.Event()
        self.ready = asyncio.Event()    # connected and registered
        self.writer = None
        self.closing = False
        self.last_connection_error = None
        self.connections = 0
        self.kinds = collections.Counter()
        self.packets = 0
        self.bytes = 0
        self.received = collections.Counter()
        self.undecodable = 0
        self.rss = {"start": None, "peak": 0.0, "final": None}
        self.rss_by_minute = []
        self._next_minute = 0.0
        self.stacks = None
        self._stalled = set()
        self.own_lags = []              # seconds the peer's own work held up its loop
        self.started = None
        self.first_sent = None
        self.traffic_end = None
        # Flow control: what went out, and how much of it an answered probe
        # has shown the client to have read.
        self.seq = self.sent_bytes = 0
        self.acked_seq = self.acked_bytes = 0
        self.probe_marks = {}
        self.probe_answered = asyncio.Event()
        self.probes = 0
        self._probe_rng = random.Random()
        self._tasks = []

    # -- failure -------------------------------------------------------------------------

    def fail(self, text, hang=False):
        if self.failure is None:
            self.failure = text
            self.hung = hang
            self.failed_at = time.monotonic()
            self.failed.set()

    async def wait_failure(self, seconds):
        """Sleeps `seconds`, or less when the run fails; True when it failed."""
        return await self._until(self.failed, seconds) or self.failed.is_set()

    def elapsed(self, at=None):
        if self.first_sent is None:
            return 0.0
        return (at or time.monotonic()) - self.first_sent

    def traffic_seconds(self):
        """How long the driver sent for (up to the failure, if there was one)."""
        ends = [t for t in (self.failed_at, self.traffic_end) if t is not None]
        return self.elapsed(min(ends) if ends else None)

    # -- connection ------------------------------------------------------------------------

    async def _serve(self, reader, writer):
        if self.writer is not None:
            # One client, one connection at a time; a second one is a reconnection.
            self._drop_connection()
        self.writer = writer
        self.connections += 1
        decoder = FrameDecoder()
        try:
            while True:
                chunk = await reader.read(1 << 16)
                if not chunk:
                    break
                for packet in decoder.feed(chunk):
                    self._on_packet(packet)
        except (FrameError, ConnectionError, OSError) as e:
            self.received["connection errors"] += 1
            self.last_connection_error = str(e)
        finally:
            if self.writer is writer:
                self._drop_connection()

    def _drop_connection(self):
        self.ready.clear()
        if not self.closing:
            self.ledger.forget_pending()
        self.probe_marks.clear()
        writer, self.writer = self.writer, None
        if writer is not None:
            writer.close()

    def _on_packet(self, packet):
        try:
            item = decode_packet(packet)
        except PacketError as e:
            # The program could not read it either: texts that are not UTF-8
            # sent back, say, where the client took them in.
            self.undecodable += 1
            self.fail("the client sent a packet the program cannot decode (%s): %r"
                      % (e, packet[:120]))
            return
        if not isinstance(item, Message):
            self.received["data frames"] += 1
            return
        self.received[item.action.name] += 1
        if item.action == Action.REGISTER_CLIENT:
            self._register()
        elif item.action == Action.INVOKE_CONTROL_METHOD:
            call_id = self.ledger.reply(item.body)
            mark = self.probe_marks.pop(call_id, None)
            if mark is not None:
                self.acked_seq = max(self.acked_seq, mark[0])
                self.acked_bytes = max(self.acked_bytes, mark[1])
                self.probe_answered.set()

    def _register(self):
        reply = self.registration()
        packet = reply if isinstance(reply, bytes) else encode_message(Action.REGISTER_CLIENT, reply)
        self._write(REGISTER, [packet])
        self.ready.set()

    def _write(self, kind, packets):
        if self.writer is None:
            return False
        for packet in packets:
            self.writer.write(frame(packet))
            self.recorder.add(kind, packet)
            self.packets += 1
            self.bytes += len(packet)
            self.sent_bytes += len(packet)
        self.seq += 1
        return True

    # -- sending ----------------------------------------------------------------------------

    async def _until(self, event, seconds=None):
        """Waits for `event`; False when the run failed (or time ran out) first."""
        waiters = {asyncio.ensure_future(event.wait()), asyncio.ensure_future(self.failed.wait())}
        done, rest = await asyncio.wait(waiters, timeout=seconds, return_when=asyncio.FIRST_COMPLETED)
        for w in rest:
            w.cancel()
        return event.is_set() and not self.failed.is_set()

    async def send(self, kind, packets, calls=(), parts=()):
        """Sends one step; False when the run has failed."""
        if not self.ready.is_set():
            if not await self._until(self.ready, self.options.reconnect_timeout):
                self.fail(self.failure or "the client dropped the connection and did not come back "
                          "within %.0f s" % self.options.reconnect_timeout)
                return False
        if not await self._flow(calls):
            return False
        writer = self.writer
        if not self._write(kind, packets):
            return not self.failed.is_set()
        self.kinds[kind] += 1
        for part in parts:
            self.kinds[part] += 1
        for call_id, allowance, heavy, what in calls:
            if allowance is None:
                self.ledger.unchecked[call_id] = what
            else:
                self.ledger.expect(call_id, allowance, what, heavy=heavy)
        # A client that stops reading fills the socket: the watchmen then end
        # the run, and the drain must not outlast it.
        drain = asyncio.ensure_future(writer.drain())
        failed = asyncio.ensure_future(self.failed.wait())
        await asyncio.wait({drain, failed}, return_when=asyncio.FIRST_COMPLETED)
        failed.cancel()
        if not drain.done():
            drain.cancel()
        elif drain.exception() is not None and not isinstance(drain.exception(), ConnectionError):
            raise drain.exception()
        return not self.failed.is_set()

    async def _flow(self, calls):
        opts = self.options
        if any(call[2] for call in calls):
            while self.ledger.heavy_pending() >= opts.heavy_calls:
                if self.failed.is_set():
                    return False
                await asyncio.sleep(0.05)
        while (self.seq - self.acked_seq > opts.window_messages
               or self.sent_bytes - self.acked_bytes > opts.window_bytes):
            if self.failed.is_set():
                return False
            if not self.ready.is_set():
                # A new connection starts with nothing in flight.
                if not await self._until(self.ready, opts.reconnect_timeout):
                    return False
                self.acked_seq, self.acked_bytes = self.seq, self.sent_bytes
                break
            if not any(mark[0] >= self.seq for mark in self.probe_marks.values()):
                self._probe()
            self.probe_answered.clear()
            await self._until(self.probe_answered, 0.5)
        return True

    def _probe(self):
        if not self.ready.is_set():
            return
        self.probes += 1
        call_id = "probe%d" % self.probes
        # Half the time allowed: a page that shows an error cannot answer
        # and says so when the timeout passes, which is an answer too.
        body = {"control_id": 1, "call_id": call_id, "name": "get_device_info", "args": None,
                "timeout": max(1, int(self.options.probe_timeout / 2))}
        mark = (self.seq, self.sent_bytes)
        if self._write(PROBE, [encode_message(Action.INVOKE_CONTROL_METHOD, body)]):
            self.probe_marks[call_id] = mark
            self.ledger.expect(call_id, self.options.probe_timeout, PROBE, probe=True)

    # -- watchmen ---------------------------------------------------------------------------

    async def _probe_loop(self):
        while True:
            await asyncio.sleep(self._probe_rng.uniform(*self.options.probe_interval))
            self._probe()

    async def _watch_loop(self, client):
        next_rss = 0.0
        while not self.failed.is_set():
            now = time.monotonic()
            if client.returncode is not None:
                self.fail("the client exited with %s" % describe_exit(client.returncode))
                break
            if now >= next_rss:
                next_rss = now + 0.5
                self._sample_rss(client)
            await self._stall_stacks(client, now)
            for call_id, label, waited in self.ledger.overdue(now):
                what = "probe %s" % call_id if label == PROBE else "method call %s (%s)" % (call_id, label)
                self.fail("%s unanswered after %.1f s" % (what, waited), hang=True)
                break
            slept = time.monotonic()
            await asyncio.sleep(self.WATCH_INTERVAL)
            self._own_lag(time.monotonic() - slept)

    def _own_lag(self, slept):
        """A tick that comes late means the peer itself was busy (making and
        encoding large messages) and read no replies meanwhile: that time is
        not the client's, so the calls waiting get it added to their allowance."""
        lag = slept - self.WATCH_INTERVAL
        if lag > 0.25:
            self.own_lags.append(lag)
            self.ledger.extend(lag)

    async def _stall_stacks(self, client, now):
        """What a slow client is busy with: its stacks, once per probe that
        waits longer than the option says (for finding slow frames)."""
        after = self.options.stall_stacks
        if not after or not self.options.stall_stacks_path:
            return
        for call_id, (sent, _, label, probe, _) in list(self.ledger.pending.items()):
            if probe and now - sent > after and call_id not in self._stalled:
                self._stalled.add(call_id)
                stacks = await client.stacks()
                if stacks:
                    with open(self.options.stall_stacks_path, "a") as f:
                        f.write("=== %s waiting %.1f s, %.0f s into the run\n%s\n"
                                % (call_id, now - sent, now - self.ledger.started, stacks))

    def _sample_rss(self, client):
        rss = client.rss_mb()
        if rss is None:
            return
        if self.rss["start"] is None and self.ready.is_set():
            self.rss["start"] = rss
        self.rss["peak"] = max(self.rss["peak"], rss)
        self.rss["final"] = rss
        # One sample a minute shows growth over a long run.
        if self.ready.is_set() and time.monotonic() >= self._next_minute:
            self._next_minute = time.monotonic() + 60
            self.rss_by_minute.append(rss)
        limit = self.options.rss_limit_mb
        if limit and rss > limit:
            self.fail("the client's resident memory is %.0f MB, over the limit of %d MB" % (rss, limit))

    # -- a whole run ------------------------------------------------------------------------

    async def run(self, registration, driver):
        """Starts the client, lets `driver(peer)` send, then waits for the last replies."""
        self.registration = registration
        server = await asyncio.start_server(self._serve, "127.0.0.1", 0)
        port = server.sockets[0].getsockname()[1]
        with tempfile.TemporaryDirectory(prefix="zuna-soak-") as home:
            self.client = client = ClientProcess(self.executable, "tcp://127.0.0.1:%d" % port, home,
                                                 debug=self.options.client_debug)
            await client.start()
            self.started = self.recorder.start = time.monotonic()
            watch = asyncio.ensure_future(self._watch_loop(client))
            probes = asyncio.ensure_future(self._probe_loop())
            try:
                if not await self._until(self.ready, self.options.register_timeout):
                    self.fail(self.failure or "the client did not register within %.0f s"
                              % self.options.register_timeout)
                else:
                    self.first_sent = time.monotonic()
                    await driver(self)
                    self.traffic_end = time.monotonic()
                    # New probes would keep the wait below from ever ending
                    # when each takes its full timeout (a page showing an error).
                    probes.cancel()
                    await self._last_replies()
                self._sample_rss(client)
            finally:
                probes.cancel()
                watch.cancel()
                self.closing = True
                if self.failure and self.hung and self.options.stacks and client.returncode is None:
                    self.stacks = await client.stacks()
                self.client_log = client.log_tail(80)
                self.client_log_path = client.log_path
                self.keep_log()
                await client.stop()
                server.close()
                if self.writer is not None:
                    self.writer.close()
            self.exit_code = client.returncode

    def keep_log(self):
        """Hook for the caller: copy the client's log before its folder goes."""

    async def _last_replies(self):
        deadline = time.monotonic() + self.options.grace
        while self.ledger.pending and not self.failed.is_set() and time.monotonic() < deadline:
            await asyncio.sleep(0.1)
        if self.failed.is_set():
            return
        calls = [(cid, entry[2]) for cid, entry in self.ledger.pending.items()]
        if calls:
            self.fail("%d method call(s) still unanswered after a grace of %.0f s: %s"
                      % (len(calls), self.options.grace, ", ".join("%s (%s)" % c for c in calls[:10])),
                      hang=True)


def describe_exit(code):
    if code < 0:
        try:
            return "signal %s" % signal.Signals(-code).name
        except ValueError:
            return "signal %d" % -code
    return "code %d" % code
