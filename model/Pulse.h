#pragma once
#include "model/ModelState.h"
// The pulse and the start of a run, as the displays and the shell know them:
// the drive (Drive.h) and the run-start procedure (RunStart.h).
#include "model/Drive.h"
#include "model/RunStart.h"
