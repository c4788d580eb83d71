#pragma once
// The calls between the backend and the page's script (web/page.js).
#include <cstdint>
#include <string_view>

#include "platform/Announce.h"
#include "platform/ModeVoices.h"
#include "platform/PageRequests.h"

// Kinds of page events, as the page's script numbers them.
enum WebEventKind { webNoEvent = 0, webKey = 1, webExtendedKey = 2, webMove = 3, webButtons = 4, webRequest = 5 };

// Takes the oldest page event; webNoEvent when there is none.
int NextPageEvent(int& a, int& b);
bool PageEventsPending();
// Puts count rectangles (left, top, width, height each) of the 640 x 350
// picture of four bytes a pixel on the canvas; the rest of it stays.
void PresentPixels(const uint32_t* rgba, const int32_t* rects, int count);
void PageStartTone(int hz);
void PageStopTone();
// The string's sound: the voices' new targets; the page's audio renders them
// through RenderVoices as it needs samples (platform/ModeVoices.h).
void PagePlayVoices(const VoiceTargets& targets);
void PageSetCursor(bool shown);
void PageDate(uint16_t& year, uint16_t& month, uint16_t& day);
void PageWrite(std::string_view text, bool endLine);
void PageEnd();
// Hands words for a screen reader to the page's labels and live region.
void PageAnnounce(AnnounceKind kind, std::string_view text, std::string_view value);
// The page's own buttons (platform/PageRequests.h).
void PageOfferRequest(PageRequest request, bool offered);
void PageAnswerRequest(PageRequest request, std::string_view text);
double PageMillis();
