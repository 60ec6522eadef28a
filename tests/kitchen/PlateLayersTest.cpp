// What lies on a plate is drawn the way the order bubble draws the dish: each
// ingredient that lands shows a side-on layer with the shapes and colours of its
// layer in the dish picture, so the stack and the bubble compare at a glance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene_io/Templates.h"
#include "tests/support/GameScene.h"

namespace {

constexpr int kDeluxeBurger = 8;  // bottom bun, patty, cheese, tomato, lettuce, top bun
const std::vector<int> kDeluxeIds = {1, 2, 5, 3, 4, 10};
const Vector3 kSeat{0.75f, 2.6f, 0.2f};

// One drawn part of a layer: its shape, its colour, and where it sits and how big
// it is measured in the layer's own width, so a small bubble and a big plate compare.
struct Part {
    std::string texture;
    Color color;
    float x, y, w, h;
};

void Collect(const Transform& t, const Vector3& origin, float unit, std::vector<Part>& parts) {
    if (!t.gameObject()->activeSelf()) return;
    if (const Renderer* r = t.gameObject()->GetComponent<Renderer>()) {
        const Vector3 p = t.position(), s = t.lossyScale();
        parts.push_back({r->material.mainTexture, r->material.color, (p.x - origin.x) / unit, (p.y - origin.y) / unit,
                         s.x / unit, s.y / unit});
    }
    for (const Transform* child : t.children()) Collect(*child, origin, unit, parts);
}

// The parts of the look rooted at `root` (its renderer and everything below it).
std::vector<Part> LookOf(const Transform& root) {
    std::vector<Part> parts;
    Collect(root, root.position(), root.lossyScale().x, parts);
    return parts;
}

void ExpectSameLook(const std::vector<Part>& plate, const std::vector<Part>& bubble, const std::string& what) {
    ASSERT_EQ(plate.size(), bubble.size()) << what;
    for (size_t i = 0; i < plate.size(); ++i) {
        const std::string at = what + ", part " + std::to_string(i);
        EXPECT_EQ(plate[i].texture, bubble[i].texture) << at;
        EXPECT_EQ(plate[i].color, bubble[i].color) << at;
        EXPECT_NEAR(plate[i].x, bubble[i].x, 1e-3f) << at;
        EXPECT_NEAR(plate[i].y, bubble[i].y, 1e-3f) << at;
        EXPECT_NEAR(plate[i].w, bubble[i].w, 1e-3f) << at;
        EXPECT_NEAR(plate[i].h, bubble[i].h, 1e-3f) << at;
    }
}

// The drawn look of an ingredient lying on a plate: the one child of its layer.
const Transform* LayerOf(GameObject* ingredient) {
    const Transform* layer = ingredient->transform().Find("Layer");
    if (!layer || !layer->gameObject()->activeInHierarchy() || layer->childCount() != 1) return nullptr;
    return layer->GetChild(0);
}

class PlateLayers : public testing::Test {
protected:
    void SetUp() override { h.StartFreePlay(); }

    // A customer that wants the deluxe burger, and the plate built for it with the pointer.
    void BuildDeluxeBurger() {
        customer = h.SpawnCustomer("Customer-Ann", kSeat, 2,
                                   [](CustomerController& c) { c.order.customerNeeds = kDeluxeBurger; });
        for (int id : kDeluxeIds) h.PutOnPlate(id, "serverPlate-2");
        items = GameScene::ItemsOn(h.Find("serverPlate-2"));
    }

    // Layer n (from 1, bottom first) of the dish picture in the customer's bubble.
    const Transform* BubbleLayer(int n) const {
        return customer->order.productImage->transform().Find("Picture")->Find("Layer-" + std::to_string(n));
    }

    GameScene h;
    CustomerController* customer = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(PlateLayers, EachIngredientOnThePlateLooksLikeItsLayerInTheBubble) {
    BuildDeluxeBurger();
    ASSERT_EQ(items.size(), kDeluxeIds.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string what = "ingredient " + std::to_string(kDeluxeIds[i]) + " at height " + std::to_string(i);
        const Transform* onPlate = LayerOf(items[i]);
        ASSERT_NE(onPlate, nullptr) << what << " shows no side-on layer";
        EXPECT_FALSE(items[i]->transform().Find("Picture")->gameObject()->activeSelf())
            << what << " still shows the dispenser's picture";
        const Transform* inBubble = BubbleLayer(static_cast<int>(i) + 1);
        ASSERT_NE(inBubble, nullptr) << what;
        ExpectSameLook(LookOf(*onPlate), LookOf(*inBubble), what);
    }
}

TEST_F(PlateLayers, TheStackKeepsItsPlacesOnThePlate) {
    BuildDeluxeBurger();
    const Vector3 plate = h.PositionOf("serverPlate-2");
    for (size_t n = 0; n < items.size(); ++n) {
        const Vector3 p = items[n]->transform().position();
        EXPECT_NEAR(p.y, plate.y + 0.18f * n, 1e-4f) << "item " << n;
        EXPECT_NEAR(p.z, plate.z - (0.2f * n + 0.1f), 1e-4f) << "item " << n;
        // The layer is drawn centred on the item, one step of the stack tall at most
        // below it, so no layer hides the one beneath.
        const Transform* look = LayerOf(items[n]);
        ASSERT_NE(look, nullptr);
        EXPECT_NEAR(look->position().y, p.y, 1e-4f) << "item " << n;
        EXPECT_LE(look->lossyScale().y / 2, 0.18f) << "item " << n;
    }
}

// The buns differ in shape: the top one is domed and seeded, the bottom one flat;
// tomato and lettuce differ in shape and in lightness, not in hue alone.
TEST_F(PlateLayers, LookAlikeIngredientsDifferInShape) {
    BuildDeluxeBurger();
    auto textures = [](const std::vector<Part>& parts) {
        std::vector<std::string> t;
        for (const Part& p : parts) t.push_back(p.texture);
        return t;
    };
    auto circles = [](const std::vector<Part>& parts) {
        int n = 0;
        for (const Part& p : parts) n += p.texture == "shape:circle";
        return n;
    };
    auto tallest = [](const std::vector<Part>& parts) {
        float top = -1e9f;
        for (const Part& p : parts) top = std::max(top, p.y + p.h / 2);
        return top;
    };
    const std::vector<Part> bottom = LookOf(*LayerOf(items[0])), top = LookOf(*LayerOf(items[5]));
    const std::vector<Part> tomato = LookOf(*LayerOf(items[3])), lettuce = LookOf(*LayerOf(items[4]));
    EXPECT_NE(textures(bottom), textures(top));
    EXPECT_EQ(circles(bottom), 0) << "the bottom bun is flat";
    EXPECT_GE(circles(top), 4) << "a dome and its seeds";
    EXPECT_GT(tallest(top), 2 * tallest(bottom)) << "the top bun rises well above a flat bun";
    EXPECT_EQ(tomato[0].texture, "shape:circle") << "tomato comes in round slices";
    EXPECT_EQ(lettuce[0].texture, "shape:round") << "lettuce is one long leaf";
    auto lightness = [](Color c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; };
    EXPECT_GT(lightness(lettuce[0].color) - lightness(tomato[0].color), 0.15f)
        << "seen without red and green apart, the two must still differ";
}

}  // namespace

namespace {
// Every dish of the menu, as its template is named.
const char* const kDishes[] = {"Dish-01-Cheeseburger",    "Dish-02-Plain-Burger",  "Dish-03-Cheese-Sandwich",
                               "Dish-04-Garden-Salad",    "Dish-05-Veggie-Burger", "Dish-06-Bacon-Burger",
                               "Dish-07-Egg-Sandwich",    "Dish-08-Pickle-Burger", "Dish-09-Deluxe-Burger",
                               "Dish-10-Breakfast-Stack", "Dish-11-Bacon-Sandwich"};

std::string IngredientTemplate(int id) {
    return std::string("Ingredient-Type-") + (id < 10 ? "0" : "") + std::to_string(id);
}

// One dish's picture against the plate looks of its ingredients.
void ExpectPictureMatchesPlateLooks(const std::string& dishName) {
    GameObject* dish = Templates::Get(dishName);
    ASSERT_NE(dish, nullptr) << dishName;
    const ProductManager* recipe = dish->GetComponent<ProductManager>();
    const Transform* picture = dish->transform().Find("Picture");
    ASSERT_TRUE(recipe && picture) << dishName;
    for (size_t n = 0; n < recipe->ingredientsIDs.size(); ++n) {
        const int id = recipe->ingredientsIDs[n];
        const std::string what =
            dishName + " layer " + std::to_string(n + 1) + " (ingredient " + std::to_string(id) + ")";
        const Transform* inPicture = picture->Find("Layer-" + std::to_string(n + 1));
        ASSERT_NE(inPicture, nullptr) << what;
        GameObject* ingredient = Templates::Get(IngredientTemplate(id));
        ASSERT_NE(ingredient, nullptr) << what;
        const Transform* layer = ingredient->transform().Find("Layer");
        ASSERT_TRUE(layer && layer->childCount() == 1) << what << ": no plate look";
        ExpectSameLook(LookOf(*layer->GetChild(0)), LookOf(*inPicture), what);
    }
}
}  // namespace

// The plate's look of each ingredient is kept in its own template and the dish
// pictures draw the same layer again: every layer of every dish must match the
// look its ingredient takes on a plate.
TEST(EveryDishPicture, EachLayerIsTheLookItsIngredientTakesOnAPlate) {
    GameScene h;
    h.StartFreePlay();
    for (const char* dish : kDishes) ExpectPictureMatchesPlateLooks(dish);
}
