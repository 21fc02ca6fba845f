#include <vector>

#include "engine/Drawing.h"
#include "scene/Layer.h"
