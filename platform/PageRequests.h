#pragma once
// Requests from the page around the picture: the browser's own buttons beside
// it (the setup link copied; the picture and the numbers saved). A press comes
// in with the page's other events and is served at the program's next key
// poll, between two passes of whatever loop it waits in, by the server the
// program set; the page itself cannot call into the program, which may be
// asleep in the middle of a loop. The program tells the page which requests it
// can serve now (a button it cannot serve looks dimmed) and answers each one.
#include <cstdint>
#include <string_view>

enum class PageRequest : uint8_t { CopySetupLink = 1, SaveFiles = 2 };

// Serves one request. It runs inside a key poll and must not poll, flip,
// delay or wait itself: in the browser the stack can be put to sleep only
// through direct calls, and the server is called through a pointer.
using PageRequestServer = void (*)(PageRequest request);
void SetPageRequestServer(PageRequestServer server);  // nullptr: requests are dropped

// A backend heard a press. A second press of the same kind before the next
// key poll adds nothing; a kind the page does not have is ignored.
void PostPageRequest(int kind);
// From the key poll: serves what waits, each kind once; a poll made while a
// request is served (by a server that breaks the rule above) serves nothing.
void ServePageRequests();

// Whether the program can serve the request now; the backend passes a change on.
void OfferPageRequest(PageRequest request, bool offered);
bool PageRequestOffered(PageRequest request);
// What the page says after a request: the setup in use (of which the page
// makes its link), or the message of a save.
void AnswerPageRequest(PageRequest request, std::string_view text);

void ResetPageRequests();
