#include "presentation/OutcomeFeedback.h"

#include <algorithm>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace {
// Over the customer's face and under its order bubble; in front of the customer.
constexpr Vector3 kOverTheHead{0, 0.62f, -0.8f};
// Over the patty on the grill, in front of the grill and its lamp.
constexpr Vector3 kOverTheGrill{0, 0.5f, -0.8f};
// The puff sits on the patty itself, just behind the word.
constexpr Vector3 kPuffOffset{0, 0.1f, -0.7f};
// Half the widest word ("Wrong order", about 1.05) and a margin, in world units.
constexpr float kRoomFromTheSide = 1.3f;
}  // namespace

std::optional<OutcomeFeedback::Shown> OutcomeFeedback::For(GameEventKind kind) {
    switch (kind) {
        case GameEventKind::OrderRefused: return Shown{"Wrong order", kOverTheHead};
        case GameEventKind::CustomerLeftUnserved: return Shown{"Left hungry", kOverTheHead};
        case GameEventKind::Burnt: return Shown{"Burnt!", kOverTheGrill, true};
        default: return std::nullopt;
    }
}

void OutcomeFeedback::Awake() {
    Session().events.Listen(this, [this](const GameEvent& event) { Show(event); });
}

void OutcomeFeedback::Show(const GameEvent& event) {
    const std::optional<Shown> shown = For(event.kind);
    if (!shown) return;
    if (GameObject* tmpl = text.Get()) {
        GameObject* label = Instantiate(tmpl, InsideTheScreen(event.at + shown->offset));
        // The label and its outline copies all carry the word.
        if (auto* mesh = label->GetComponent<TextMesh>()) mesh->text = shown->words;
        Transform& t = label->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (auto* outline = t.GetChild(i)->gameObject()->GetComponent<TextMesh>()) outline->text = shown->words;
    }
    if (shown->puff && puff) Instantiate(puff.Get(), event.at + kPuffOffset);
}

Vector3 OutcomeFeedback::InsideTheScreen(Vector3 at) {
    const Camera* camera = Camera::main();
    if (!camera) return at;
    const float middle = camera->transform().position().x;
    const float halfWidth = middle - camera->ScreenToWorldPoint({0, 0, 0}).x;
    const float room = std::max(halfWidth - kRoomFromTheSide, 0.0f);
    at.x = std::clamp(at.x, middle - room, middle + room);
    return at;
}
