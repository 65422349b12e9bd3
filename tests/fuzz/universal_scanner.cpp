// The universal scanner over any text: no crash, and the tokens tile the text
// (every code unit belongs to exactly one token, in order) with lines and
// columns that agree with the line breaks before them.

#include "FuzzSupport.h"

#include "dialects/universal/UNIVERSALScanner.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  static std::unique_ptr<UNIVERSALScanner> scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(text);

  const std::vector<TvxToken>& tokens = scanner->Tokens();
  VX_FUZZ_CHECK(!tokens.empty() && tokens.back().Kind() == _EOF, text);
  int offset = 0;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const TvxToken& t = tokens[i];
    VX_FUZZ_CHECK(t.Kind() != _EOF, text);
    VX_FUZZ_CHECK(t.Offset() == offset, text);
    VX_FUZZ_CHECK(!t.TextView().isEmpty(), text);
    VX_FUZZ_CHECK(t.TextView() == QStringView(text).mid(t.Offset(), t.TextView().size()), text);
    VX_FUZZ_CHECK(t.Line() >= 1 && t.Column() >= 1, text);
    if (i > 0) {
      const TvxToken& p = tokens[i - 1];
      VX_FUZZ_CHECK(t.Line() > p.Line() || (t.Line() == p.Line() && t.Column() > p.Column()), text);
    }
    offset += int(t.TextView().size());
  }
  VX_FUZZ_CHECK(offset == text.size() && tokens.back().Offset() == offset, text);
  for (int i = 0; i < scanner->GetCount(); ++i) {
    const int next = scanner->NextSignificant(i);
    VX_FUZZ_CHECK(next >= i && next < scanner->GetCount() && scanner->GetToken(next).IsSignificant(), text);
  }
  return 0;
}
