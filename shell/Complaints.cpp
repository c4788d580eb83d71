// A reason's words. The forms reasons take:
//   cannot write 'PATH': WHY      the file writer's, WHY one of the forms
//   HEAD (INNER)                  a reason with its detail or its choices
//   HEAD: TAIL                    the pair or option refused, and why
//   a text of the C library       strerror's words for an error number
// A whole text a table holds (or a template of it, with its numbers) is taken
// first; a part no table holds stays as it is.
#include "shell/Complaints.h"

#include <cstring>
#include <string_view>

#include "toolkit/Language.h"
#include "toolkit/Words.h"

namespace {

// The highest error number looked for behind a C library's text: Linux's
// numbers end near 135.
constexpr int highestErrorNumber = 256;
// Forms inside forms, at most this deep: a reason is never deeper.
constexpr int deepestForm = 8;

std::string InWords(std::string_view text, int depth);

// The error number whose text strerror gives, or 0.
int ErrorNumberOf(std::string_view text) {
  for (int n = 1; n < highestErrorNumber; ++n)
    if (text == std::strerror(n)) return n;
  return 0;
}

bool CannotWriteForm(std::string_view text, int depth, std::string& words) {
  std::string path, why;
  if (!CannotWriteParts(std::string(text), path, why)) return false;
  words = Tr("cannot write '") + path + Tr("': ") + InWords(why, depth);
  return true;
}

// The '(' that the text's last ')' closes, or npos.
size_t OpeningOfLast(std::string_view text) {
  if (text.empty() || text.back() != ')') return std::string_view::npos;
  int open = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == ')') ++open;
    if (text[i] == '(' && --open == 0) return i;
  }
  return std::string_view::npos;
}

// HEAD (INNER), when the head has words of its own.
bool DetailForm(std::string_view text, int depth, std::string& words) {
  const size_t open = OpeningOfLast(text);
  if (open == std::string_view::npos || open == 0 || text[open - 1] != ' ') return false;
  const std::string head(text.substr(0, open - 1));
  const std::string headWords = TrFilled(head);
  if (headWords == head) return false;
  words = headWords + " (" + InWords(text.substr(open + 1, text.size() - open - 2), depth) + ")";
  return true;
}

// HEAD: TAIL, the head in words when a table has it.
bool ColonForm(std::string_view text, int depth, std::string& words) {
  const size_t colon = text.find(": ");
  if (colon == std::string_view::npos || colon == 0) return false;
  words = TrFilled(std::string(text.substr(0, colon))) + ": " + InWords(text.substr(colon + 2), depth);
  return true;
}

std::string InWords(std::string_view text, int depth) {
  const std::string english(text);
  const std::string whole = TrFilled(english);
  if (whole != english || depth >= deepestForm) return whole;
  if (const int n = ErrorNumberOf(text); n != 0) return SystemReason(n);
  std::string words;
  if (CannotWriteForm(text, depth + 1, words) || DetailForm(text, depth + 1, words) ||
      ColonForm(text, depth + 1, words))
    return words;
  return english;
}

}  // namespace

bool CannotWriteParts(const std::string& reason, std::string& path, std::string& why) {
  constexpr std::string_view opening = "cannot write '", closing = "': ";
  const size_t close = reason.rfind(closing);
  if (reason.rfind(opening, 0) != 0 || close == std::string::npos || close < opening.size()) return false;
  path = reason.substr(opening.size(), close - opening.size());
  why = reason.substr(close + closing.size());
  return true;
}

std::string ReasonInWords(const std::string& english) {
  if (LanguageInUse() == Language::english) return english;
  return InWords(english, 0);
}

void Complain(std::FILE* err, const std::string& english) {
  std::fprintf(err, "ventaris: %s\n", ReasonInWords(english).c_str());
}

std::string SystemReason(int errorNumber) {
  const char* english = std::strerror(errorNumber);
  if (LanguageInUse() == Language::english) return english;
  const char* words = Tr(english);
  if (words != english) return words;
  return TrWith("system error {} ({})", {std::to_string(errorNumber), english});
}
