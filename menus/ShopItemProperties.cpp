/*
 * Reads the item's ownership from the store once, on waking, and sets the tag and badge to match;
 * an item not owned keeps its scene colours.
 */
#include "menus/ShopItemProperties.h"

#include <string>

#include "common/PrefKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

bool ShopItemProperties::IsOwned() const { return Prefs::GetInt(PrefKeys::ShopItemKey(itemIndex)) == 1; }

void ShopItemProperties::Awake() {
    const bool owned = IsOwned();
    if (priceTag) priceTag->text = owned ? "Purchased" : std::to_string(itemPrice);
    if (!owned) return;
    if (priceTag) priceTag->color = ownedTagColor;
    if (priceBadge) priceBadge->color = ownedBadgeColor;
}
