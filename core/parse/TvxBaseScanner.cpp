#include "core/parse/TvxBaseScanner.h"

#include "core/base/VxException.h"
#include "core/parse/EvxSQLError.h"
#include "core/lang/VxMessages.h"

#include <QChar>

namespace vx {

namespace {

constexpr std::array<std::int16_t, 128> MakeAsciiLower()
{
  std::array<std::int16_t, 128> a{};
  for (int i = 0; i < 128; ++i)
    a[i] = std::int16_t(i >= 'A' && i <= 'Z' ? i + 32 : i);
  return a;
}

constexpr char16_t kEofText[] = u"EOF";

} // namespace

const std::array<std::int16_t, 128> TvxBaseScanner::kAsciiLower = MakeAsciiLower();

const TvxToken& TvxBaseScanner::NoToken()
{
  static const TvxToken t = [] {
    TvxToken e;
    e.SetTextView(QStringView(kEofText));
    return e;
  }();
  return t;
}

TvxBaseScanner::TvxBaseScanner()
{
  FIgnoreSet.SetItems(' ', true);
}

TvxBaseScanner::~TvxBaseScanner() = default;

char16_t TvxBaseScanner::LowerCase(char16_t c)
{
  const char32_t l = QChar::toLower(char32_t(c));
  // A character whose lower case leaves the basic plane keeps its spelling.
  return l > 0xFFFF ? c : char16_t(l);
}

void TvxBaseScanner::EnsureInitialized()
{
  if (FInitialized)
    return;
  FInitialized = true;
  InitInternal();
}

void TvxBaseScanner::Init(const QString& text)
{
  EnsureInitialized();
  if (text.size() > MaxTextLength)
    throw EvxSQLError(LocalizedMessage(vxRDTextTooLong), nullptr);
  FTokens.clear();
  FNextSig.clear();
  FStoredTexts.clear();
  FSource = text;
  // SQL averages more than four characters a token, spaces included.
  FTokens.reserve(std::size_t(text.size() / 4 + 8));
  FBuffer.Fill(FSource);
  FPos = -1;
  FLine = 1;
  FLineStartOffset = 0;
  NextCh();
  for (;;) {
    const int before = FPos;
    TvxToken t = NextToken();
    const int kind = t.Kind();
    // A dialect automaton that accepts nothing would loop for ever.
    if (kind != _EOF && FPos == before)
      throw EInvalidOperation(QStringLiteral("%1.NextToken consumed no character").arg(ClassName()));
    FTokens.push_back(t);
    if (kind == _EOF)
      break;
  }
  FTokens.back().SetTextView(QStringView(kEofText));
  FBuffer.Fill(QString());

  FNextSig.resize(FTokens.size() + 1);
  TvxNextSignificant next{int(FTokens.size()) - 1, FTokens.back().MatchKind()};
  FNextSig[FTokens.size()] = next;
  qsizetype significantUnits = 0;
  for (int i = int(FTokens.size()) - 1; i >= 0; --i) {
    const TvxToken& token = FTokens[std::size_t(i)];
    if (token.IsSignificant()) {
      next = {i, token.MatchKind()};
      significantUnits += token.TextView().size() + 1;
    }
    FNextSig[std::size_t(i)] = next;
  }
  FTreeTexts.Expect(significantUnits);
}

std::optional<TvxToken> TvxBaseScanner::NewLineToken()
{
  if (FCh != '\r' && FCh != '\n')
    return std::nullopt;
  TvxToken t = BeginToken(_NewLine);
  const bool cr = FCh == '\r';
  NextCh();
  if (cr && FCh == '\n')
    NextCh();
  EndToken(t);
  ++FLine;
  FLineStartOffset = FPos;
  return t;
}

QStringView TvxBaseScanner::StoreText(QString text)
{
  FStoredTexts.push_back(std::move(text));
  return QStringView(FStoredTexts.back());
}

void TvxBaseScanner::RestoreState(const TvxScanState& s)
{
  FPos = s.Pos;
  FBuffer.SetPos(s.BufferPos);
  FCh = s.Ch;
  FOrigCh = s.OrigCh;
  FLine = s.Line;
  FLineStartOffset = s.LineStartOffset;
}

} // namespace vx
