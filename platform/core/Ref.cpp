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
void FailEmpty(const char* signature, ObjectId id) {
    const std::string handle = HandleName(signature);
    if (id.IsNull()) std::fprintf(stderr, "%s followed while empty: it was never set\n", handle.c_str());
    else
        std::fprintf(stderr, "%s followed while empty: its object (id %u.%u) has been destroyed\n", handle.c_str(),
                     id.index, id.generation);
    std::abort();
}
}  // namespace refs
