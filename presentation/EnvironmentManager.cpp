#include "presentation/EnvironmentManager.h"

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

void EnvironmentManager::Awake() {
    int count = static_cast<int>(availableEnvironments.size());
    if (count == 0) return;
    // Only the first two looks are in play; any further draw falls on the second.
    envID = Random::Range(0, count);
    if (envID > 1) envID = 1;
    if (auto* r = GetComponent<Renderer>()) r->material = availableEnvironments[static_cast<size_t>(envID)];
}
