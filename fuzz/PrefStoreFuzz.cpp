// The preference store's file on any bytes: opening it must always give the
// player a working store (a damaged file set aside, a fresh one started), and
// what the game writes to it must be there when the file is opened again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "platform/prefs/PrefStoreOpener.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearScratch();
    const std::string path = fuzz::ScratchFolder() + "/prefs.sqlite";
    fuzz::WriteFile(path, data, size);
    std::vector<std::string> messages;
    {
        std::unique_ptr<PrefStore> store = OpenPrefStore(path, messages);
        if (!store) std::abort();
        for (const auto& [key, value] : store->All()) store->HasKey(key);
        store->SetInt("fuzzCoins", 42);
        store->SetString("fuzzName", "Chef");
        if (store->GetInt("fuzzCoins") != 42) std::abort();
    }
    std::unique_ptr<PrefStore> again = OpenPrefStore(path, messages);
    // The first open either kept the file or started a fresh one; both keep writes.
    if (!again || again->GetInt("fuzzCoins") != 42 || again->GetString("fuzzName") != "Chef") std::abort();
    return 0;
}
