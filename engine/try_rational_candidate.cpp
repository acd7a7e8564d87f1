#include "engine/try_rational_candidate.h"
