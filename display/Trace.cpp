#include "display/Trace.h"

#include <algorithm>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "platform/Palette.h"
#include "toolkit/Plotting.h"

namespace {

// The box fill's colour: dark blue on black, a light tint on white, so the
// earlier shapes stay behind the string as it is now.
constexpr int16_t traceColor = fillColourIndex;

struct Shape {
  int16_t points = 0;  // the string's points 1..points+1 drawn
  Real y[maxMasses + 2] = {};
};

struct Trace {
  int16_t length = 0;
  int16_t lastLength = defaultTraceShapes;
  Shape shapes[maxTraceShapes + 1];  // the shape now and the earlier ones
  int16_t count = 0;   // shapes kept, up to length + 1
  int16_t newest = -1; // index of the newest in the ring
  int64_t keptAt = -1; // the step count of the newest
};

Trace trace;

void Forget() {
  trace.count = 0;
  trace.newest = -1;
  trace.keptAt = -1;
}

void Keep(int16_t n) {
  const int16_t ring = static_cast<int16_t>(trace.length + 1);
  trace.newest = static_cast<int16_t>((trace.newest + 1) % ring);
  Shape& shape = trace.shapes[trace.newest];
  shape.points = n;
  for (int16_t i = 1; i <= n + 1; ++i) shape.y[i] = posY[i];
  trace.count = std::min<int16_t>(static_cast<int16_t>(trace.count + 1), ring);
  trace.keptAt = stepCount;
}

void DrawShape(const Shape& shape) {
  for (int16_t i = 1; i <= shape.points; ++i) WorldLine(posX[i], 1000 * shape.y[i], posX[i + 1], 1000 * shape.y[i + 1]);
}

}  // namespace

void SetTraceLength(int16_t shapes) {
  trace.length = std::clamp<int16_t>(shapes, 0, maxTraceShapes);
  if (trace.length > 0) trace.lastLength = trace.length;
  Forget();
}

int16_t TraceLength() { return trace.length; }

void ResetTrace() { trace = Trace{}; }

void SwitchTrace() { SetTraceLength(trace.length > 0 ? 0 : trace.lastLength); }

void DrawTrace() {
  if (trace.length == 0) return;
  const int16_t n = ShownMassCount();
  if (stepCount < trace.keptAt || (trace.count > 0 && trace.shapes[trace.newest].points != n)) Forget();
  if (trace.keptAt < 0 || stepCount - trace.keptAt >= std::max<int32_t>(1, displayEvery)) Keep(n);
  SetColor(traceColor);
  // The oldest first, so that newer shapes lie over older ones; the newest is
  // the string as it stands, which the cartoon draws over them.
  const int16_t ring = static_cast<int16_t>(trace.length + 1);
  for (int16_t k = static_cast<int16_t>(trace.count - 1); k >= 1; --k) {
    const int16_t at = static_cast<int16_t>((trace.newest - k + ring) % ring);
    DrawShape(trace.shapes[at]);
  }
}
