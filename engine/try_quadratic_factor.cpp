#include "engine/try_quadratic_factor.h"
