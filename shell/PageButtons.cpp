// Serving the page's own buttons (see PageButtons.h).
#include "shell/PageButtons.h"

#include <string>

#include "platform/PageRequests.h"
#include "platform/Storage.h"
#include "shell/BatchRun.h"
#include "shell/SetupText.h"
#include "toolkit/Words.h"

namespace {

// The picture on view and the numbers so far, as Export's Files saves them;
// the page says which files came, or why none did.
void SaveForPage() {
  std::string message = Tr("Nothing saved: the picture and the numbers are saved from the graphs");
  if (PageRequestOffered(PageRequest::SaveFiles)) {
    NoteFolder();
    if (SaveRunFiles(message)) OfferNewFiles();
  }
  AnswerPageRequest(PageRequest::SaveFiles, message);
}

// The page makes its link of the setup in use (the accepted values, not what
// a screen being edited shows) and copies it.
void Serve(PageRequest request) {
  switch (request) {
    case PageRequest::CopySetupLink: AnswerPageRequest(request, CurrentSetupText()); break;
    case PageRequest::SaveFiles: SaveForPage(); break;
  }
}

}  // namespace

void StartPageButtons() {
  SetPageRequestServer(Serve);
  OfferPageRequest(PageRequest::CopySetupLink, true);
  OfferPageRequest(PageRequest::SaveFiles, false);
}

void OfferPageSaves(bool offered) { OfferPageRequest(PageRequest::SaveFiles, offered); }
