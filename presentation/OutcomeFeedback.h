#pragma once
// The words that tell the player how something turned out, shown where it
// happened: "Wrong order" and "Left hungry" over the customer's head, "Burnt!"
// with a puff of smoke over the grill. They come from the game's events
// (GameEvents), as the outcome sounds do (SoundFeedback); a plate in the bin
// already shows its loss ("- $15") at the bin, so it gets no word here.
//
// The text and the puff are templates with their own Animator and FastDestroy:
// with reduced motion the Animator holds them still and only fades them, so
// the word still shows where it belongs.
#include <optional>
#include <string>

#include "common/GameEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

class OutcomeFeedback : public Behaviour {
public:
    // The floating word: a TextMesh with dark outline copies on its children.
    Ref<GameObject> text;
    // The smoke shown with "Burnt!"; none = no puff.
    Ref<GameObject> puff;

    static void Describe(FieldBuilder<OutcomeFeedback>& f) {
        f.Field("text", &OutcomeFeedback::text).Field("puff", &OutcomeFeedback::puff);
    }

    // What an outcome shows: its word, where the word sits from the event's place
    // (world units), and whether smoke rises with it.
    struct Shown {
        std::string words;
        Vector3 offset;
        bool puff = false;
    };
    static std::optional<Shown> For(GameEventKind kind);

    void Awake() override;

private:
    void Show(const GameEvent& event);
    // The word's place, moved in from the screen's sides so a customer at the
    // end seat keeps its whole word on a narrow phone.
    static Vector3 InsideTheScreen(Vector3 at);
};
