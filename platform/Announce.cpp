// Words for a screen reader, handed to the running backend.
#include "platform/Announce.h"

#include "platform/Backend.h"

void Announce(AnnounceKind kind, std::string_view text, std::string_view value) {
  Backend().announce(kind, text, value);
}
