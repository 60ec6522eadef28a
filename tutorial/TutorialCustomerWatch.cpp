#include "tutorial/TutorialCustomerWatch.h"

bool TutorialCustomerWatch::CustomerIsLost(bool waiting, bool customerInKitchen, float gameTime) {
    if (!waiting || customerInKitchen) {
        emptySince_ = -1;
        return false;
    }
    if (emptySince_ < 0) emptySince_ = gameTime;
    if (gameTime - emptySince_ < kEmptyKitchenWait) return false;
    emptySince_ = -1;
    return true;
}

int TutorialCustomerWatch::StepThatBringsACustomer(int step) {
    // The game brings the first customer at step 0, the second at 6 and the third at 8.
    if (step >= 0 && step <= 5) return 0;
    if (step == 6 || step == 7) return 6;
    if (step >= 8 && step <= 11) return 8;
    return -1;
}
