#include "serving/SideRequestsController.h"

// The flag lives in the header; the dispenser's behaviour is added here with the
// drinks work.
