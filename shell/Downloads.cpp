// Downloads of the files the browser edition writes (see Downloads.h).
#include "shell/Downloads.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(void, JsNoteFolder, (), { ventarisPage.noteFolder(FS); });
EM_JS(void, JsOfferNewFiles, (), { ventarisPage.offerNewFiles(FS); });
// NOLINTEND
}  // namespace

void NoteFolder() { JsNoteFolder(); }
void OfferNewFiles() { JsOfferNewFiles(); }

#else

void NoteFolder() {}
void OfferNewFiles() {}

#endif
