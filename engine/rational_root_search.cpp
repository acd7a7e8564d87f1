#include "engine/rational_root_search.h"
