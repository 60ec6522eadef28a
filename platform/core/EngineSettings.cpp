/*
 * Keeps the settings in an Engine slot, made on first use.
 */
#include "platform/core/EngineSettings.h"

#include "platform/core/Engine.h"

EngineSettings& EngineSettings::Current() { return Engine::Current().State<EngineSettings>(); }
