// The setup screen: labels only, drawn with the input-screen machinery in the
// help screens' manner, below the top strip that holds the message.
#include "shell/SetupScreen.h"

#include "platform/Storage.h"
#include "shell/SetupText.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputTemplates.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

namespace {

constexpr size_t textWidth = 74;  // columns of a wrapped line, inside the quotes and the indent
constexpr int maxWrapped = 3;  // three wrapped texts and their captions fit 16 rows


struct ScreenLines {
  int16_t count = 0;
  void Add(const std::string& label) {
    ++count;
    templateLines[count] = label.empty() ? std::string() : "  \"" + label + "\"";
  }
  void AddWrapped(const std::string& text) {
    std::string lines[maxWrapped];
    const int n = WrapSetupLines(text, textWidth, lines, maxWrapped);
    for (int i = 0; i < n; ++i) Add("  " + lines[i]);
  }
};

void WriteSetupLines(ScreenLines& screen, const std::string& setup) {
  screen.Add(Tr("VENTARIS:          SETUP IN USE"));
  screen.Add("");
  screen.AddWrapped(setup.empty() ? Tr("(every value as the program starts)") : setup);
  screen.Add("");
  if (RunsInPage()) {
    // The page's link with the setup, handed to the clipboard by the page.
    screen.Add(Tr("The page's link with it (copied to the clipboard if the browser allows):"));
    screen.AddWrapped(PageSetupLink(setup));
    return;
  }
  std::string query = setup;  // the same pairs joined by '&'
  for (char& c : query)
    if (c == ' ') c = '&';
  screen.Add(Tr("To start the program with it:"));
  screen.AddWrapped(setup.empty() ? "ventaris" : "ventaris --setup '" + setup + "'");
  screen.Add("");
  screen.Add(Tr("In the browser, after the page's address:"));
  screen.AddWrapped(setup.empty() ? "index.html" : "index.html?" + query);
}

}  // namespace

int WrapSetupLines(std::string_view text, size_t width, std::string* lines, int maxLines) {
  int count = 0;
  while (!text.empty() && count < maxLines) {
    size_t cut = text.size();
    if (cut > width) {
      cut = width;
      const size_t separator = text.substr(0, width).find_last_of(" &");
      if (separator != std::string_view::npos && separator > 0) cut = separator + 1;
    }
    std::string_view line = text.substr(0, cut);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines[count++] = std::string(line);
    text.remove_prefix(cut);
  }
  return count;
}

void ShowSetupScreen() {
  ScreenLines screen;
  WriteSetupLines(screen, CurrentSetupText());
  InputScreen setupScreen;
  ParseInputScreen(setupScreen, screen.count);
  ClearScreen();
  ShowMessage(Tr("Press any key to return to the graphs."));
  DefineInputPort(0.0, 1.0, 0.0, 0.92);
  DrawInputScreen(setupScreen);
  WaitKey();
  ShowMessage("");
}
