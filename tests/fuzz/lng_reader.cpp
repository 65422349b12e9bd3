// The LNG reader over any bytes: the language's settings and texts read
// without a crash, and the written form is a fixed point (written, read and
// written again it is the same).

#include "FuzzSupport.h"

#include "core/lang/TvxRDLanguageSource.h"
#include "core/lang/TvxWideStringMemIniFile.h"

using namespace vx;

namespace {

class FuzzLanguage : public TvxRDLanguageSourceIniFile {
 public:
  explicit FuzzLanguage(const QByteArray& bytes) : TvxRDLanguageSourceIniFile(QStringLiteral("FUZZ"))
  {
    LoadBytes(bytes);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  FuzzLanguage language(bytes);
  language.ReadParams();
  const QString section = QStringLiteral("Vorlex");
  (void)language.ReadWideString(section, QStringLiteral("vxRDBadSelectStatement"), QString());
  (void)language.ReadAnsiString(section, QStringLiteral("vxRDErrorExecDader"), QByteArray("x"));
  QStringList lines;
  const QStringList defaults{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  language.ReadStrings(section, QStringLiteral("vxRDErrorExecDader"), lines, &defaults);
  VX_FUZZ_CHECK(lines.size() == defaults.size(), QString::fromUtf8(bytes));

  const QByteArray saved = language.SaveToBytes();
  FuzzLanguage again(saved);
  VX_FUZZ_CHECK(again.SaveToBytes() == saved, QString::fromUtf8(saved));

  // The text form the library also reads (no byte-order mark handling).
  TvxRDLanguageSourceString fromText(QStringLiteral("FUZZ"), fuzz::Text(data, size));
  fromText.ReadParams();
  return 0;
}
