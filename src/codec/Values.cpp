#include "codec/Values.h"
