// The program in a web page. Halt unwinds to here from anywhere; the page then
// shows the end screen instead of a canvas that no longer answers. A setup in
// the page's query starts the program; otherwise the one kept in the browser
// from the last run. The words are in the browser's language unless a setup
// names one.
#include <emscripten.h>

#include "platform/System.h"
#include "platform/web/Web.h"
#include "shell/KeptSetup.h"
#include "shell/MainProgram.h"
#include "toolkit/Language.h"

namespace {

// The setup of the query into text (at most size bytes with its end); -1
// when the query holds none.
// NOLINTBEGIN: the body is JavaScript.
EM_JS(int, JsSetupQuery, (char* text, int size), {
  var setup = ventarisPage.setupQuery();
  if (setup === null) return -1;
  stringToUTF8(setup, text, size);
  return 0;
});

// The browser's language tag ("de-DE", "es", "en-US") into text.
EM_JS(void, JsBrowserLanguage, (char* text, int size), {
  var tag = (typeof navigator !== "undefined" && navigator.language) ? navigator.language : "";
  stringToUTF8(tag, text, size);
});
// NOLINTEND

// A query longer than this is cut, and then refused as its last pair reads.
constexpr int longestQuery = 4096;

void TakeBrowserLanguage() {
  char tag[64] = {};
  JsBrowserLanguage(tag, sizeof tag);
  SetLanguage(LanguageOfLocale(tag));
}

void TakePageSetup() {
  static char setup[longestQuery];
  programStart.keepSetup = true;
  programStart.setupGiven = JsSetupQuery(setup, longestQuery) == 0;
  programStart.setupText = programStart.setupGiven ? setup : "";
}

}  // namespace

int main() {
  UseWebBackend();
  TakeBrowserLanguage();  // a setup's lang= names another
  TakePageSetup();
  try {
    MainProgram();
  } catch (const ProgramHalt&) {
  }
  ShowWebEndScreen();
  return 0;
}
