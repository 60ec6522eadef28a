/*
 * Answers what the tutorial's pointer shows by asking the session's tutorial manager afresh on
 * each call, keeping no state; only the last step comes from the kept log instead.
 */
#include "tests/tutorial/TutorialPointer.h"

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "tests/support/LogLines.h"
#include "tutorial/TutorialManager.h"

namespace tutorial_pointer {
namespace {
// A tutorial manager must be in the session before any query here except LastStepLogged.
TutorialManager& Manager() { return static_cast<TutorialManager&>(*Session().tutorialManager); }
}  // namespace

bool PlaneShown() {
    const Renderer* surface = Manager().tutorialPlane->GetComponent<Renderer>();
    // An enabled renderer is not enough, since the plane's object or a parent may be inactive.
    return surface && surface->enabled && Manager().tutorialPlane->activeInHierarchy();
}

Vector3 PlanePosition() { return Manager().tutorialPlane->transform().position(); }

bool FingerShown() { return Manager().finger->activeInHierarchy(); }

std::string FingerState() {
    // Visibility is not checked here, so pair this with FingerShown.
    const Animator* animator = Manager().finger->GetComponent<Animator>();
    return animator ? animator->CurrentState() : "";
}

bool TextPanelShown() { return Manager().tutorialTextPanel->activeInHierarchy(); }

bool CaptionShown() { return Manager().tutorialCaptionPanel->activeInHierarchy(); }

std::string CaptionText() { return Manager().tutorialCaption->text; }

bool AllHidden() { return !PlaneShown() && !FingerShown() && !TextPanelShown() && !CaptionShown(); }

int LastStepLogged() {
    const std::string prefix = "currentTutorialStep: ";
    const std::string line = log_lines::LastLineStartingWith(prefix);
    // "currentTutorialStep: 10" gives 10; text after the prefix that does not parse gives -1, as
    // no line does.
    return line.empty() ? -1 : ParseInt(line.substr(prefix.size())).value_or(-1);
}

}  // namespace tutorial_pointer
