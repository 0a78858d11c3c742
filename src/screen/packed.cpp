#include "screen/packed.h"
