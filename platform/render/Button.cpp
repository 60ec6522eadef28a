/*
 * Runs a click in two passes: first the named handlers through the shared handlerInvoker, then the
 * listeners set in code. Without an invoker each name is reported on stderr and the listeners
 * still run.
 */
#include "platform/render/Button.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"

std::function<void(Button&, const std::string&)> Button::handlerInvoker;

void Button::Click() {
    if (!interactable) return;
    // A handler may change this button; work from what was there at the click.
    std::vector<std::string> handlers = onClick;
    std::vector<std::function<void()>> calls = listeners;
    for (const std::string& h : handlers) {
        if (handlerInvoker) {
            handlerInvoker(*this, h);
        } else {
            std::fprintf(stderr,
                         "Button '%s' was clicked but nothing binds its handler \"%s\" "
                         "(the scene module sets Button::handlerInvoker).\n",
                         ObjectPath(*gameObject()).c_str(), h.c_str());
        }
    }
    // Calling an empty std::function would throw, so those are skipped.
    for (const auto& call : calls)
        if (call) call();
}
