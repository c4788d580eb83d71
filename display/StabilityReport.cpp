// An unstable run is drawn on, clamped, but not passed off as physics: every
// frame of Go or Step says so on the message line until the next run starts.
#include "display/StabilityReport.h"

#include "model/Stability.h"
#include "toolkit/Screen.h"

void ReportUnstableMotion() {
  if (MotionUnstable()) ShowMessage(unstableMotionMessage);
}
