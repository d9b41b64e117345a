#pragma once
// Records the links handed to the desktop instead of opening them.
#include "common/DesktopRecorder.h"

using RecordingOpener = DesktopRecorder;
