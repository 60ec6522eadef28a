/*
 * Joins the shared kitchen pick to one dispenser's press test, and looks up templates by id.
 */
#include "common/DispenserPress.h"

#include "common/KitchenPointer.h"

bool DispenserPress::Pressed(const std::string& tag, const GameObject& dispenser) {
    // Accepts runs only after a successful pick, so a hit kept from an earlier call is not judged.
    return KitchenPointer::TryPick(ray_, hitInfo_) && KitchenPointer::Accepts(hitInfo_, tag, dispenser);
}

GameObject* DispenserPress::TemplateOf(const std::vector<Ref<GameObject>>& templates, int id) {
    // With three templates, ids 1 to 3 pass and read indexes 0 to 2.
    if (id < 1 || id > static_cast<int>(templates.size())) return nullptr;
    return templates[static_cast<size_t>(id - 1)].Get();
}
