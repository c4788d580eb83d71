// Input screens written as text templates: quoted passages are labels, unquoted
// tokens are fields (their text is the initial value) or option buttons. The parse
// turns the template into a flat table of positioned elements, fields first.
#include "toolkit/InputTemplates.h"

#include <algorithm>
#include <string_view>

#include "platform/Numeric.h"
#include "platform/TextEncoding.h"

std::string templateLines[maxTemplateLines + 1];

namespace {

constexpr int16_t noElement = -1;
constexpr std::size_t maxTextLength = 80;

// The element a character opens, by its code; noElement for characters that
// stand between elements and are skipped.
int16_t Classify(unsigned char c) {
  if (c == '"') return Label;
  if (c == '#') return OptionButton;
  if (c >= 43 && c <= 57) return NumberField;  // + , - . / 0..9
  if (c >= 64 && c <= 122) return TextField;   // @ A..Z [ \ ] ^ _ ` a..z
  return noElement;
}

// Plus signs widen number fields and at signs widen text fields beyond their
// initial value: both stand for blank cells.
void BlankPlaceholders(std::string& text, int16_t kind) {
  const char placeholder = kind == NumberField ? '+' : kind == TextField ? '@' : '\0';
  if (placeholder == '\0') return;
  std::replace(text.begin(), text.end(), placeholder, ' ');
}

// Scans one template line (positions from 1) and appends its elements to `found`.
void ScanLine(std::string_view line, int16_t lineNumber, InputScreen& found, int16_t& count) {
  const int len = static_cast<int>(BytesOfGlyphs(line, maxTextLength));
  auto at = [&](int position) { return static_cast<unsigned char>(line[position - 1]); };
  int j = 0;
  while (j < len) {
    ++j;
    const int16_t kind = Classify(at(j));
    if (kind == noElement) continue;
    const int start = kind == Label ? j + 1 : j;
    const unsigned char terminator = kind == Label ? '"' : ' ';
    do {
      ++j;
    } while (j <= len && at(j) != terminator);
    std::string text(line.substr(start - 1, j - start));
    BlankPlaceholders(text, kind);
    if (kind == OptionButton) {
      text = text.substr(std::min<std::size_t>(1, text.size()), 1);
      UpperCaseText(text);
    }
    if (count >= maxElements) continue;  // past the record's capacity: ignored
    ++count;
    // the column counts characters: a label's letters of other languages
    // take more than one byte each
    const auto column = static_cast<int16_t>(GlyphCount(line.substr(0, static_cast<size_t>(start - 1))) + 1);
    found.element[count] = {lineNumber, column, kind, std::move(text)};
  }
}

}  // namespace

void ParseInputScreen(InputScreen& screen, int16_t n) {
  InputScreen found;
  int16_t count = 0;
  const int16_t lastLine = std::min(n, maxTemplateLines);
  for (int16_t i = 1; i <= lastLine; ++i) ScanLine(templateLines[i], i, found, count);

  // Stable reordering: fields and buttons in template order, then the labels.
  InputScreen ordered;
  ordered.element[0] = {count, 0, Label, " "};
  int16_t next = 0;
  for (int16_t i = 1; i <= count; ++i)
    if (found.element[i].kind != Label) ordered.element[++next] = found.element[i];
  for (int16_t i = 1; i <= count; ++i)
    if (found.element[i].kind == Label) ordered.element[++next] = found.element[i];
  screen = ordered;
}

void UpperCaseText(std::string& text) {
  if (text.size() > maxTextLength) text.resize(maxTextLength);
  for (char& c : text) c = UpCase(c);
}
