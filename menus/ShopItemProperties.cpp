/*
 * Reads an item's ownership from the store on every call, but settles its price tag once, when it
 * awakes.
 */
#include "menus/ShopItemProperties.h"

#include <string>

#include "common/PrefKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Text.h"

bool ShopItemProperties::IsOwned() const { return Prefs::GetInt(PrefKeys::ShopItemKey(itemIndex)) == 1; }

void ShopItemProperties::Awake() {
    if (priceTag) priceTag->text = IsOwned() ? "Purchased" : std::to_string(itemPrice);
}
