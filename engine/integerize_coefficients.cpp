#include "engine/integerize_coefficients.h"
