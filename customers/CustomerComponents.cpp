/*
 * Ties the two customer-side component classes to the text names the component registry knows them
 * by.
 */
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"

void RegisterCustomerComponents() {
    ComponentRegistry::Register<CustomerController>("CustomerController");
    ComponentRegistry::Register<ProductManager>("ProductManager");
}
