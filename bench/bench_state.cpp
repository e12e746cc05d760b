// Saved state and data tables: serialising and loading the full record, loading every table.
#include "state/AutoSave.hpp"
#include "state/CSVReaderManager.hpp"
#include "state/Dataset.hpp"

#include <benchmark/benchmark.h>

namespace {

// A record the size a long game reaches: every array full, texts set.
AutoSave LateGameState() {
    AutoSave state;
    int i = 0;
    // One generic lambda serves every field: `if constexpr` picks the filler by the field's type,
    // and writing through the reference changes the record itself.
    VisitSaveFields(state, [&](std::string_view, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        ++i;
        if constexpr (std::is_same_v<T, IntArray>) {
            // With i counting fields from 1, an array in third place holds 1000, 1003, 1006 and so
            // on, so its step depends on its place.
            for (int k = 0; k < value.Length(); ++k) value[k] = 1000 + k * i;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "벨미르 키우기";
        } else if constexpr (std::is_same_v<T, bool>) {
            value = i % 2 == 0;
        } else {
            // The cast drops the fraction for whole-number types: as the second field, an int gets
            // 2469 from 2469.134.
            value = static_cast<T>(i * 1234.567);
        }
    });
    // Set after the visit so that no pattern value can replace it.
    state.gold = 1.234567890123e45;
    return state;
}

void SerialiseFullRecord(benchmark::State& bench) {
    const AutoSave state = LateGameState();
    for (auto _ : bench) {
        std::string json = Dataset::From(state).ToJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(SerialiseFullRecord)->Unit(benchmark::kMicrosecond);

void LoadFullRecord(benchmark::State& bench) {
    const std::string json = Dataset::From(LateGameState()).ToJson();
    // Kept across iterations, so from the second pass on CopyTo writes over a record that is
    // already filled.
    AutoSave state;
    for (auto _ : bench) {
        const auto record = Dataset::FromJson(json);
        record->CopyTo(state);
        benchmark::DoNotOptimize(state);
    }
    bench.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(LoadFullRecord)->Unit(benchmark::kMicrosecond);

void LoadEveryTable(benchmark::State& bench) {
    for (auto _ : bench) {
        CSVReaderManager::LoadTables();
        benchmark::DoNotOptimize(CSVReaderManager::ReinForceData.Count());
    }
    bench.counters["ReinForce rows"] = CSVReaderManager::ReinForceData.Count();
}
BENCHMARK(LoadEveryTable)->Unit(benchmark::kMillisecond);

}  // namespace
