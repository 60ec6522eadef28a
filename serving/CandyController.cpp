#include "serving/CandyController.h"

// The flag lives in the header; the dispenser's behaviour is added here with the
// candy work.
