// The page's storage, downloads, links and notices (see platform/Storage.h),
// through the page's script (web/page.js).
#include <emscripten.h>

#include "platform/Storage.h"

namespace {
// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(int, JsReadKeptSetup, (char* text, int size), {
  var kept = ventarisPage.readKeptSetup();
  if (kept === null) return -1;
  if (lengthBytesUTF8(kept) >= size) return -2;
  stringToUTF8(kept, text, size);
  return 0;
});
EM_JS(void, JsWriteKeptSetup, (const char* text), { ventarisPage.writeKeptSetup(UTF8ToString(text)); });
// The notice is always shown; it is also spoken when the page's script has a say function.
EM_JS(void, JsShowNotice, (const char* text), {
  var words = UTF8ToString(text);
  ventarisPage.notice(words);
  if (ventarisPage.say) ventarisPage.say(words);
});
EM_JS(void, JsSetupLink, (const char* setup, char* link, int size), {
  stringToUTF8(ventarisPage.setupLink(UTF8ToString(setup)), link, size);
});
// The script gets Emscripten's file system object as an argument, here and in JsOfferNewFiles.
EM_JS(void, JsNoteFolder, (), { ventarisPage.noteFolder(FS); });
EM_JS(void, JsOfferNewFiles, (), { ventarisPage.offerNewFiles(FS); });
// NOLINTEND
}  // namespace

bool RunsInPage() { return true; }
// Returns 0 when text was filled, -1 when nothing is kept and -2 when it does not fit; text is
// untouched in both failures. The size includes the closing zero: 100 bytes of UTF-8 need a size
// of 101.
int ReadPageSetup(char* text, int size) { return JsReadKeptSetup(text, size); }
void WritePageSetup(const char* text) { JsWriteKeptSetup(text); }
void ShowPageNotice(const char* text) { JsShowNotice(text); }

std::string PageSetupLink(const std::string& setup) {
  static char link[1024];
  JsSetupLink(setup.c_str(), link, sizeof link);
  // The return copies the characters into a new string, so the next call may reuse the static
  // buffer.
  return link;
}

void NoteFolder() { JsNoteFolder(); }
void OfferNewFiles() { JsOfferNewFiles(); }
