// The backend's side of the page script's calls, one small JS body each.
#include "platform/web/WebBridge.h"

#include <emscripten.h>

#include <string>

namespace {

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(int, JsNextEvent, (int* a, int* b), {
  var e = ventarisPage.events.shift();
  if (e === undefined) return 0;
  HEAP32[a >> 2] = e[1];
  HEAP32[b >> 2] = e[2];
  return e[0];
});
EM_JS(int, JsEventsPending, (), { return ventarisPage.events.length > 0 ? 1 : 0; });
// The two subarrays are views of the program's memory, not copies, so what they show changes with
// the next conversion. A pointer is a byte address: it indexes HEAPU8 as it is, but HEAP32 counts
// 4-byte words, hence the shift by 2. Two rectangles make a view of 8 words.
EM_JS(void, JsPresent, (const uint32_t* rgba, const int32_t* rects, int count), {
  ventarisPage.present(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4), HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
});
EM_JS(void, JsStartTone, (int hz), { ventarisPage.startTone(hz); });
EM_JS(void, JsStopTone, (), { ventarisPage.stopTone(); });
// The page's audio asks for n samples (up to capacity) through render, which
// fills the buffer in the program's memory and hands it back.
EM_JS(void, JsPlayVoices, (int audible, const int16_t* buffer, int capacity), {
  ventarisPage.playVoices(audible !== 0, function (n) {
    // Module lists a C function under its name with an underscore in front, so this name must
    // follow that of ventarisRenderVoices.
    Module._ventarisRenderVoices(n);
    return HEAP16.subarray(buffer >> 1, (buffer >> 1) + n);
  }, capacity);
});
EM_JS(void, JsSetCursor, (int shown), { ventarisPage.setCursor(shown !== 0); });
// ymd must have room for three ints; they are filled in the order year, month, day.
EM_JS(void, JsDate, (int* ymd), {
  var d = ventarisPage.date();
  HEAP32[ymd >> 2] = d[0];
  HEAP32[(ymd >> 2) + 1] = d[1];
  HEAP32[(ymd >> 2) + 2] = d[2];
});
// The length goes along because a string_view need not end in a zero byte.
EM_JS(void, JsWrite, (const char* text, int length), {
  ventarisPage.write(UTF8ToString(text, length));
});
EM_JS(void, JsEnd, (), { ventarisPage.end(); });
EM_JS(void, JsAnnounce, (int kind, const char* text, int length, const char* value, int valueLength), {
  ventarisPage.announce(kind, UTF8ToString(text, length), UTF8ToString(value, valueLength));
});
EM_JS(void, JsOfferRequest, (int kind, int offered), { ventarisPage.offerRequest(kind, offered !== 0); });
EM_JS(void, JsAnswerRequest, (int kind, const char* text, int length), {
  ventarisPage.answerRequest(kind, UTF8ToString(text, length));
});
// NOLINTEND

}  // namespace

// With an empty queue a and b keep the values they had, so the returned kind must be looked at
// first.
int NextPageEvent(int& a, int& b) { return JsNextEvent(&a, &b); }
bool PageEventsPending() { return JsEventsPending() != 0; }
void PresentPixels(const uint32_t* rgba, const int32_t* rects, int count) { JsPresent(rgba, rects, count); }
void PageStartTone(int hz) { JsStartTone(hz); }
void PageStopTone() { JsStopTone(); }

namespace {

constexpr int voiceBufferSamples = 16384;
// The bank outlives each call: PagePlayVoices sets its targets, and later ventarisRenderVoices
// calls render from it.
VoiceBank webVoices;
int16_t voiceBuffer[voiceBufferSamples];

}  // namespace

// Called by the page's audio between the program's own steps (it never
// waits, so it runs while the program sleeps).
extern "C" EMSCRIPTEN_KEEPALIVE void ventarisRenderVoices(int count) {
  // The count is held to 0 to 16384, the size of voiceBuffer: -5 renders nothing, 20000 renders
  // 16384 samples.
  RenderVoices(webVoices, voiceBuffer, count < 0 ? 0 : count > voiceBufferSamples ? voiceBufferSamples : count);
}

// The targets are set before the page is told, so samples it asks for from then on follow them.
// The page gets a function that reads voiceBuffer later, which is why the buffer is static.
void PagePlayVoices(const VoiceTargets& targets) {
  SetVoiceTargets(webVoices, targets);
  bool audible = false;
  // One amplitude above zero is enough; no voices, or all at zero, tell the page that nothing is
  // audible.
  for (int i = 0; i < targets.count; ++i) audible = audible || targets.amplitude[i] > 0;
  JsPlayVoices(audible ? 1 : 0, voiceBuffer, voiceBufferSamples);
}
void PageSetCursor(bool shown) { JsSetCursor(shown ? 1 : 0); }

void PageDate(uint16_t& year, uint16_t& month, uint16_t& day) {
  int ymd[3] = {2000, 1, 1};
  JsDate(ymd);
  year = static_cast<uint16_t>(ymd[0]);
  month = static_cast<uint16_t>(ymd[1]);
  day = static_cast<uint16_t>(ymd[2]);
}

void PageWrite(std::string_view text, bool endLine) {
  // The line end is a write of its own, so an empty text with endLine still ends a line.
  if (!text.empty()) JsWrite(text.data(), static_cast<int>(text.size()));
  if (endLine) JsWrite("\n", 1);
}

void PageEnd() { JsEnd(); }

void PageAnnounce(AnnounceKind kind, std::string_view text, std::string_view value) {
  JsAnnounce(static_cast<int>(kind), text.data(), static_cast<int>(text.size()), value.data(),
             static_cast<int>(value.size()));
}
void PageOfferRequest(PageRequest request, bool offered) { JsOfferRequest(static_cast<int>(request), offered ? 1 : 0); }
void PageAnswerRequest(PageRequest request, std::string_view text) {
  JsAnswerRequest(static_cast<int>(request), text.data(), static_cast<int>(text.size()));
}
// Milliseconds with a fraction, which callers need to time slots of 16.67 ms.
double PageMillis() { return emscripten_get_now(); }
