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

namespace {
thread_local std::uint64_t tScans = 0;
} // namespace

std::uint64_t TvxBaseScanner::ScanCount()
{
  return tScans;
}

void TvxBaseScanner::Init(const QString& text)
{
  ++tScans;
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
  for (;;) {
    const int before = FPos;
    // Space runs, identifiers and single characters, the most frequent tokens,
    // cost no call where the dialect reads them as SetSpaceRuns and the like say.
    if (unsigned(FCh) < 128u) {
      if (const int start = FStarts[std::size_t(FCh)]; start != kStartNone) {
        // One place appends: the list's growth stays inline.
        int kind = start - kStartSingle, end = before + 1;
        if (start == kStartSpaceRun) {
          kind = FSpaceRunKind;
          end = RunEnd(*FSpaceRuns, end);
        } else if (start == kStartIdentifier) {
          kind = FIdentKind;
          end = RunEnd(*FIdentCont, end);
        }
        TvxToken& t = FTokens.emplace_back(BeginToken(kind));
        MoveTo(end);
        EndToken(t);
        if (start == kStartIdentifier)
          CheckLiteral(t);
        continue;
      }
    }
    // Constructed in the list itself: the token NextToken returns is not copied.
    const int kind = FTokens.emplace_back(TvxNextToken{this}).Kind();
    if (kind == _EOF)
      break;
    // A dialect automaton that accepts nothing would loop for ever.
    if (FPos == before)
      throw EInvalidOperation(QStringLiteral("%1.NextToken consumed no character").arg(ClassName()));
  }
  FTokens.back().SetTextView(QStringView(kEofText));
  FChars = nullptr;
  FSize = 0;

  // The look-ahead table in one pass from the end: every entry takes the
  // nearest significant token at or after it (the end of text is one).
  const std::size_t count = FTokens.size();
  if (FNextSigCapacity < count + 1)
    GrowNextSignificant(0);
  TvxNextSignificant* table = FNextSig.get();
  const TvxToken* tokens = FTokens.data();
  TvxNextSignificant next{int(count) - 1, tokens[count - 1].MatchKind()};
  table[count] = next;
  // The units of the significant tokens' texts, one more each: what the tree
  // texts expect to copy.
  qsizetype significantUnits = 0;
  for (std::size_t i = count; i-- > 0;) {
    const TvxToken& t = tokens[i];
    if (t.IsSignificant()) {
      next = {int(i), t.MatchKind()};
      significantUnits += t.TextView().size() + 1;
    }
    table[i] = next;
  }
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
