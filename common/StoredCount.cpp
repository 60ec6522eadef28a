#include "common/StoredCount.h"

#include <iostream>
#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace StoredCount {

int Read(const char* key) {
    const int stored = Prefs::GetInt(key);
    if (stored >= 0) return stored;
    const std::string message = "Preference store: key '" + std::string(key) + "' holds " + std::to_string(stored) +
                                ", which no count can be; it reads as 0 and is saved as 0.";
    std::cerr << message << std::endl;
    Log::Write(message);
    // Set right at once: every later read sees 0, and nothing is told twice.
    Prefs::SetInt(key, 0);
    return 0;
}

void CheckAll() {
    Read(PrefKeys::kPlayerMoney);
    Read(PrefKeys::kAvailableCandy);
}

}  // namespace StoredCount
