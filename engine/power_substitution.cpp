#include "engine/power_substitution.h"
