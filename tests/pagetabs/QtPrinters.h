#pragma once
// Shows texts as text in GoogleTest's failure messages.
#include "common/TestEnv.h"
