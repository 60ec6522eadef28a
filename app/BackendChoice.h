#pragma once
// Which backend a run of the game binary plays on: headless for --headless, a
// window otherwise. The window is opened later (RunDesktop), once the engine runs.
#include <memory>

#include "app/Options.h"
#include "platform/loop/Backend.h"

// `store` becomes the backend's; null: the engine's own memory store.
std::unique_ptr<Backend> ChooseBackend(const Options& options, std::unique_ptr<PrefStore> store);
