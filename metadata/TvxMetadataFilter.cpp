/*
 * Applies include and exclude masks on schema and object names in two ways: as a test on a loaded
 * metadata object, and as SQL condition text for a catalogue query. The test finds the object's
 * kind and compares its names with the items that apply to it. The condition builder translates
 * each item's masks into LIKE patterns and joins them. It hands every pattern to a writer
 * function, which either quotes it as a literal or binds it as a parameter, so both public
 * overloads share one builder.
 */
#include "metadata/TvxMetadataFilter.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/TMask.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/TParam.h"
#include "metadata/TvxMetadataObject.h"

#include <functional>
#include <optional>

namespace vx {

namespace {

// Recognises only an empty mask and a single "%". A mask such as "%%" takes the normal matching
// path.
bool MatchesEverything(const QString& mask)
{
  return mask.isEmpty() || mask == u"%";
}

// Compares in memory, with "_" for one character and "%" for any run, the same wildcards that
// Pattern translates for the server.
bool MaskMatches(const QString& mask, const QString& text, bool caseSensitive)
{
  return MatchesEverything(mask) || MatchesMask(text, mask, caseSensitive, u'_', u'%');
}

// Tests the classes in turn and returns the first that fits. Any other object, as well as a null
// pointer, gives nullopt, because dynamic_cast then yields null each time.
std::optional<TvxMetadataFilterApplyFor> KindOf(const TvxMetadataObject* object)
{
  if (dynamic_cast<const TvxMetadataTable*>(object))
    return TvxMetadataFilterApplyFor::mfTables;
  if (dynamic_cast<const TvxMetadataView*>(object))
    return TvxMetadataFilterApplyFor::mfViews;
  if (dynamic_cast<const TvxMetadataProcedure*>(object))
    return TvxMetadataFilterApplyFor::mfProcedures;
  if (dynamic_cast<const TvxMetadataSynonym*>(object))
    return TvxMetadataFilterApplyFor::mfSynonyms;
  return std::nullopt;
}

// The mask as a LIKE pattern: the wildcards become the server's; runs in [...]
// or "..." are copied literally without their brackets or quotes.
QString Pattern(const QString& mask, const QString& anyString, const QString& anyChar)
{
  // With "*" and "?" as the server's wildcards, the mask a_[x%]% becomes a?x%*: the bracketed
  // percent sign is copied, the outer one is translated.
  QString result;
  result.reserve(mask.size());
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u'%') {
      result += anyString;
    } else if (c == u'_') {
      result += anyChar;
    } else if (c == u'[' || c == u'"') {
      const QChar close = c == u'[' ? QChar(u']') : QChar(u'"');
      // Stops on the closing character, which the outer loop's increment then skips. If it is
      // missing, the rest of the mask is copied literally.
      for (++i; i < mask.size() && mask[i] != close; ++i)
        result += mask[i];
    } else {
      result += c;
    }
  }
  return result;
}

// How a pattern goes into the condition: as the text of its operand (after "like"); the
// case-insensitive form names the upper-case function to apply to it there (else empty).
using TPatternWriter = std::function<QString(const QString& pattern, const QString& upper)>;

QString MaskCondition(const QString& column, const QString& mask, bool caseSensitive, bool exclude,
                      const QString& upper, const QString& anyString, const QString& anyChar,
                      const TPatternWriter& writePattern)
{
  // An empty result means this column needs no condition; the builder leaves it out.
  if (MatchesEverything(mask))
    return QString();
  const QString pattern = Pattern(mask, anyString, anyChar);
  const QString like = exclude ? QStringLiteral(" not like ") : QStringLiteral(" like ");
  // A case-sensitive mask compares the bare column, for example (name like 'ab%').
  if (caseSensitive)
    return u'(' + column + like + writePattern(pattern, QString()) + u')';
  // Otherwise the function goes around both sides, as in (UPPER(name) like UPPER('ab%')), so the
  // server folds column and pattern by the same rules.
  return u'(' + upper + u'(' + column + u')' + like + writePattern(pattern, upper) + u')';
}

// The pattern as a string literal, its single quotes doubled.
QString PatternLiteral(const QString& pattern, const QString& upper)
{
  const QString literal = SQLQuoteString(pattern);
  return upper.isEmpty() ? literal : upper + u'(' + literal + u')';
}

// LIKE reads a backslash as its escape character on some servers; a pattern that
// holds one names its own escape character, so that the backslash stands for itself.
const QChar PatternEscape = u'!';

// The pattern bound as a new parameter of params. The upper-case function gets the
// parameter with a declared type: some servers refuse an untyped one as an argument.
QString PatternParam(const QString& pattern, const QString& upper, TParams& params)
{
  // The escape clause is added only for patterns with a backslash; others stay free of it.
  const bool escaped = pattern.contains(u'\\');
  QString value = pattern;
  // Once "!" is the escape character, one that belongs to the pattern must be doubled to stand for
  // itself: a!b\c is bound as a!!b\c.
  if (escaped)
    value.replace(PatternEscape, QString(2, PatternEscape));
  QString name;
  // Starts at the count plus one and moves up until the name is free. With two parameters present
  // it tries VX_MASK3, then VX_MASK4 if that is taken. The empty-name test makes the loop run at
  // least once.
  for (int n = params.Count() + 1; name.isEmpty() || params.FindParam(name); ++n)
    name = QStringLiteral("VX_MASK%1").arg(n);
  // Adds the parameter to the caller's set, so the next mask sees it and picks another name.
  params.CreateParam(TFieldType::ftString, name, TParamType::ptInput).SetAsString(value);
  QString text = u':' + name;
  if (!upper.isEmpty())
    text = upper + QStringLiteral("(cast(") + text + QStringLiteral(" as varchar(254)))");
  // Has to come last, after the function's closing bracket, because the clause belongs to the LIKE
  // and not to its operand: UPPER(cast(:VX_MASK1 as varchar(254))) escape '!'.
  if (escaped)
    text += QStringLiteral(" escape '") + PatternEscape + u'\'';
  return text;
}

} // namespace

// ---- TvxMetadataFilterItem -------------------------------------------------------

TvxMetadataFilterItem::TvxMetadataFilterItem(TCollection* collection) : TCollectionItem(collection)
{
}

// Both masks must match, each with its own case setting. Kind and exclusion are not considered
// here, so callers check AppliesTo and Exclude themselves.
bool TvxMetadataFilterItem::Matches(const TvxMetadataObject& object) const
{
  return MaskMatches(FSchemaMask, object.SchemaStrNotQuoted(), FSchemaMaskCaseSensitive) &&
         MaskMatches(FObjectMask, object.NameStrNotQuoted(), FObjectMaskCaseSensitive);
}

void TvxMetadataFilterItem::Assign(const TPersistent* source)
{
  auto* other = AssignSourceAs<TvxMetadataFilterItem>(this, source);
  // A source of another type is left to the base class, and none of the fields below are touched.
  if (!other) {
    TCollectionItem::Assign(source);
    return;
  }
  FApplyFor = other->FApplyFor;
  FSchemaMask = other->FSchemaMask;
  FSchemaMaskCaseSensitive = other->FSchemaMaskCaseSensitive;
  FObjectMask = other->FObjectMask;
  FObjectMaskCaseSensitive = other->FObjectMaskCaseSensitive;
  FExclude = other->FExclude;
}

// ---- TvxMetadataFilter -----------------------------------------------------------

TvxMetadataFilter::TvxMetadataFilter(TObject* owner)
    : TOwnedCollection(owner, [](TCollection* c) { return new TvxMetadataFilterItem(c); })
{
}

// Returns true if the object may be shown. It must match at least one include item for its kind,
// if there are any, and no exclude item.
bool TvxMetadataFilter::FilterMetadataObject(const TvxMetadataObject* object) const
{
  // Without an object or without items there is nothing to filter by, so the answer is to keep it.
  if (!object || Count() == 0)
    return true;
  const std::optional<TvxMetadataFilterApplyFor> kind = KindOf(object);
  // Objects of a kind the filter does not know are kept.
  if (!kind)
    return true;
  // Separates "no include item for this kind", which admits everything, from "include items exist
  // but none matched", which rejects. With a single include item for tables, views are still
  // admitted.
  bool anyInclude = false;
  bool included = false;
  for (int i = 0; i < Count() && !included; ++i) {
    const TvxMetadataFilterItem* item = Items(i);
    if (item->Exclude() || !item->AppliesTo(*kind))
      continue;
    anyInclude = true;
    included = item->Matches(*object);
  }
  if (anyInclude && !included)
    return false;
  // Runs after the includes, so an exclude match wins: include "A%" with exclude "AB%" keeps AC
  // and drops ABC.
  for (int i = 0; i < Count(); ++i) {
    const TvxMetadataFilterItem* item = Items(i);
    if (item->Exclude() && item->AppliesTo(*kind) && item->Matches(*object))
      return false;
  }
  return true;
}

QString TvxMetadataFilter::CreatePrefilterCondition(TvxBaseSQLContext* sqlContext,
                                                    const QString& schemaColumn, const QString& objectColumn,
                                                    TvxMetadataFilterApplyFor kind,
                                                    const QString& anyStringWildcard,
                                                    const QString& anyCharWildcard) const
{
  // Writes the patterns into the text as quoted literals, so the condition is complete without
  // parameters.
  return BuildPrefilterCondition(sqlContext, schemaColumn, objectColumn, kind, anyStringWildcard,
                                 anyCharWildcard, &PatternLiteral);
}

QString TvxMetadataFilter::CreatePrefilterCondition(TvxBaseSQLContext* sqlContext,
                                                    const QString& schemaColumn, const QString& objectColumn,
                                                    TvxMetadataFilterApplyFor kind,
                                                    const QString& anyStringWildcard,
                                                    const QString& anyCharWildcard, TParams& params) const
{
  return BuildPrefilterCondition(sqlContext, schemaColumn, objectColumn, kind, anyStringWildcard,
                                 anyCharWildcard, [&](const QString& pattern, const QString& upper) {
                                   // Each pattern becomes a new entry in params, captured by
                                   // reference. The statement that uses the returned text must be
                                   // run with that same set.
                                   return PatternParam(pattern, upper, params);
                                 });
}

// Collects one condition per item that applies to the kind and joins them; the result is empty if
// no item contributes. The context must not be null, since its syntax provider supplies the
// upper-case function.
QString TvxMetadataFilter::BuildPrefilterCondition(
    TvxBaseSQLContext* sqlContext, const QString& schemaColumn, const QString& objectColumn,
    TvxMetadataFilterApplyFor kind, const QString& anyStringWildcard, const QString& anyCharWildcard,
    const std::function<QString(const QString& pattern, const QString& upper)>& writePattern) const
{
  const QString upper = sqlContext->RequireSyntaxProvider().GetUpperCaseFunctionName();
  QStringList includes;
  QStringList excludes;
  for (int i = 0; i < Count(); ++i) {
    const TvxMetadataFilterItem* item = Items(i);
    if (!item->AppliesTo(kind))
      continue;
    const QString schema =
        MaskCondition(schemaColumn, item->SchemaMask(), item->SchemaMaskCaseSensitive(), item->Exclude(),
                      upper, anyStringWildcard, anyCharWildcard, writePattern);
    const QString object =
        MaskCondition(objectColumn, item->ObjectMask(), item->ObjectMaskCaseSensitive(), item->Exclude(),
                      upper, anyStringWildcard, anyCharWildcard, writePattern);
    QString condition;
    // For an include item with two masks, a row has to meet both. If one mask matches everything,
    // the other condition stands alone.
    if (!schema.isEmpty() && !object.isEmpty())
      condition = QStringLiteral("(") + schema + QStringLiteral(")and(") + object + u')';
    else
      condition = schema.isEmpty() ? object : schema;
    if (!condition.isEmpty())
      (item->Exclude() ? excludes : includes) << condition;
  }
  // The joining words need no spaces, as every condition starts and ends with a bracket: (a)or(b).
  // Pairs inside keep together because "and" binds tighter than "or" in SQL.
  const QString include = includes.join(QStringLiteral("or"));
  const QString exclude = excludes.join(QStringLiteral("and"));
  // The outer brackets are needed because the include part may hold an "or" at its top level;
  // without them the excludes would bind to its last alternative only.
  if (!include.isEmpty() && !exclude.isEmpty())
    return QStringLiteral("(") + include + QStringLiteral(")and(") + exclude + u')';
  return include.isEmpty() ? exclude : include;
}

} // namespace vx
