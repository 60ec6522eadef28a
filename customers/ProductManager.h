#pragma once
// The record of one dish, carried by each dish template: what it costs and which
// ingredient ids, in which order, make it. A customer copies the first
// totalIngredients ids into its order.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

class ProductManager : public Behaviour {
public:
    int price = 0;                    // coins paid for the dish
    int totalIngredients = 0;         // how many of ingredientsIDs make the dish
    std::vector<int> ingredientsIDs;  // ingredient ids from the plate up

    static void Describe(FieldBuilder<ProductManager>& f) {
        f.Field("price", &ProductManager::price)
            .Field("totalIngredients", &ProductManager::totalIngredients)
            .Field("ingredientsIDs", &ProductManager::ingredientsIDs);
    }
};
