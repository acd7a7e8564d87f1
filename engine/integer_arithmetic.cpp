#include "engine/integer_arithmetic.h"
