#pragma once

#include "core/ast/TastToken.h"
#include "core/builder/VxBuilderTypes.h"
#include "core/xml/TvxXmlDocument.h"

namespace vx {

// One name part. A quoted (delimited) identifier keeps its exact letter case and
// is stored without its quotes, with CaseSensitive set. ValidIdentifier caches
// whether the text may be written unquoted in the context's dialect; it follows
// every change of the text and of the dialect.
class TastTokenIdentifier : public TastToken {
  VX_AST_CLASS(TastTokenIdentifier, TastToken)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TastTokenIdentifier(TvxBaseSQLContext* context);
  // The text and the flag as given, without parsing.
  TastTokenIdentifier(TvxBaseSQLContext* context, const QString& text, bool caseSensitive);
  // The text as the dialect reads it (see SetTokenStr).
  TastTokenIdentifier(TvxBaseSQLContext* context, const QString& text);
  // A name its parser already judged: whether the text may be written
  // unquoted is given, not looked up (parsers create thousands a statement).
  TastTokenIdentifier(TvxBaseSQLContext* context, QString text, bool caseSensitive, bool validIdentifier);

  bool CaseSensitive() const { return ClassFlag(kCaseSensitive); }
  void SetCaseSensitive(bool value) { SetClassFlag(kCaseSensitive, value); }
  bool ValidIdentifier() const { return ClassFlag(kValidIdentifier); }

  // Stores the text and recomputes ValidIdentifier.
  void SetToken(const QString& text) override;
  // Reads text as the dialect does: as one identifier, else as a quoted one, so
  // any text gives an identifier. An empty text clears.
  void SetTokenStr(const QString& text);
  void Clear();
  void RecalcValidIdentifier();

  void SyntaxProviderChanged() override;
  // From another identifier also CaseSensitive; ValidIdentifier is copied within
  // one context and recomputed across contexts.
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // Writes the identifier quoted as quotation and the dialect require.
  void BuildIdentifier(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, TvxIdentQuotation quotation);

  // An element nodeName appended to parent, with the text (without quotes) in
  // "name" and the flag in "case_sens".
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const;
  // Takes "name" (without parsing) and "case_sens" when present; a missing
  // attribute leaves its member as it was. A "case_sens" that is no Boolean
  // raises EConvertError before anything changes.
  void LoadFromXMLNode(TvxXmlNode element);

private:
  static constexpr std::uint8_t kCaseSensitive = 1;
  static constexpr std::uint8_t kValidIdentifier = 2;
  void SetValidIdentifier(bool value) { SetClassFlag(kValidIdentifier, value); }
};

} // namespace vx
