#include "engine/bairstow_solve.h"
