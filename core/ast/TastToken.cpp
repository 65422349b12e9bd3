/*
 * Writes each kind of token back as SQL text and tells the meaning comparison what it stands for.
 * Both jobs are split by class: BuildSQLDirect hands the stored text to the builder call for its
 * kind, which leaves the styling to the builder, while DescribeMeaning gives the text to
 * TastMeaning, exact or upper-cased. The text itself lives in TastToken alone, so the derived
 * classes mostly differ in these two overrides.
 */
#include "core/ast/TastToken.h"

#include "core/builder/TSQLVavezar.h"
#include "core/ast/TastMeaning.h"

namespace vx {

VX_AST_CLASS_IMPL(TastToken)
VX_AST_CLASS_IMPL(TastTokenSymbol)
VX_AST_CLASS_IMPL(TastTokenKeyword)
VX_AST_CLASS_IMPL(TastTokenBuiltin)
VX_AST_CLASS_IMPL(TastTokenNumber)
VX_AST_CLASS_IMPL(TastTokenString)
VX_AST_CLASS_IMPL(TastTokenUnicodeString)
VX_AST_CLASS_IMPL(TastNodeSpace)
VX_AST_CLASS_IMPL(TastNodeNewLine)

void TastToken::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  // Goes through the virtual SetToken, so a derived class such as TastTokenIdentifier recomputes
  // what it keeps about the text.
  if (auto* other = AssignSourceAs<TastToken>(this, source))
    SetToken(other->FToken);
}

void TastToken::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteIdentifier(Token());
}

void TastTokenSymbol::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteSymbol(Token());
}

void TastTokenKeyword::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(Token());
}

void TastTokenBuiltin::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteBuiltin(Token());
}

void TastTokenNumber::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteNumber(Token());
}

void TastTokenString::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteString(Token());
}

void TastTokenUnicodeString::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TastTokenString::BuildSQLDirect(vavezar, format);
  // Without an escape literal, the output is that of a plain string.
  if (!FEscape)
    return;
  vavezar->Space(3);
  vavezar->WriteKeyword(QStringLiteral("UEscape"));
  vavezar->Space(3);
  FEscape->BuildSQL(vavezar, format);
}

void TastNodeSpace::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TastNodeSpace>(this, source))
    FLevel = other->FLevel;
}

void TastNodeSpace::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->Space(FLevel);
}

void TastNodeNewLine::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->NewLine();
}

int iSimpleCompareTokens(const TastToken* a, const TastToken* b)
{
  // Negative, zero or positive like QString::compare: "Select" and "SELECT" give 0. Both pointers
  // must be non-null, and flags such as an identifier's CaseSensitive play no part.
  return QString::compare(a->Token(), b->Token(), Qt::CaseInsensitive);
}

void TastToken::DescribeMeaning(TastMeaning& meaning) const
{
  // The text counts exactly as written, the default for kinds that don't override it.
  meaning.Text(Token());
}

// Keywords and built-in names mean the same in any letter case.
void TastTokenKeyword::DescribeMeaning(TastMeaning& meaning) const
{
  meaning.Text(Token().toUpper());
}

void TastTokenBuiltin::DescribeMeaning(TastMeaning& meaning) const
{
  meaning.Text(Token().toUpper());
}

void TastTokenSymbol::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
}

void TastTokenNumber::DescribeMeaning(TastMeaning& meaning) const
{
  // No numeric value is worked out: 1.0 and 1.00 are described as different texts.
  Inherited::DescribeMeaning(meaning);
}

void TastTokenString::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
}

void TastNodeSpace::DescribeMeaning(TastMeaning& meaning) const
{
  meaning.Value("level", FLevel);
}

} // namespace vx
