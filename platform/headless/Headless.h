#pragma once
// The headless backend: the same framebuffer as the window, a script of input
// events, a virtual clock (Delay does not sleep), beeps and console lines recorded,
// pages written as PNG. What the tests drive. The clock moves on by Delay and
// by one display refresh (1/60 s) each time a page is shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Announce.h"
#include "platform/PageRequests.h"

// Selects the headless backend and resets every piece of platform state: pages,
// graphics settings, key queue, mouse, heap (default size), clock, recordings, script.
void UseHeadlessBackend();

// Script events are taken one at a time whenever the program polls (KeyPressed,
// ReadKey, the mouse driver) and finds nothing pending.
void ScriptKey(unsigned char c);              // one character
void ScriptText(std::string_view text);       // one event per character
void ScriptExtendedKey(unsigned char scan);   // 0 then the scan code
void ScriptMouseMove(int x, int y);
void ScriptMousePress();
void ScriptMouseRelease();
void ScriptClick(int x, int y);               // move, press, release, then rests 3 polls
void ScriptIdle(int polls);                   // that many polls find nothing
// A key and a mouse release that arrive together, seen in the same poll.
void ScriptKeyWithRelease(unsigned char c);
// A press of one of the page's own buttons (platform/PageRequests.h).
void ScriptPageButton(PageRequest request);

// Thrown when the script is used up and the program polls again with nothing
// pending: the run ends instead of waiting forever.
struct ScriptExhausted {};

// Runs a program's entry under the headless backend; returns its halt code, or -1
// when the script ran out first.
int RunHeadless(void (*program)());

// Configuration.
void SetHeadlessMousePresent(bool present);
void SetHeadlessDate(uint16_t year, uint16_t month, uint16_t day);
void SetHeadlessDisplayAvailable(bool available);  // false: InitGraph fails

// Recordings.
struct ToneRecord {
  int hz;
  uint32_t startMs;
  uint32_t durationMs;
};
const std::vector<ToneRecord>& RecordedTones();
const std::vector<std::string>& ConsoleLines();
// The words for a screen reader (platform/Announce.h), each kind's changes in order.
struct Announcement {
  AnnounceKind kind;
  std::string text, value;
};
const std::vector<Announcement>& RecordedAnnouncements();
// The program's answers to the page's requests, in order.
struct PageAnswer {
  PageRequest request;
  std::string text;
};
const std::vector<PageAnswer>& RecordedPageAnswers();
uint32_t VirtualMillis();
uint32_t PollCount();
int MouseShowCounter();  // the driver's counter: 0 means the cursor is visible

