#include "serving/SideRequestsController.h"

// The dispenser's behaviour is added here with the
// drinks work.
