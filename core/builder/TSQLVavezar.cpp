/*
 * Holds the parts of the builder that are too rare or too large for the inline token path.
 * BeginBuild resets the buffer, the indentation stack and the token state. Each token then either
 * goes straight to the buffer or, when an indentation, a case mapping or a subclass writer is
 * involved, passes through WriteTokenSlow. That method settles what is owed from earlier calls
 * before it writes the text. EndBuild must run before GetResult, because a buffering subclass
 * hands over its last line there. Option changes renew a stamp that callers can compare to reuse
 * earlier text.
 */
#include "core/builder/TSQLVavezar.h"

#include "core/base/VxFormat.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace vx {

namespace {
thread_local std::uint64_t tBuilds = 0;
// Shared by all threads so that no two builders draw the same stamp. Relaxed order is enough,
// since only uniqueness matters and no other data is published with it.
std::atomic<std::uint64_t> gOptionsStamps{0};

std::uint64_t NextOptionsStamp()
{
  return gOptionsStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

// Makes room for at least extra more units and at least doubles the block, so repeated appends
// stay cheap. An empty buffer asked for 10 gets 256; a full one of 256 asked for 10 gets max(266,
// 768) = 768.
void detail::TextBuffer::Grow(qsizetype extra)
{
  const qsizetype length = Length();
  const qsizetype capacity = std::max(length + extra, qsizetype(FLimit - FData.get()) * 2 + 256);
  auto data = std::make_unique_for_overwrite<char16_t[]>(size_t(capacity));
  if (length > 0)
    std::memcpy(data.get(), FData.get(), size_t(length) * sizeof(char16_t));
  // This frees the old block, so both cursors are rebuilt from the length taken beforehand.
  FData = std::move(data);
  FEnd = FData.get() + length;
  FLimit = FData.get() + capacity;
}

// Reserves one unit more than the text for the space slot, so the repeated AppendSpaced passes its
// room check and cannot come back here. The text must not lie in this buffer, whose old block Grow
// frees.
void detail::TextBuffer::AppendSpacedGrowing(bool space, const QChar* text, qsizetype length)
{
  Grow(length + 1);
  AppendSpaced(space, text, length);
}

TSQLVavezar::TSQLVavezar(IvxBatchUpdatable* parent) : TSQLVavezar(parent, QStringLiteral("\r\n"))
{
}

TSQLVavezar::TSQLVavezar(IvxBatchUpdatable* parent, QString newLineText)
    : FNewLineText(std::move(newLineText)), FOptionsStamp(NextOptionsStamp())
{
  FMainDaderFormat = std::make_unique<TSQLVavezarSelectFormat>(this);
  FExpressionsSubDaderFormat = std::make_unique<TSQLVavezarSelectFormat>(this);
  FFromSubDaderFormat = std::make_unique<TSQLVavezarSelectFormat>(this);
  FCTESubDaderFormat = std::make_unique<TSQLVavezarSelectFormat>(this);

  // Sub-queries inside expressions stay compact by default.
  FExpressionsSubDaderFormat->SetMainPartsFromNewLine(false);
  TSQLVavezarFromClauseFormat* from = FExpressionsSubDaderFormat->FromClauseFormat();
  from->SetNewLineAfterDatasource(false);
  from->SetNewLineAfterJoin(false);
  from->SetNewLineBeforeJoinExpression(false);
  from->SetNewLineBeforeComma(false);

  // Attached last, so setting up the defaults does not report an update to the owner.
  SetParent(parent);
}

TSQLVavezar::~TSQLVavezar()
{
  // An exception leaving a destructor would terminate the program, so it ends here.
  try {
    BeforeDestruction();
  } catch (...) {
  }
  // The formats hold this builder as their parent, so they go before any of its own members are
  // destroyed.
  FCTESubDaderFormat.reset();
  FFromSubDaderFormat.reset();
  FExpressionsSubDaderFormat.reset();
  FMainDaderFormat.reset();
}

void TSQLVavezar::Assign(const TPersistent* source)
{
  // Any builder class passes this cast, so options can be copied between builders of different
  // kinds.
  const auto* src = dynamic_cast<const TSQLVavezar*>(source);
  if (!src) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  detail::InBatch(*this, [&] {
    SetRightMargin(src->RightMargin());
    SetKeywordFormat(src->KeywordFormat());
    SetQuoteIdentifiers(src->QuoteIdentifiers());
    SetMainDaderFormat(src->MainDaderFormat());
    SetExpressionsSubDaderFormat(src->ExpressionsSubDaderFormat());
    SetFromSubDaderFormat(src->FromSubDaderFormat());
    SetCTESubDaderFormat(src->CTESubDaderFormat());
    SetObjectPrefixSkipping(src->ObjectPrefixSkipping());
    SetUseAltNames(src->UseAltNames());
    SetExpandVirtualFields(src->ExpandVirtualFields());
    SetExpandVirtualObjects(src->ExpandVirtualObjects());
    SetOuterKeywordInLinks(src->OuterKeywordInLinks());
    SetInnerKeywordInLinks(src->InnerKeywordInLinks());
    SetAsKeywordInExpressionAlias(src->AsKeywordInExpressionAlias());
    SetAsKeywordInObjectAlias(src->AsKeywordInObjectAlias());
    SetParenthesizeANDGroups(src->ParenthesizeANDGroups());
    SetParenthesizeSingleCriterion(src->ParenthesizeSingleCriterion());
  });
}

void TSQLVavezar::SetRightMargin(int value)
{
  if (FRightMargin == value)
    return;
  FRightMargin = value;
  // With 0 or -5, RightMargin still returns the value as set, while the width in effect becomes
  // practically unlimited. Both fields are updated before the notification.
  FMarginWidth = value > 0 ? double(value) : 2147483647.0;
  NotifyUpdated();
}

std::uint64_t TSQLVavezar::BuildCount()
{
  return tBuilds;
}

// Stamped as the change is made, not when a batch closes: text read inside a batch
// must not be taken for the text of the options before it.
void TSQLVavezar::NotifyUpdated()
{
  FOptionsStamp = NextOptionsStamp();
  TvxUpdatablePersistent::NotifyUpdated();
}

void TSQLVavezar::NotifyChildUpdated(TObject* child)
{
  FOptionsStamp = NextOptionsStamp();
  TvxUpdatablePersistent::NotifyChildUpdated(child);
}

void TSQLVavezar::BeginBuild()
{
  ++tBuilds;
  // The exact type is compared, so any other subclass takes the virtual writers even if it
  // overrides nothing. A Write...Internal override added to one of these two classes would be
  // bypassed.
  const bool direct = typeid(*this) == typeid(TSQLVavezar) || typeid(*this) == typeid(TSQLVavezarFast);
  BeginBuildInternal();
  // Drops levels left open by a build that failed halfway.
  FIndentTop = -1;
  FTokenState = direct ? kLineStart : kLineStart | kIndirect;
  FPendingSpaceLevel = 2147483647;
}

void TSQLVavezar::EndBuild()
{
  EndBuildInternal();
}

QString TSQLVavezar::GetResult() const
{
  return FResultBuffer.ToWideString();
}

namespace {

// Keywords are ASCII words as a rule; those are case-mapped on the stack, and only other
// texts go through QString's full mapping.
template <bool Upper, class Write> void WriteCaseMapped(QStringView text, Write&& write)
{
  constexpr qsizetype kShort = 64;
  char16_t buffer[kShort];
  if (text.size() <= kShort) {
    // The first non-ASCII character abandons the buffer, and the whole text is mapped again below,
    // where its length may change. An empty text completes the loop at once and is written as
    // empty.
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
      const char16_t c = text[i].unicode();
      if (c >= 0x80)
        break;
      if (Upper)
        buffer[i] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
      else
        buffer[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    if (i == text.size()) {
      write(QStringView(buffer, i));
      return;
    }
  }
  const QString mapped = Upper ? text.toString().toUpper() : text.toString().toLower();
  write(QStringView(mapped));
}

} // namespace

// A token at a line start, a case-mapped keyword, or any token of a builder that
// writes in its own way: the owed indentation and the pending space first, then
// the text.
void TSQLVavezar::WriteTokenSlow(TokenKind kind, QStringView text)
{
  const bool direct = !(FTokenState & kIndirect);
  if (FTokenState & kLineStart) {
    if (direct)
      DoIndent();
    else
      WriteIndent();
    // A space requested after the break is dropped too, so a line begins with its indentation
    // alone.
    FTokenState &= std::uint8_t(~(kLineStart | kSpacePending));
  }
  if (FTokenState & kSpacePending) {
    // Cleared before the call because the base SpaceInternal writes through WriteSymbol, which
    // re-enters this method; with the bit still set it would recurse without end.
    FTokenState &= std::uint8_t(~kSpacePending);
    if (direct)
      FResultBuffer.Append(u' ');
    else
      SpaceInternal(FPendingSpaceLevel);
  }
  if (kind == TokenKind::Keyword) {
    const auto write = [this, direct](QStringView mapped) {
      if (direct)
        FResultBuffer.Append(mapped);
      else
        WriteKeywordInternal(mapped);
    };
    switch (FKeywordFormat) {
    case TvxKeywordFormat::akfUpperCase:
      WriteCaseMapped<true>(text, write);
      break;
    case TvxKeywordFormat::akfLowerCase:
      WriteCaseMapped<false>(text, write);
      break;
    case TvxKeywordFormat::akfFirstUpper:
      write(text);
      break;
    }
  } else if (direct) {
    FResultBuffer.Append(text);
  } else {
    switch (kind) {
    case TokenKind::Keyword: // written above
      break;
    case TokenKind::Identifier:
      WriteIdentifierInternal(text);
      break;
    case TokenKind::Builtin:
      WriteBuiltinInternal(text);
      break;
    case TokenKind::Symbol:
      WriteSymbolInternal(text);
      break;
    case TokenKind::Number:
      WriteNumberInternal(text);
      break;
    case TokenKind::String:
      WriteStringInternal(text);
      break;
    }
  }
  FTokenState &= std::uint8_t(~kLineStart);
}

void TSQLVavezar::NewLine()
{
  // A space requested before the break is dropped first, so that writing the break
  // through WriteSymbol does not leave it at the end of the line.
  FTokenState &= std::uint8_t(~kSpacePending);
  if (FTokenState == 0)
    FResultBuffer.Append(FNewLineText); // what NewLineInternal writes, without the calls
  else if (!(FTokenState & kLineStart))
    NewLineInternal();
  // Set last, because a break written through WriteSymbol counts as a token and clears this bit.
  FTokenState |= kLineStart;
}

// Kept apart from DoAddIndent so that a buffering builder can queue the change here and apply it
// when the line is written.
void TSQLVavezar::AddIndent(double amount)
{
  DoAddIndent(amount);
}

void TSQLVavezar::EndIndent()
{
  DoEndIndent();
}

void TSQLVavezar::WriteIndent()
{
  WriteIndentInternal();
}

double TSQLVavezar::CurrentIndent() const
{
  return FIndentTop < 0 ? 0.0 : FIndentStack[size_t(FIndentTop)];
}

void TSQLVavezar::GoodNewLinePos(int priority)
{
  GoodNewLinePosInternal(priority);
}

void TSQLVavezar::DoIndent()
{
  const double x = CurrentIndent();
  if (x <= 0)
    return;
  // The classes that write directly measure a space as 1.
  double unit = FTokenState & kIndirect ? CalcWeight(u" ") : 1.0;
  // Catches a zero, negative or NaN width from an overridden CalcWeight before the division.
  if (!(unit > 0))
    unit = 1;
  // Rounds up to whole spaces: an indent of 5 with a space 2 wide gives 3.
  FResultBuffer.AppendRepeated(u' ', qsizetype(std::ceil(x / unit)));
}

double TSQLVavezar::CalcWeight(QStringView text) const
{
  return double(text.size());
}

void TSQLVavezar::DoAddIndent(double amount)
{
  ++FIndentTop;
  if (FIndentStack.size() < size_t(FIndentTop) + 1)
    FIndentStack.resize(size_t(FIndentTop) + 10);
  // Each entry holds the running total, so adding 2 and then 4 stores 2 and 6, and ending a level
  // brings back the previous total.
  FIndentStack[size_t(FIndentTop)] = FIndentTop == 0 ? amount : FIndentStack[size_t(FIndentTop) - 1] + amount;
}

void TSQLVavezar::DoEndIndent()
{
  if (FIndentTop < 0)
    throw EListError(
        Format("%s: EndIndent without a matching AddIndent (the indentation stack is empty)", {ClassName()}));
  FIndentStack[size_t(FIndentTop)] = 0;
  --FIndentTop;
}

void TSQLVavezar::BeginBuildInternal()
{
  FResultBuffer.Clear();
}

void TSQLVavezar::EndBuildInternal()
{
}

void TSQLVavezar::SpaceInternal(int)
{
  WriteSymbol(u" ");
}

void TSQLVavezar::NewLineInternal()
{
  WriteSymbol(FNewLineText);
}

void TSQLVavezar::WriteIndentInternal()
{
  DoIndent();
}

void TSQLVavezar::GoodNewLinePosInternal(int)
{
}

// The text arrives with its case already mapped; an override should not map it again.
void TSQLVavezar::WriteKeywordInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

void TSQLVavezar::WriteBuiltinInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

void TSQLVavezar::WriteIdentifierInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

void TSQLVavezar::WriteSymbolInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

void TSQLVavezar::WriteNumberInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

void TSQLVavezar::WriteStringInternal(QStringView text)
{
  FResultBuffer.Append(text);
}

TSQLVavezarFast::TSQLVavezarFast(IvxBatchUpdatable* parent) : TSQLVavezar(parent, QStringLiteral(" "))
{
}

void TSQLVavezarFast::NewLine()
{
  // Breaks and spaces in a row merge into one pending space, and one left after the last token is
  // never written.
  Space(3);
}

void TSQLVavezarFast::DoAddIndent(double)
{
  // Totals of zero make DoIndent return without writing.
  TSQLVavezar::DoAddIndent(0);
}

} // namespace vx
