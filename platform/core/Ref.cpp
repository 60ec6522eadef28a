#include "platform/core/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// "T* Ref<T>::Checked() const [with T = Collider]" -> "Ref<Collider>".
std::string HandleName(const std::string& signature) {
    const auto start = signature.find("T = ");
    if (start == std::string::npos) return "Ref";
    const auto end = signature.find_first_of(";]", start);
    return "Ref<" + signature.substr(start + 4, end - start - 4) + ">";
}
}  // namespace

namespace refs {
namespace {
// Process-wide on purpose: the handler is about how this process ends, not any one engine's state.
EmptyFollowHandler emptyFollowHandler = nullptr;
}  // namespace

void SetEmptyFollowHandler(EmptyFollowHandler handler) { emptyFollowHandler = handler; }

void FailEmpty(const char* signature, ObjectId id) {
    std::string message = HandleName(signature) + " followed while empty: ";
    if (id.IsNull()) message += "it was never set";
    else
        message +=
            "its object (id " + std::to_string(id.index) + "." + std::to_string(id.generation) + ") has been destroyed";
    if (emptyFollowHandler) emptyFollowHandler(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
}  // namespace refs
