/*
 * Turns an object's game state into fields for a scene dump. Of looks at which components the
 * object has and passes each to a helper that builds a nested value; the helpers read the game and
 * change nothing in it. Seats and customers are joined here by seat number, since the controller
 * keeps just free flags and a customer knows its own seat.
 */
#include "app/GameStateDump.h"

#include <optional>
#include <vector>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/render/LabelBox.h"
#include "platform/render/RectTransform.h"
#include "platform/render/TextLabel.h"

namespace {
// Where a UI element is drawn: pixels from the screen's top-left corner, y down.
DumpValue ScreenRect(const GameObject& o) {
    // A fixed order, x, y, width, height: readers tell the numbers apart by position.
    const Rect r = RectTransform::RectOf(o);
    return DumpValue::List().Add(r.x).Add(r.y).Add(r.width).Add(r.height);
}

std::vector<const CustomerController*> Customers() {
    std::vector<const CustomerController*> found;
    // Searches the whole current world, so a World must be current. Objects marked destroyed are
    // passed over, or a customer already gone would still show up on a seat.
    for (GameObject* o : World::Current().AllObjects())
        if (!o->IsDestroyed())
            if (const auto* c = o->GetComponent<CustomerController>()) found.push_back(c);
    return found;
}

DumpValue Seats(const std::vector<bool>& free) {
    const std::vector<const CustomerController*> customers = Customers();
    DumpValue seats = DumpValue::List();
    for (int seat = 0; seat < static_cast<int>(free.size()); ++seat) {
        // Stays null when no customer's mySeat matches. With free = {true, false} and one customer
        // on seat 1, seat 0 gets null and seat 1 that customer's path. If two customers claim one
        // seat, the later in the list is shown.
        DumpValue sitter;
        for (const CustomerController* c : customers)
            if (c->mySeat == seat) sitter = ObjectPath(*c->gameObject());
        seats.Add(
            DumpValue::Fields().Set("seat", seat).Set("free", static_cast<bool>(free[seat])).Set("customer", sitter));
    }
    return seats;
}

DumpValue Game(const MainGameController& controller) {
    // Money and target come from the session, not from the controller, which supplies only the
    // seats.
    const GameSession& session = Session();
    return DumpValue::Fields()
        .Set("moneyMade", session.wallet.totalMoneyMade())
        .Set("target", session.requiredBalance)
        .Set("penalties", session.wallet.totalPenalties())
        .Set("seats", Seats(controller.availableSeatForCustomers));
}

DumpValue Order(const CustomerOrder& order) {
    DumpValue ingredients = DumpValue::List();
    for (int id : order.productIngredientsIDs) ingredients.Add(id);
    return DumpValue::Fields()
        .Set("dish", order.customerNeeds)
        .Set("ingredients", ingredients)
        .Set("drink", order.customerSideReq)
        .Set("drinkOnly", order.isOnlyAskingForDrink);
}

DumpValue Customer(const CustomerController& c) {
    return DumpValue::Fields()
        .Set("customerName", c.order.customerName)
        .Set("seat", c.mySeat)
        .Set("onSeat", c.isOnSeat)
        .Set("leaving", c.isLeaving)
        .Set("patience", c.patience.currentCustomerPatience)
        .Set("fullPatience", c.patience.customerPatience)
        .Set("order", Order(c.order));
}

// Where and how the label is drawn, so a test can find its letters on a screenshot.
DumpValue Label(const GameObject& o, const TextLabel& label) {
    DumpValue fields = DumpValue::Fields();
    DumpValue colour = DumpValue::List();
    for (float c : {label.color.r, label.color.g, label.color.b, label.color.a}) colour.Add(c);
    fields.Set("color", colour).Set("enabled", label.enabled);
    // Without a box the entry has just color and enabled, so readers must treat the other three
    // keys as optional.
    if (const std::optional<LabelBox> at = LabelBoxOf(o)) {
        DumpValue box = DumpValue::List();
        for (float v : {at->box.x, at->box.y, at->box.width, at->box.height}) box.Add(v);
        fields.Set("screenBox", box).Set("lineHeight", at->lineHeight).Set("ui", at->ui);
    }
    return fields;
}
}  // namespace

DumpValue GameStateDump::Of(const GameObject& o) {
    // The tests below are independent, so one object can get several fields: a text label with a
    // RectTransform gets text, label and rect.
    DumpValue fields;
    if (o.IsDestroyed()) return fields;
    if (const auto* label = o.GetComponent<TextLabel>()) fields.Set("text", label->text).Set("label", Label(o, *label));
    if (o.GetComponent<RectTransform>()) fields.Set("rect", ScreenRect(o));
    if (const auto* controller = o.GetComponent<MainGameController>()) fields.Set("game", Game(*controller));
    if (const auto* customer = o.GetComponent<CustomerController>()) fields.Set("customer", Customer(*customer));
    return fields;
}
