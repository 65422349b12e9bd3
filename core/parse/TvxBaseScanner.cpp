#include "core/parse/TvxBaseScanner.h"

#include "core/base/VxException.h"
#include "core/parse/EvxSQLError.h"
#include "core/lang/VxMessages.h"

#include <QChar>

#include <algorithm>

namespace vx {

namespace {

constexpr char16_t kEofText[] = u"EOF";

} // namespace

struct TvxBaseScanner::TvxNextToken {
  TvxBaseScanner* Scanner;
  operator TvxToken() const { return Scanner->NextToken(); }
};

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
  FStoredTexts.clear();
  FSource = text;
  // SQL averages more than four characters a token, spaces included.
  FTokens.reserve(std::size_t(text.size() / 4 + 8));
  FChars = reinterpret_cast<const char16_t*>(FSource.utf16());
  FSize = int(FSource.size());
  FPos = -1;
  FLine = 1;
  FLineStartOffset = 0;
  NextCh();
  // The look-ahead table is filled as the tokens come: a significant token
  // completes the entries from the first one still waiting up to its own.
  std::size_t waiting = 0, count = 0;
  qsizetype significantUnits = 0;
  for (;;) {
    const int before = FPos;
    // Constructed in the list itself: the token NextToken returns is not copied.
    const TvxToken& t = FTokens.emplace_back(TvxNextToken{this});
    ++count;
    const int kind = t.Kind();
    // A dialect automaton that accepts nothing would loop for ever.
    if (kind != _EOF && FPos == before)
      throw EInvalidOperation(QStringLiteral("%1.NextToken consumed no character").arg(ClassName()));
    if (count >= FNextSigCapacity)
      GrowNextSignificant(waiting);
    if (kind == _EOF)
      break;
    if (t.IsSignificant()) {
      const TvxNextSignificant next{int(count) - 1, t.MatchKind()};
      TvxNextSignificant* table = FNextSig.get();
      for (; waiting < count; ++waiting)
        table[waiting] = next;
      significantUnits += t.TextView().size() + 1;
    }
  }
  TvxToken& eof = FTokens.back();
  eof.SetTextView(QStringView(kEofText));
  const TvxNextSignificant last{int(FTokens.size()) - 1, eof.MatchKind()};
  for (; waiting <= FTokens.size(); ++waiting)
    FNextSig[waiting] = last;
  significantUnits += eof.TextView().size() + 1;
  FChars = nullptr;
  FSize = 0;
  FTreeTexts.Expect(significantUnits);
}

void TvxBaseScanner::GrowNextSignificant(std::size_t written)
{
  const std::size_t capacity = std::max(FTokens.capacity(), FTokens.size()) + 1;
  auto grown = std::make_unique_for_overwrite<TvxNextSignificant[]>(capacity);
  if (FNextSig)
    std::copy_n(FNextSig.get(), written, grown.get());
  FNextSig = std::move(grown);
  FNextSigCapacity = capacity;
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
  FCh = s.Ch;
  FOrigCh = s.OrigCh;
  FLine = s.Line;
  FLineStartOffset = s.LineStartOffset;
}

} // namespace vx
