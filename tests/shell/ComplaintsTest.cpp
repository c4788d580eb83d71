// A refusal or a failure said in the language in use: each part of a composed
// reason in words, what the user gave (a path, a setup's pair) as given, and
// every reason the C library gives for a file that cannot be read or written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "output/OutputFile.h"
#include "shell/Complaints.h"
#include "tests/common/ResetLayers.h"
#include "toolkit/Language.h"

namespace {

class Complaints : public ::testing::Test {
 protected:
  void SetUp() override { ResetEveryLayer(); }
  void TearDown() override { ResetLanguage(); }
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What open, write, fsync, rename, fstat, the temporary's creation and read
// can answer, on any file system (a full disk, a quota, a network or a FUSE
// mount, a removable medium, a damaged file system).
const int fileErrors[] = {
    EACCES, EPERM,     ENOSPC, EDQUOT,    EROFS,  EISDIR,  ENOTDIR,      ENOENT,     ELOOP,     ENAMETOOLONG,
    EFBIG,  EIO,       EMFILE, ENFILE,    ENXIO,  ENODEV,  ETXTBSY,      EBUSY,      EXDEV,     EMLINK,
    EINVAL, EOVERFLOW, EPIPE,  EINTR,     EAGAIN, ENOMEM,  EEXIST,       EBADF,      EFAULT,    ESPIPE,
    ENOSYS, EOPNOTSUPP, ESTALE, ENOLCK,   EDEADLK, ENOTEMPTY, ENOTTY,    ETIMEDOUT,  ENOTCONN,  ENOMEDIUM,
    EUCLEAN, ECONNABORTED, ECONNRESET, EREMOTEIO,
};

TEST_F(Complaints, EveryFileErrorHasWordsInEveryLanguage) {
  for (Language language : {Language::german, Language::spanish}) {
    NameLanguage(language);
    for (int e : fileErrors) {
      const std::string english = std::strerror(e);
      SCOPED_TRACE(LanguageCode(language) + (": " + english));
      const std::string words = SystemReason(e);
      EXPECT_EQ(words.find(english), std::string::npos) << words << ": left in English";
      const std::string shown = ReasonInWords(CannotWrite("run.csv", e));
      EXPECT_TRUE(EndsWith(shown, words)) << shown;
      EXPECT_EQ(shown.find(english), std::string::npos) << shown;
    }
  }
  NameLanguage(Language::english);
  for (int e : fileErrors) EXPECT_EQ(SystemReason(e), std::strerror(e));
}

// An error no table has is named by its number in the language, with the C
// library's words beside it; in English the C library's words alone.
TEST_F(Complaints, AnyOtherErrorSaysItsNumber) {
  const std::string english = std::strerror(ECHRNG);
  struct Case {
    Language language;
    std::string said;
  };
  const Case cases[] = {
      {Language::german, "Systemfehler " + std::to_string(ECHRNG) + " (" + english + ")"},
      {Language::spanish, "error del sistema " + std::to_string(ECHRNG) + " (" + english + ")"},
      {Language::english, english},
  };
  for (const Case& c : cases) {
    NameLanguage(c.language);
    EXPECT_EQ(SystemReason(ECHRNG), c.said);
    EXPECT_TRUE(EndsWith(ReasonInWords(CannotWrite("-", ECHRNG)), c.said));
  }
}

// Each part of a composed reason has its words; the path, the pair and the
// choices the user can type stay as they are, whatever they hold.
TEST_F(Complaints, ComposedReasonsKeepWhatTheUserGave) {
  struct Case {
    Language language;
    const char* english;
    const char* said;
  };
  const Case cases[] = {
      {Language::german, "cannot write 'a: b (c).csv': No space left on device",
       "kann 'a: b (c).csv' nicht schreiben: Kein Platz mehr auf dem Gerät"},
      {Language::spanish, "cannot write 'x.png': its folder does not allow a temporary file beside it (Permission denied)",
       "no se puede escribir 'x.png': su carpeta no permite un archivo temporal a su lado (Permiso denegado)"},
      {Language::german, "refused: the file would be about 3e9 bytes, more than the limit of 2e9 (2 GB; a shorter time, or a larger display every)",
       "abgelehnt: die Datei hätte etwa 3e9 Bytes, mehr als die Grenze 2e9 (2 GB; kürzere Zeit oder größeres Anzeige alle)"},
      {Language::spanish, "the kept setup is ignored (m1=99: Mass numbers must be from 0 (driven end) to 30 (far end))",
       "se ignora el ajuste guardado (m1=99: Masas de 0 (extremo forzado) a 30 (extremo lejano))"},
      {Language::german, "x=1: unknown key (keys: n left right)", "x=1: unbekannter Schlüssel (Schlüssel: n left right)"},
      {Language::spanish, "n=40: n is given twice", "n=40: n se da dos veces"},
      {Language::german, "lang=fr: the language is a word (en, de, es)", "lang=fr: die Sprache ist ein Wort (en, de, es)"},
      {Language::german, "no table has this: (nor this)", "no table has this: (nor this)"},
      {Language::english, "n=40: n is given twice", "n=40: n is given twice"},
  };
  for (const Case& c : cases) {
    NameLanguage(c.language);
    EXPECT_EQ(ReasonInWords(c.english), c.said);
  }
}

}  // namespace
