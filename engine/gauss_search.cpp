#include "engine/gauss_search.h"
