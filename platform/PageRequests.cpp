// Requests from the page's own buttons (see PageRequests.h).
#include "platform/PageRequests.h"

#include "platform/Backend.h"

namespace {

// Keeps presses and offers as bit masks. Posting a press only marks it; a later serving pass hands
// it to the server, which must be set by then. Offers go the other way, to the backend.
struct PageRequests {
  PageRequestServer server = nullptr;
  uint8_t waiting = 0;  // a bit per kind
  uint8_t offered = 0;
  bool serving = false;
};
PageRequests requests;

constexpr int firstKind = static_cast<int>(PageRequest::CopySetupLink);
constexpr int lastKind = static_cast<int>(PageRequest::SaveFiles);

// Kinds start at 1, so CopySetupLink gives 2 and SaveFiles 4; bit 0 stays unused.
uint8_t Bit(PageRequest request) { return static_cast<uint8_t>(1u << static_cast<int>(request)); }

}  // namespace

void SetPageRequestServer(PageRequestServer server) { requests.server = server; }

void PostPageRequest(int kind) {
  if (kind < firstKind || kind > lastKind) return;
  requests.waiting |= Bit(static_cast<PageRequest>(kind));
}

void ServePageRequests() {
  if (requests.waiting == 0 || requests.serving) return;
  requests.serving = true;
  for (int kind = firstKind; kind <= lastKind; ++kind) {
    const auto request = static_cast<PageRequest>(kind);
    if ((requests.waiting & Bit(request)) == 0) continue;
    // Cleared before the call, so a press of this kind posted while the server runs is kept for
    // the next poll.
    requests.waiting &= static_cast<uint8_t>(~Bit(request));
    if (requests.server != nullptr) requests.server(request);
  }
  requests.serving = false;
}

void OfferPageRequest(PageRequest request, bool offered) {
  if (PageRequestOffered(request) == offered) return;
  // The two states differ here, so flipping the bit sets it to offered.
  requests.offered ^= Bit(request);
  Backend().offerPageRequest(request, offered);
}

bool PageRequestOffered(PageRequest request) { return (requests.offered & Bit(request)) != 0; }

void AnswerPageRequest(PageRequest request, std::string_view text) { Backend().answerPageRequest(request, text); }

// Drops the server too, so it must be set again after a reset.
void ResetPageRequests() { requests = PageRequests{}; }
