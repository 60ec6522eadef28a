// What a preference costs the game: a write is a committed, synced SQLite
// transaction (the money after every sale, a level's time after a win); a
// read comes from memory and may happen every frame.
#include "platform/prefs/SqlitePrefStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A store in a fresh folder under the system's temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bistro-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        SqlitePrefStore::Opened opened = SqlitePrefStore::Open((dir_ / "prefs.sqlite").string());
        if (!opened.store) std::abort();
        store_ = std::move(opened.store);
        // A realistic file: a few dozen levels and shop items already saved.
        for (int i = 0; i < 40; ++i) store_->SetFloat("Level-" + std::to_string(i), 60.0f + i);
        for (int i = 0; i < 20; ++i) store_->SetInt("shopItem-" + std::to_string(i), 1);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    SqlitePrefStore& Store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SqlitePrefStore> store_;
};

void BM_PrefWrite(benchmark::State& state) {
    BenchStore bench;
    int coins = 0;
    for (auto _ : state) bench.Store().SetInt("PlayerMoney", ++coins);
    if (!bench.Store().LastWriteError().empty()) state.SkipWithError(bench.Store().LastWriteError().c_str());
}
BENCHMARK(BM_PrefWrite);

void BM_PrefRead(benchmark::State& state) {
    BenchStore bench;
    bench.Store().SetInt("PlayerMoney", 500);
    const std::string key = "PlayerMoney";
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt(key));
}
BENCHMARK(BM_PrefRead);

}  // namespace
