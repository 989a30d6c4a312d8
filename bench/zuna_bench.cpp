// Figures for the core: decoding a large page packet, building its control
// tree, applying many small patches, and the memory a built control takes.
//
//   zuna_bench [--packet-out=FILE] [Google Benchmark flags]
//
// --packet-out writes the generated page packet to FILE first, so that
// bench/python_decode.py can decode exactly the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "alloc_counter.h"
#include "models/control.h"
#include "support/plain_backend.h"
#include "models/weak_value_map.h"
#include "packet_generator.h"
#include "protocol/messages.h"
#include "transport/packet.h"

namespace zuna::bench {
namespace {

using TestBackend = test::PlainBackend;

const GeneratedPage& page() {
    static const GeneratedPage generated = generatePagePacket();
    return generated;
}

Message decodeMessage(std::span<const uint8_t> packet) {
    DecodedPacket decoded = decodePacket(packet);
    return std::get<Message>(std::move(decoded));
}

// The page's wire map with the decoded rows as its "controls": what the
// session turns into controls when it applies the page packet.
const Map& pageMap() {
    static const Map map = [] {
        const Message message = decodeMessage(page().packet);
        const PatchControlRequestBody body = PatchControlRequestBody::fromJson(message.body);
        const Value& rows = body.patch.at(1).list().at(3);
        return Map{{"_c", "Column"}, {"_i", page().pageId}, {"controls", rows}};
    }();
    return map;
}

// Heap bytes held by the characters of type names (texts in properties are
// inline or share the decoded buffers, so building a tree allocates none).
size_t stringHeapBytes(const Value& value);

size_t stringHeapBytes(const Control& control) {
    size_t bytes = control.type().capacity() > 15 ? control.type().capacity() + 1 : 0;
    for (const auto& [key, value] : control.properties()) bytes += stringHeapBytes(value);
    return bytes;
}

size_t stringHeapBytes(const Value& value) {
    size_t bytes = 0;
    if (value.isControl()) {
        bytes += stringHeapBytes(value.control());
    } else if (value.isList()) {
        for (const auto& v : value.list()) bytes += stringHeapBytes(v);
    } else if (value.isMap()) {
        for (const auto& [k, v] : value.map()) bytes += stringHeapBytes(v);
    }
    return bytes;
}

void BM_DecodePatchPacket(benchmark::State& state) {
    const Packet& packet = page().packet;
    if (!std::holds_alternative<Message>(decodePacket(packet))) {
        state.SkipWithError("the generated packet does not decode to a message");
        return;
    }
    for (auto _ : state) {
        DecodedPacket decoded = decodePacket(packet);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packet.size()));
    state.counters["packet_bytes"] = double(packet.size());
    state.counters["controls"] = double(page().controlCount);
}
BENCHMARK(BM_DecodePatchPacket)->Unit(benchmark::kMillisecond);

void BM_BuildControlTree(benchmark::State& state) {
    const Map& map = pageMap();
    size_t indexed = 0;
    for (auto _ : state) {
        auto backend = std::make_unique<TestBackend>();
        ControlPtr root = Control::fromMap(map, backend.get());
        benchmark::DoNotOptimize(root.get());
        state.PauseTiming();
        indexed = backend->controlIndex().length();
        root.reset();
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["controls"] = double(indexed);
}
BENCHMARK(BM_BuildControlTree)->Unit(benchmark::kMillisecond);

// The page packet end to end, as the session receives it: decode, read the
// body, find the page and apply the patch that fills it.
void BM_ApplyPagePacket(benchmark::State& state) {
    const Packet& packet = page().packet;
    const Map emptyPage{{"_c", "Column"}, {"_i", page().pageId}, {"controls", List{}}};
    size_t indexed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = std::make_unique<TestBackend>();
        ControlPtr root = Control::fromMap(emptyPage, backend.get());
        state.ResumeTiming();

        const Message message = decodeMessage(packet);
        const PatchControlRequestBody body = PatchControlRequestBody::fromJson(message.body);
        backend->controlIndex().get(body.id)->applyPatch(body.patch);

        state.PauseTiming();
        indexed = backend->controlIndex().length();
        root.reset();
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["controls"] = double(indexed);
}
BENCHMARK(BM_ApplyPagePacket)->Unit(benchmark::kMillisecond);

constexpr size_t kReplaceOps = 10'000;

// 10,000 messages, each replacing one text's "value": decode the packet, read
// the body, look the control up in the index, apply the patch.
void BM_ApplyReplaceOps(benchmark::State& state) {
    TestBackend backend;
    const ControlPtr root = Control::fromMap(pageMap(), &backend);
    const std::vector<int64_t>& ids = page().textIds;

    std::vector<Packet> packets;
    packets.reserve(kReplaceOps);
    for (size_t k = 0; k < kReplaceOps; ++k) {
        packets.push_back(
            replacePropertyPacket(ids[k % ids.size()], "value", "text " + std::to_string(k)));
    }

    size_t applied = 0;
    for (auto _ : state) {
        for (const Packet& packet : packets) {
            const Message message = decodeMessage(packet);
            const PatchControlRequestBody body = PatchControlRequestBody::fromJson(message.body);
            const ControlPtr control = backend.controlIndex().get(body.id);
            control->applyPatch(body.patch);
            ++applied;
        }
    }

    const ControlPtr last = backend.controlIndex().get(ids[(kReplaceOps - 1) % ids.size()]);
    if (!last || last->property("value") != Value("text " + std::to_string(kReplaceOps - 1))) {
        state.SkipWithError("the replace patches did not change the controls");
        return;
    }
    state.counters["ops"] = double(kReplaceOps);
    state.counters["ops_per_second"] = benchmark::Counter(double(applied), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ApplyReplaceOps)->Unit(benchmark::kMillisecond);

// Live heap bytes that building the tree adds, per control. Everything the
// build allocates counts: controls and their control blocks, property
// vectors, plain lists and maps, and the index entries. Only the characters
// of strings are left out.
void BM_ControlTreeMemory(benchmark::State& state) {
    const Map& map = pageMap();
    for (auto _ : state) {
        TestBackend backend;
        int64_t withIndex = 0;
        int64_t allocations = 0;
        ControlPtr root;
        {
            AllocCounter counter;
            root = Control::fromMap(map, &backend);
            withIndex = counter.liveBytes();
            allocations = counter.allocations();
        }
        const size_t controls = backend.controlIndex().length();
        const size_t strings = stringHeapBytes(*root);

        int64_t withoutIndex = 0;
        {
            ControlPtr unindexed;
            AllocCounter counter;
            unindexed = Control::fromMap(map, nullptr);
            withoutIndex = counter.liveBytes();
        }

        const double n = double(controls);
        state.counters["controls"] = n;
        state.counters["index_entries"] = n;
        state.counters["index_bytes"] = double(withIndex - withoutIndex);
        state.counters["live_bytes"] = double(withIndex);
        state.counters["string_bytes_excluded"] = double(strings);
        state.counters["bytes_per_control"] = (double(withIndex) - double(strings)) / n;
        state.counters["bytes_per_control_without_index"] =
            (double(withoutIndex) - double(strings)) / n;
        state.counters["allocations_per_control"] = double(allocations) / n;
    }
}
BENCHMARK(BM_ControlTreeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

bool writePacket(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const Packet& packet = page().packet;
    out.write(reinterpret_cast<const char*>(packet.data()), std::streamsize(packet.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "zuna_bench: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace
}  // namespace zuna::bench

int main(int argc, char** argv) {
    constexpr std::string_view kPacketOut = "--packet-out=";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg.starts_with(kPacketOut)) {
            if (!zuna::bench::writePacket(std::string(arg.substr(kPacketOut.size())))) return 1;
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
