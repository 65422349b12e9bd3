#include "core/ast/TastTokenIdentifier.h"

#include "core/ast/TastMeaning.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/xml/VxXmlHelpers.h"

namespace vx {

namespace {

const QString kNameAttribute = QStringLiteral("name");
const QString kCaseSensAttribute = QStringLiteral("case_sens");

} // namespace

VX_AST_CLASS_IMPL(TastTokenIdentifier)

TastTokenIdentifier::TastTokenIdentifier(TvxBaseSQLContext* context) : TastToken(context)
{
}

TastTokenIdentifier::TastTokenIdentifier(TvxBaseSQLContext* context, const QString& text, bool caseSensitive)
    : TastToken(context), FCaseSensitive(caseSensitive)
{
  TastTokenIdentifier::SetToken(text);
}

TastTokenIdentifier::TastTokenIdentifier(TvxBaseSQLContext* context, const QString& text, bool caseSensitive,
                                         bool validIdentifier)
    : TastToken(context, text), FCaseSensitive(caseSensitive), FValidIdentifier(validIdentifier)
{
}

TastTokenIdentifier::TastTokenIdentifier(TvxBaseSQLContext* context, const QString& text) : TastToken(context)
{
  SetTokenStr(text);
}

void TastTokenIdentifier::SetToken(const QString& text)
{
  TastToken::SetToken(text);
  RecalcValidIdentifier();
}

void TastTokenIdentifier::SetTokenStr(const QString& text)
{
  if (text.isEmpty() || !Context()) {
    FCaseSensitive = false;
    TastTokenIdentifier::SetToken(text);
    return;
  }
  std::unique_ptr<TastTokenIdentifier> parsed = Context()->ParseIdentifierQuoteIfNeed(text);
  if (!parsed) {
    // Only a dialect that cannot read even a quoted text gets here: keep it as written.
    FCaseSensitive = false;
    TastTokenIdentifier::SetToken(text);
    return;
  }
  FCaseSensitive = parsed->FCaseSensitive;
  TastToken::SetToken(parsed->Token());
  FValidIdentifier = parsed->FValidIdentifier;
}

void TastTokenIdentifier::Clear()
{
  FCaseSensitive = false;
  TastTokenIdentifier::SetToken(QString());
}

void TastTokenIdentifier::RecalcValidIdentifier()
{
  FValidIdentifier = Context() && Context()->SyntaxProvider() && Context()->IsValidIdent(Token());
}

void TastTokenIdentifier::SyntaxProviderChanged()
{
  TastToken::SyntaxProviderChanged();
  RecalcValidIdentifier();
}

void TastTokenIdentifier::Assign(const TPersistent* source)
{
  TastToken::Assign(source);
  if (auto* other = AssignSourceAs<TastTokenIdentifier>(this, source)) {
    FCaseSensitive = other->FCaseSensitive;
    if (other->Context() == Context())
      FValidIdentifier = other->FValidIdentifier;
    else
      RecalcValidIdentifier();
  }
}

void TastTokenIdentifier::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildIdentifier(vavezar, format, vavezar->QuoteIdentifiers());
}

void TastTokenIdentifier::BuildIdentifier(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*,
                                          TvxIdentQuotation quotation)
{
  const TvxBaseSyntaxProvider* provider = Context() ? Context()->SyntaxProvider() : nullptr;
  if (!provider) {
    // Without a dialect there are no quotes to write an empty name with.
    if (!Token().isEmpty())
      vavezar->WriteIdentifier(Token());
    return;
  }
  if (Token().isEmpty()) {
    vavezar->WriteIdentifier(provider->GetQuoteBegin() + provider->GetQuoteEnd());
    return;
  }
  const bool caseSensitiveDialect = provider->IsIdentifiersCaseSensitive();
  // The folded spelling matters only for case-sensitive names of a case-sensitive
  // dialect; most names are written without it.
  const auto folded = [&] {
    return provider->IsNonQuotedIdentifiersToUpperCase() ? Token().toUpper() : Token().toLower();
  };
  bool quote = false;
  switch (quotation) {
  case TvxIdentQuotation::icNone:
    break;
  case TvxIdentQuotation::icAll:
    quote = true;
    break;
  case TvxIdentQuotation::icIfNeed:
    quote = !FValidIdentifier || (FCaseSensitive && caseSensitiveDialect && Token() != folded());
    break;
  }
  if (!quote) {
    vavezar->WriteIdentifier(Token());
    return;
  }
  // A one-character closing quote inside is doubled, so the text reads back as this
  // name and no other; longer quote strings are left as they are.
  const QString quoteBegin = provider->GetQuoteBegin();
  const QString quoteEnd = provider->GetQuoteEnd();
  QString body = (FCaseSensitive || !caseSensitiveDialect) ? Token() : folded();
  if (quoteEnd.size() == 1)
    body.replace(quoteEnd, quoteEnd + quoteEnd);
  vavezar->WriteIdentifier(quoteBegin + body + quoteEnd);
}

TvxXmlNode TastTokenIdentifier::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  TvxXmlNode element = parent.AppendElement(nodeName);
  element.SetAttribute(kNameAttribute, Token());
  element.SetAttribute(kCaseSensAttribute, FCaseSensitive ? QStringLiteral("True") : QStringLiteral("False"));
  return element;
}

void TastTokenIdentifier::LoadFromXMLNode(TvxXmlNode element)
{
  const bool hasName = element.HasAttribute(kNameAttribute);
  const bool hasFlag = element.HasAttribute(kCaseSensAttribute);
  const bool flag = hasFlag && XmlTextToBool(element.Attribute(kCaseSensAttribute));
  if (hasFlag)
    FCaseSensitive = flag;
  if (hasName)
    SetToken(element.Attribute(kNameAttribute));
}

// A name means what the context compares: CaseSensitive is part of the folding.
void TastTokenIdentifier::DescribeMeaning(TastMeaning& meaning) const
{
  const TvxBaseSQLContext* context = Context();
  meaning.Text(context ? context->FoldIdentifier(*this) : Token());
}

} // namespace vx
