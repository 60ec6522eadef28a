#include "presentation/ComfortSettings.h"

#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/prefs/Prefs.h"

void ComfortSettings::Apply() {
    EngineSettings& settings = EngineSettings::Current();
    settings.textScale = Prefs::GetInt(PrefKeys::kLargerTextState) != 0 ? kLargerTextScale : 1.0f;
    settings.reducedMotion = Prefs::GetInt(PrefKeys::kReducedMotionState) != 0;
}

void ComfortSettings::Install() {
    // Not now: the run's store is handed to the engine after the game registers.
    Engine::Current().AddSceneLoadListener([](const std::string&) { Apply(); });
}
