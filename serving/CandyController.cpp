#include "serving/CandyController.h"

// The dispenser's behaviour is added here with the
// candy work.
