#include "core/builder/TSQLVavezar.h"

#include "core/base/VxFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

void detail::TextBuffer::Grow(qsizetype extra)
{
  const qsizetype capacity = std::max(FLength + extra, FCapacity * 2 + 256);
  auto data = std::make_unique_for_overwrite<char16_t[]>(size_t(capacity));
  if (FLength > 0)
    std::memcpy(data.get(), FData.get(), size_t(FLength) * sizeof(char16_t));
  FData = std::move(data);
  FCapacity = capacity;
}

TSQLVavezar::TSQLVavezar(IvxBatchUpdatable* parent) : TSQLVavezar(parent, QStringLiteral("\r\n"))
{
}

TSQLVavezar::TSQLVavezar(IvxBatchUpdatable* parent, QString newLineText)
    : FNewLineText(std::move(newLineText)), FResultBuffer(std::make_unique<TvxSimpleStringVavezar>())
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
  try {
    BeforeDestruction();
  } catch (...) {
  }
  FCTESubDaderFormat.reset();
  FFromSubDaderFormat.reset();
  FExpressionsSubDaderFormat.reset();
  FMainDaderFormat.reset();
  FResultBuffer.reset();
}

void TSQLVavezar::Assign(const TPersistent* source)
{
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
  FMarginWidth = value > 0 ? double(value) : 2147483647.0;
  NotifyUpdated();
}

void TSQLVavezar::BeginBuild()
{
  BeginBuildInternal();
  FIndentTop = -1;
  FLineStart = true;
  FSpacePending = false;
  FPendingSpaceLevel = 2147483647;
}

void TSQLVavezar::EndBuild()
{
  EndBuildInternal();
}

QString TSQLVavezar::GetResult() const
{
  return FResultBuffer->ToWideString();
}

void TSQLVavezar::WriteKeyword(const QString& text)
{
  BeforeToken();
  switch (FKeywordFormat) {
  case TvxKeywordFormat::akfUpperCase:
    WriteKeywordInternal(text.toUpper());
    break;
  case TvxKeywordFormat::akfLowerCase:
    WriteKeywordInternal(text.toLower());
    break;
  case TvxKeywordFormat::akfFirstUpper:
    WriteKeywordInternal(text);
    break;
  }
  FLineStart = false;
}

void TSQLVavezar::WriteBuiltin(const QString& text)
{
  BeforeToken();
  WriteBuiltinInternal(text);
  FLineStart = false;
}

void TSQLVavezar::WriteIdentifier(const QString& text)
{
  BeforeToken();
  WriteIdentifierInternal(text);
  FLineStart = false;
}

void TSQLVavezar::WriteSymbol(const QString& text)
{
  BeforeToken();
  WriteSymbolInternal(text);
  FLineStart = false;
}

void TSQLVavezar::WriteNumber(const QString& text)
{
  BeforeToken();
  WriteNumberInternal(text);
  FLineStart = false;
}

void TSQLVavezar::WriteString(const QString& text)
{
  BeforeToken();
  WriteStringInternal(text);
  FLineStart = false;
}

void TSQLVavezar::WriteKeywordAndSpace(const QString& text, int level)
{
  WriteKeyword(text);
  Space(level);
}

void TSQLVavezar::Space(int level)
{
  if (!FSpacePending) {
    FSpacePending = true;
    FPendingSpaceLevel = level;
  } else if (level < FPendingSpaceLevel) {
    FPendingSpaceLevel = level;
  }
}

void TSQLVavezar::NewLine()
{
  // A space requested before the break is dropped first, so that writing the break
  // through WriteSymbol does not leave it at the end of the line.
  FSpacePending = false;
  if (!FLineStart)
    NewLineInternal();
  FLineStart = true;
}

void TSQLVavezar::NewLineOrSpace(bool newLine, int level)
{
  if (newLine)
    NewLine();
  else
    Space(level);
}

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
  double unit = CalcWeight(QStringLiteral(" "));
  if (!(unit > 0))
    unit = 1;
  WriteStringToResult(IndentText(qsizetype(std::ceil(x / unit))));
}

void TSQLVavezar::DoBeginBuildSQLForNode(TastNodeBase* node)
{
  if (OnBeginBuildSQLForNode)
    OnBeginBuildSQLForNode(this, node);
}

void TSQLVavezar::DoEndBuildSQLForNode(TastNodeBase* node)
{
  if (OnEndBuildSQLForNode)
    OnEndBuildSQLForNode(this, node);
}

double TSQLVavezar::CalcWeight(const QString& text) const
{
  return double(text.size());
}

void TSQLVavezar::DoAddIndent(double amount)
{
  ++FIndentTop;
  if (FIndentStack.size() < size_t(FIndentTop) + 1)
    FIndentStack.resize(size_t(FIndentTop) + 10);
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
  FResultBuffer->Clear();
}

void TSQLVavezar::EndBuildInternal()
{
}

void TSQLVavezar::SpaceInternal(int)
{
  WriteSymbol(QStringLiteral(" "));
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

void TSQLVavezar::WriteKeywordInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

void TSQLVavezar::WriteBuiltinInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

void TSQLVavezar::WriteIdentifierInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

void TSQLVavezar::WriteSymbolInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

void TSQLVavezar::WriteNumberInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

void TSQLVavezar::WriteStringInternal(const QString& text)
{
  FResultBuffer->Append(text);
}

QString TSQLVavezar::IndentText(qsizetype count)
{
  // Indents are few and short; only those are kept, so a freak deep one costs no memory later.
  constexpr qsizetype kCached = 256;
  if (count > kCached)
    return QString(count, u' ');
  if (FIndentTexts.size() <= size_t(count))
    FIndentTexts.resize(size_t(count) + 1);
  QString& text = FIndentTexts[size_t(count)];
  if (text.isNull())
    text = QString(count, u' ');
  return text;
}

TSQLVavezarFast::TSQLVavezarFast(IvxBatchUpdatable* parent) : TSQLVavezar(parent, QStringLiteral(" "))
{
}

void TSQLVavezarFast::NewLine()
{
  Space(3);
}

void TSQLVavezarFast::DoAddIndent(double)
{
  TSQLVavezar::DoAddIndent(0);
}

} // namespace vx
