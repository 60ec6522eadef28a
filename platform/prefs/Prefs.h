#pragma once
// The game's way to read and write preferences without carrying a store
// around: Prefs::GetInt(PrefKeys::kPlayerMoney). The app opens the real store
// at start and hands it to the Engine's Boot (or to Use()); until then (and in
// tests that don't care) calls go to the Engine's own memory store, so nothing
// crashes for want of one. Meant for the game thread only.
#include "platform/prefs/PrefStore.h"

#include <string>

class Prefs {
public:
    Prefs() = delete;

    // Does not take ownership: the store must outlive its use here. Passing
    // null goes back to the built-in memory store.
    static void Use(PrefStore* store);
    static PrefStore& Store();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // Writes that belong together, as one transaction for as long as the Batch
    // lives: a kill or a failing disk leaves all of them or none on disk.
    //     { Prefs::Batch purchase; Prefs::SetInt(kPlayerMoney, left); Prefs::SetInt(item, 1); }
    // Reads inside see the new values at once. Batches nest; the outermost one
    // commits. It stays with the store in use when it began.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefStore& store_;
    };
};
