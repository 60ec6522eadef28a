/*
 * Gathers pointer events between frames and folds them into one PointerFrame. The event functions
 * only set marks; NextFrame reads them, then clears them, so calling it twice in a frame would
 * lose presses. Mouse and touch share one primary button, held while either is down.
 */
#include "platform/input/PointerTracker.h"

#include <algorithm>

void PointerTracker::MouseDown(Vector2 position) {
    pointer_ = position;
    // A second down without an up between them is not a new press.
    if (!mouseHeld_) mouseWentDown_ = true;
    mouseHeld_ = true;
}

void PointerTracker::MouseUp(Vector2 position) {
    pointer_ = position;
    if (mouseHeld_) mouseWentUp_ = true;
    mouseHeld_ = false;
}

void PointerTracker::MouseMove(Vector2 position) { pointer_ = position; }

void PointerTracker::TouchDown(int64_t finger, Vector2 position) {
    touches_.push_back({finger, position, true, false, false});
}

void PointerTracker::TouchMove(int64_t finger, Vector2 position) {
    for (Touch& t : touches_) {
        // A lifted touch stays listed until the next frame, so a finger id reused before then must
        // not disturb it.
        if (t.finger == finger && !t.ended) {
            if (!(t.position == position)) t.moved = true;
            t.position = position;
        }
    }
}

void PointerTracker::TouchUp(int64_t finger, Vector2 position) {
    for (Touch& t : touches_) {
        if (t.finger == finger && !t.ended) {
            t.position = position;
            t.ended = true;
        }
    }
}

PointerFrame PointerTracker::NextFrame() {
    PointerFrame f;
    int down = 0;
    for (const Touch& t : touches_) down += t.ended ? 0 : 1;
    f.touchCount = down;
    if (!touches_.empty()) {
        // The oldest touch still listed; once it is lifted and reported, the next one takes its
        // place.
        const Touch& first = touches_.front();
        f.firstTouchPosition = first.position;
        if (first.ended) f.firstTouchPhase = TouchPhase::Ended;
        else if (first.began) f.firstTouchPhase = TouchPhase::Began;
        else if (first.moved) f.firstTouchPhase = TouchPhase::Moved;
        else f.firstTouchPhase = TouchPhase::Stationary;
        // The first touch stands in for the mouse, and its position stays after release.
        pointer_ = first.position;
    }
    bool touchHeld = down > 0;
    f.primaryHeld = mouseHeld_ || touchHeld;
    bool touchBegan = !touches_.empty() && touches_.front().began;
    f.primaryWentDown = mouseWentDown_ || (touchBegan && !wasPrimaryHeld_);
    // A tap that begins and ends between two frames has touchBegan true and primaryHeld false, so
    // that one frame reports both went down and went up.
    f.primaryWentUp = (wasPrimaryHeld_ || mouseWentDown_ || touchBegan) && !f.primaryHeld;
    f.pointerPosition = pointer_;

    wasPrimaryHeld_ = f.primaryHeld;
    mouseWentDown_ = false;
    mouseWentUp_ = false;
    // Touches seen once lose their "began"/"moved" marks; lifted ones leave the list.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.ended; }),
                   touches_.end());
    for (Touch& t : touches_) t.began = t.moved = false;
    return f;
}
