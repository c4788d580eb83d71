#pragma once
// Words for a screen reader: what the screen says, told as it is drawn, for a
// backend that can pass it on (the browser's page puts it in labels and a live
// region outside the canvas). The window has no use for it; the headless
// backend records it for the tests. Nothing of it changes the picture.
#include <cstdint>
#include <string_view>

enum class AnnounceKind : uint8_t {
  Screen,    // a screen was drawn: its text, lines joined by '\n'; empty: the screen was cleared
  Message,   // the message line now says text; empty: it was erased
  MenuItem,  // the highlighted menu item; empty: the menu was left
  Field,     // the field under the cursor: its label, and value; empty: the input screen was left
  State,     // what the moving string is doing, in words, when they change
  Action,    // what an action did (Go, Step, a stop, a change or a refusal), said alone
  Language,  // the words are now in this language: its two-letter code (en, de, es)
};

void Announce(AnnounceKind kind, std::string_view text, std::string_view value = {});
