#include "messages/hub/SharedRecords.h"
