/*
 * Passes vibration requests to the page and caches its yes or no in canVibrate_, so later queries
 * stay local.
 */
#include "platform/backends/web/WebVibrationMotor.h"

#include "platform/backends/web/WebImports.h"

bool WebVibrationMotor::CanVibrate() const {
    if (canVibrate_ < 0) canVibrate_ = bistro_web_can_vibrate() != 0 ? 1 : 0;
    return canVibrate_ == 1;
}

void WebVibrationMotor::Vibrate(int milliseconds) { bistro_web_vibrate(milliseconds); }
