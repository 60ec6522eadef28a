#pragma once
// The restaurant's backdrop: one of the first two environment looks, chosen at
// random when the game scene opens.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Material.h"

class EnvironmentManager : public Behaviour {
public:
    // The saved environment of the chosen career level; the pick does not read it.
    std::string envPrefsKey = "levelLocation";
    std::vector<Material> availableEnvironments;

    static void Describe(FieldBuilder<EnvironmentManager>& f) {
        f.Field("envPrefsKey", &EnvironmentManager::envPrefsKey)
            .Field("availableEnvironments", &EnvironmentManager::availableEnvironments);
    }

    void Awake() override;

    int EnvId() const { return envID; }

private:
    int envID = 0;
};
