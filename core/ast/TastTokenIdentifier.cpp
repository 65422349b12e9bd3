#include "core/ast/TastTokenIdentifier.h"

#include "core/ast/TastMeaning.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/xml/VxXmlHelpers.h"

#include <QVarLengthArray>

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
    : TastToken(context)
{
  SetCaseSensitive(caseSensitive);
  TastTokenIdentifier::SetToken(text);
}

TastTokenIdentifier::TastTokenIdentifier(TvxBaseSQLContext* context, QString text, bool caseSensitive,
                                         bool validIdentifier)
    : TastToken(context, std::move(text))
{
  SetCaseSensitive(caseSensitive);
  SetValidIdentifier(validIdentifier);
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
    SetCaseSensitive(false);
    TastTokenIdentifier::SetToken(text);
    return;
  }
  std::unique_ptr<TastTokenIdentifier> parsed = Context()->ParseIdentifierQuoteIfNeed(text);
  if (!parsed) {
    // Only a dialect that cannot read even a quoted text gets here: keep it as written.
    SetCaseSensitive(false);
    TastTokenIdentifier::SetToken(text);
    return;
  }
  SetCaseSensitive(parsed->CaseSensitive());
  TastToken::SetToken(parsed->Token());
  SetValidIdentifier(parsed->ValidIdentifier());
}

void TastTokenIdentifier::Clear()
{
  SetCaseSensitive(false);
  TastTokenIdentifier::SetToken(QString());
}

void TastTokenIdentifier::RecalcValidIdentifier()
{
  SetValidIdentifier(Context() && Context()->SyntaxProvider() && Context()->IsValidIdent(Token()));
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
    SetCaseSensitive(other->CaseSensitive());
    if (other->Context() == Context())
      SetValidIdentifier(other->ValidIdentifier());
    else
      RecalcValidIdentifier();
  }
}

void TastTokenIdentifier::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildIdentifier(vavezar, format, vavezar->QuoteIdentifiers());
}

namespace {

// Everything but a name written as it is: names to quote, empty names, names
// without a dialect, quoted names the dialect may need quoted.
[[gnu::noinline]] void BuildWithDialect(const TastTokenIdentifier& id, TSQLVavezar* vavezar,
                                        TvxIdentQuotation quotation)
{
  const QString& token = id.Token();
  const TvxBaseSyntaxProvider* provider = id.Context() ? id.Context()->SyntaxProvider() : nullptr;
  if (!provider) {
    // Without a dialect there are no quotes to write an empty name with.
    if (!token.isEmpty())
      vavezar->WriteIdentifier(token);
    return;
  }
  if (token.isEmpty()) {
    vavezar->WriteIdentifier(provider->GetQuoteBegin() + provider->GetQuoteEnd());
    return;
  }
  const bool caseSensitiveDialect = provider->IsIdentifiersCaseSensitive();
  const bool upper = provider->IsNonQuotedIdentifiersToUpperCase();
  bool quote = false;
  switch (quotation) {
  case TvxIdentQuotation::icNone:
    break;
  case TvxIdentQuotation::icAll:
    quote = true;
    break;
  case TvxIdentQuotation::icIfNeed:
    // A name written quoted keeps its quotes wherever, bare, the dialect would read
    // it as one of its words or as a name in another letter case.
    quote = !id.ValidIdentifier() || (id.CaseSensitive() && provider->QuotedNameNeedsQuotes(token));
    break;
  }
  if (!quote) {
    vavezar->WriteIdentifier(token);
    return;
  }
  // A one-character closing quote inside is doubled, so the text reads back as this
  // name and no other; longer quote strings are left as they are.
  const QString quoteBegin = provider->GetQuoteBegin();
  const QString quoteEnd = provider->GetQuoteEnd();
  const QString body = (id.CaseSensitive() || !caseSensitiveDialect) ? token
                       : upper                                       ? token.toUpper()
                                                                     : token.toLower();
  // Put together on the stack: quoted names are common in some dialects.
  QVarLengthArray<QChar, 128> text;
  text.append(quoteBegin.constData(), quoteBegin.size());
  if (quoteEnd.size() == 1) {
    for (const QChar c : body) {
      text.append(c);
      if (c == quoteEnd.front())
        text.append(c);
    }
  } else {
    text.append(body.constData(), body.size());
  }
  text.append(quoteEnd.constData(), quoteEnd.size());
  vavezar->WriteIdentifier(QStringView(text.constData(), text.size()));
}

} // namespace

void TastTokenIdentifier::BuildIdentifier(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*,
                                          TvxIdentQuotation quotation)
{
  // Most names are written as they are, whatever the dialect: decided before asking it.
  if (!Token().isEmpty() &&
      (quotation == TvxIdentQuotation::icNone ||
       (quotation == TvxIdentQuotation::icIfNeed && ValidIdentifier() && !CaseSensitive()))) {
    vavezar->WriteIdentifier(Token());
    return;
  }
  BuildWithDialect(*this, vavezar, quotation);
}

TvxXmlNode TastTokenIdentifier::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  TvxXmlNode element = parent.AppendElement(nodeName);
  element.SetAttribute(kNameAttribute, Token());
  element.SetAttribute(kCaseSensAttribute, CaseSensitive() ? QStringLiteral("True") : QStringLiteral("False"));
  return element;
}

void TastTokenIdentifier::LoadFromXMLNode(TvxXmlNode element)
{
  const bool hasName = element.HasAttribute(kNameAttribute);
  const bool hasFlag = element.HasAttribute(kCaseSensAttribute);
  const bool flag = hasFlag && XmlTextToBool(element.Attribute(kCaseSensAttribute));
  if (hasFlag)
    SetCaseSensitive(flag);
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
