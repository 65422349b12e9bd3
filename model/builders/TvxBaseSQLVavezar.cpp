/*
 * Turns the engine's query, or the active part of it, into text through an owned writer, and
 * passes text set here back to the engine or to that part. Engine notifications and the writer's
 * update event meet in SQLUpdated, which raises OnSQLUpdated unless settings are being loaded. The
 * format accessors keep no copy but go straight to the writer, so a derived constructor has to run
 * Initialize before they are used. The XML functions share one table of keys, built for each call
 * from those accessors.
 */
#include "model/builders/TvxBaseSQLVavezar.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarPiped.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/xml/TvxPropertyKeys.h"

#include <array>

namespace vx {

namespace {

using TKey = TvxPropertyKey;

const QStringList KeywordFormatNames{"akfFirstUpper", "akfUpperCase", "akfLowerCase"};
const QStringList& PrefixSkippingNames = ObjectPrefixSkippingNames();
const QStringList SkipKeywordNames{"skDontCare", "skSkipIfPossible", "skPrintAlways"};
const QStringList& BoolNames = BooleanNames();
const QStringList ConditionNLNames{"nlNone", "nlTopmostOr", "nlTopmostLogical", "nlAllLogical"};

// The getter must return exactly the type that the setter takes, since both are tied to Value.
// Numbers such as right-margin leave names empty.
template <class Object, class Value>
TKey Key(const QString& path, Object* object, Value (Object::*get)() const, void (Object::*set)(Value),
         const QStringList& names = {})
{
  return PropertyKey<Object, Value>(path, object, get, set, names);
}

// Appends the settings of one select format. The prefix f must end with a slash because names are
// joined to it directly: "main-query-format/" and "indent-global" give
// "main-query-format/indent-global".
void AddFormatKeys(std::vector<TKey>& keys, const QString& f, TSQLVavezarSelectFormat* format)
{
  using S = TSQLVavezarSelectFormat;
  using L = TSQLVavezarItemsListFormat;
  using C = TSQLVavezarConditionFormat;
  using J = TSQLVavezarFromClauseFormat;
  const QString from = f + QStringLiteral("from-clause-format/");
  keys.push_back(Key<S, int>(f + "indent-global", format, &S::IndentGlobal, &S::SetIndentGlobal));
  keys.push_back(Key<S, bool>(f + "main-parts-from-new-line", format, &S::MainPartsFromNewLine,
                              &S::SetMainPartsFromNewLine, BoolNames));
  keys.push_back(Key<S, int>(f + "indent-in-part", format, &S::IndentInPart, &S::SetIndentInPart));
  keys.push_back(Key<S, bool>(f + "new-line-after-part-keywords", format, &S::NewLineAfterPartKeywords,
                              &S::SetNewLineAfterPartKeywords, BoolNames));
  keys.push_back(Key<L, bool>(f + "select-list-format/new-line-after-item", format->SelectListFormat(),
                              &L::NewLineAfterItem, &L::SetNewLineAfterItem, BoolNames));
  keys.push_back(Key<J, bool>(from + "new-line-after-datasource", format->FromClauseFormat(),
                              &J::NewLineAfterDatasource, &J::SetNewLineAfterDatasource, BoolNames));
  keys.push_back(Key<J, bool>(from + "new-line-after-join", format->FromClauseFormat(), &J::NewLineAfterJoin,
                              &J::SetNewLineAfterJoin, BoolNames));
  C* join = format->FromClauseFormat()->JoinConditionFormat();
  keys.push_back(Key<C, TSQLVavezarConditionFormatNL>(from + "join-conditions-format/new-line-after", join,
                                                      &C::NewLineAfter, &C::SetNewLineAfter,
                                                      ConditionNLNames));
  keys.push_back(Key<C, int>(from + "join-conditions-format/indent-nested-conditions", join,
                             &C::IndentNestedConditions, &C::SetIndentNestedConditions));
  for (const auto& [name, condition] :
       {std::pair{QStringLiteral("where-format/"), format->WhereFormat()},
        std::pair{QStringLiteral("having-format/"), format->HavingFormat()}}) {
    // The group-by key is added in the second pass, so the keys follow the order of the clauses:
    // where, group by, having, then order by.
    if (name.startsWith(QLatin1String("having")))
      keys.push_back(Key<L, bool>(f + "group-by-format/new-line-after-item", format->GroupByFormat(),
                                  &L::NewLineAfterItem, &L::SetNewLineAfterItem, BoolNames));
    keys.push_back(Key<C, TSQLVavezarConditionFormatNL>(
        f + name + "new-line-after", condition, &C::NewLineAfter, &C::SetNewLineAfter, ConditionNLNames));
    keys.push_back(Key<C, int>(f + name + "indent-nested-conditions", condition, &C::IndentNestedConditions,
                               &C::SetIndentNestedConditions));
  }
  keys.push_back(Key<L, bool>(f + "order-by-format/new-line-after-item", format->OrderByFormat(),
                              &L::NewLineAfterItem, &L::SetNewLineAfterItem, BoolNames));
}

std::vector<TKey> Keys(TvxBaseSQLVavezar* b)
{
  using B = TvxBaseSQLVavezar;
  // A setting without an entry here is neither written to the XML nor changed by it. That holds
  // for the target part, the CTE format, the virtual expansion switches, the AS keyword modes and
  // the parenthesis switches.
  std::vector<TKey> keys{
      Key<B, int>("right-margin", b, &B::RightMargin, &B::SetRightMargin),
      Key<B, TvxKeywordFormat>("keyword-format", b, &B::KeywordFormat, &B::SetKeywordFormat,
                               KeywordFormatNames),
      Key<B, bool>("quote-all-identifiers", b, &B::QuoteAllIdentifiers, &B::SetQuoteAllIdentifiers,
                   BoolNames),
      Key<B, TvxObjectPrefixSkipping>("object-prefix-skipping", b, &B::ObjectPrefixSkipping,
                                      &B::SetObjectPrefixSkipping, PrefixSkippingNames),
      Key<B, bool>("use-alternative-object-names", b, &B::UseAltNames, &B::SetUseAltNames, BoolNames),
      Key<B, TvxSkipKeywordMode>("outer-keyword-in-links", b, &B::OuterKeywordInLinks,
                                 &B::SetOuterKeywordInLinks, SkipKeywordNames),
      Key<B, TvxSkipKeywordMode>("inner-keyword-in-links", b, &B::InnerKeywordInLinks,
                                 &B::SetInnerKeywordInLinks, SkipKeywordNames),
  };
  // The same set of keys is repeated under three prefixes, once for each format object, so a key
  // added to AddFormatKeys appears in all three.
  AddFormatKeys(keys, QStringLiteral("main-query-format/"), b->MainDaderFormat());
  AddFormatKeys(keys, QStringLiteral("expressions-subquery-format/"), b->ExpressionsSubDaderFormat());
  AddFormatKeys(keys, QStringLiteral("from-subquery-format/"), b->FromSubDaderFormat());
  return keys;
}

} // namespace

// ---- Life ------------------------------------------------------------------------------------

TvxBaseSQLVavezar::TvxBaseSQLVavezar(QObject* parent) : QObject(parent)
{
}

// Calls a pure virtual method, so it cannot run from the base constructor. Until it has run
// FSQLVavezar is null, and the format accessors would dereference that null pointer.
void TvxBaseSQLVavezar::Initialize()
{
  FSQLVavezar = CreateSQLVavezar();
  FSQLVavezar->OnUpdated().AddHandler<&TvxBaseSQLVavezar::FormatUpdated>(this);
  // The lambda looks at the public handler on each call, so an application may assign or replace
  // it after construction. The sender passed on is this builder, not the writer.
  FSQLVavezar->OnBeginBuildSQLForNode = [this](TSQLVavezar*, TastNodeBase* node) {
    if (OnBeginBuildSQLForNode)
      OnBeginBuildSQLForNode(this, node);
  };
  FSQLVavezar->OnEndBuildSQLForNode = [this](TSQLVavezar*, TastNodeBase* node) {
    if (OnEndBuildSQLForNode)
      OnEndBuildSQLForNode(this, node);
  };
}

TvxBaseSQLVavezar::~TvxBaseSQLVavezar()
{
  // Fired first, while the engine link and the writer still exist for the handlers to use.
  OnDestroyingEvent.Fire(this);
  // Unsubscribes from the engine, which would otherwise keep handlers pointing at a destroyed
  // object.
  SetDaderVavezar(nullptr);
  // The writer is null when Initialize has not run to the point of creating it.
  if (FSQLVavezar)
    FSQLVavezar->OnUpdated().RemoveHandler<&TvxBaseSQLVavezar::FormatUpdated>(this);
  // Freeing the writer tells its own subscribers, such as a transformer, to let go.
  FSQLVavezar.reset();
}

// Calling an empty std::function throws, so an event nobody has assigned is skipped.
void TvxBaseSQLVavezar::Raise(const TNotifyEvent& event)
{
  if (event)
    event(this);
}

void TvxBaseSQLVavezar::SQLUpdated()
{
  // A notification during loading is dropped, not queued; EndLoading raises one of its own whether
  // or not anything changed.
  if (FLoading == 0)
    Raise(OnSQLUpdated);
}

void TvxBaseSQLVavezar::EndLoading()
{
  // Loading brackets nest: after two BeginLoading calls the first end takes the count from 2 to 1
  // silently, and the second takes it to 0 and raises. An end without a begin stops at the first
  // test, so the count never drops below zero.
  if (FLoading > 0 && --FLoading == 0)
    SQLUpdated();
}

// The way a changed format setting reaches OnSQLUpdated: the setters below only call the writer,
// and the writer's update event arrives here.
void TvxBaseSQLVavezar::FormatUpdated(TObject*)
{
  SQLUpdated();
}

// Opens a batch on the writer only and leaves FLoading alone, so an engine notification that
// arrives meanwhile still raises OnSQLUpdated.
void TvxBaseSQLVavezar::BeginUpdate()
{
  FSQLVavezar->BeginUpdate();
}

void TvxBaseSQLVavezar::EndUpdate()
{
  FSQLVavezar->EndUpdate();
}

// Reports the writer's batch; an open BeginLoading does not count.
bool TvxBaseSQLVavezar::GetIsUpdating() const
{
  return FSQLVavezar->GetIsUpdating();
}

// Choosing another target changes the text but not what is active in the engine, so neither
// OnDaderPartChanging nor OnDaderPartChanged is raised.
void TvxBaseSQLVavezar::SetTargetDaderPart(TvxDaderPart value)
{
  if (value == FTargetDaderPart)
    return;
  FTargetDaderPart = value;
  SQLUpdated();
}

// ---- Following the engine -------------------------------------------------------------------

void TvxBaseSQLVavezar::Subscribe(bool subscribe)
{
  // The engine must not be null here. Both branches have to list the same events, or a handler
  // would stay behind after the builder has moved to another engine.
  DaderEngine* e = FDaderVavezar;
  if (subscribe) {
    e->OnDestroyingEvent.AddHandler<&TvxBaseSQLVavezar::DaderVavezarDestroyHandler>(this);
    e->OnActiveUnionSubDaderChangingEvent.AddHandler<&TvxBaseSQLVavezar::ActiveUnionSubDaderChangingHandler>(
        this);
    e->OnActiveSubDaderChangingEvent.AddHandler<&TvxBaseSQLVavezar::ActiveSubDaderChangingHandler>(this);
    e->OnSQLUpdatedEvent.AddHandler<&TvxBaseSQLVavezar::SqlUpdatedHandler>(this);
    e->OnActiveSubDaderChangedEvent.AddHandler<&TvxBaseSQLVavezar::ActiveSubDaderChangedHandler>(this);
    e->OnActiveUnionSubDaderChangedEvent.AddHandler<&TvxBaseSQLVavezar::ActiveUnionSubDaderChangedHandler>(
        this);
  } else {
    e->OnDestroyingEvent.RemoveHandler<&TvxBaseSQLVavezar::DaderVavezarDestroyHandler>(this);
    e->OnActiveUnionSubDaderChangingEvent
        .RemoveHandler<&TvxBaseSQLVavezar::ActiveUnionSubDaderChangingHandler>(this);
    e->OnActiveSubDaderChangingEvent.RemoveHandler<&TvxBaseSQLVavezar::ActiveSubDaderChangingHandler>(this);
    e->OnSQLUpdatedEvent.RemoveHandler<&TvxBaseSQLVavezar::SqlUpdatedHandler>(this);
    e->OnActiveSubDaderChangedEvent.RemoveHandler<&TvxBaseSQLVavezar::ActiveSubDaderChangedHandler>(this);
    e->OnActiveUnionSubDaderChangedEvent.RemoveHandler<&TvxBaseSQLVavezar::ActiveUnionSubDaderChangedHandler>(
        this);
  }
}

void TvxBaseSQLVavezar::SetDaderVavezar(DaderEngine* value)
{
  // Without this test, setting the same engine again would unsubscribe, subscribe and announce the
  // text for nothing.
  if (value == FDaderVavezar)
    return;
  // Subscribe works on FDaderVavezar, so the old engine has to be released before the pointer is
  // overwritten.
  if (FDaderVavezar)
    Subscribe(false);
  FDaderVavezar = value;
  // Null only detaches; the destructor and the engine's destroy handler both come this way.
  if (FDaderVavezar) {
    Subscribe(true);
    SQLUpdated();
  }
}

// Clears the pointer while the engine is being destroyed, so a later GetSql returns empty text
// instead of touching it. The engine's events must still be alive at this point, as the handlers
// are removed from them.
void TvxBaseSQLVavezar::DaderVavezarDestroyHandler(TObject*)
{
  SetDaderVavezar(nullptr);
}

void TvxBaseSQLVavezar::ActiveUnionSubDaderChangingHandler(TObject*)
{
  // The whole query and the active subquery read the same whichever union member is active, so the
  // move matters for this target only.
  if (FTargetDaderPart == vxqpUnionSubDader)
    Raise(OnDaderPartChanging);
}

void TvxBaseSQLVavezar::ActiveSubDaderChangingHandler(TObject*)
{
  // With a union member as the target this stays silent; only the engine's union member event is
  // passed on then.
  if (FTargetDaderPart == vxqpSubDader)
    Raise(OnDaderPartChanging);
}

// Not filtered by target: a change anywhere in the query may touch the part shown.
void TvxBaseSQLVavezar::SqlUpdatedHandler(TObject*)
{
  SQLUpdated();
}

void TvxBaseSQLVavezar::ActiveSubDaderChangedHandler(TObject*)
{
  if (FTargetDaderPart != vxqpSubDader)
    return;
  // The text is announced before the part change. Loading holds back only the first of the two, so
  // OnDaderPartChanged is raised even then.
  SQLUpdated();
  Raise(OnDaderPartChanged);
}

void TvxBaseSQLVavezar::ActiveUnionSubDaderChangedHandler(TObject*)
{
  if (FTargetDaderPart != vxqpUnionSubDader)
    return;
  // Inside the engine's batch its own SQL-updated notification follows at the end.
  if (!FDaderVavezar->IsUpdating())
    SQLUpdated();
  // Raised at once even inside an engine batch, where it therefore comes before the OnSQLUpdated
  // for the new text.
  Raise(OnDaderPartChanged);
}

// ---- SQL text -------------------------------------------------------------------------------

QString TvxBaseSQLVavezar::GetSql()
{
  // Picks a syntax tree for the target part, drops it when it holds nothing, and lets the writer
  // render the rest.
  DaderEngine* engine = FDaderVavezar;
  if (!engine)
    return QString();
  if (engine->SleepMode())
    return engine->GetSql();
  // What tree points to has two kinds of owner: the whole query's tree is not freed here, while
  // the other targets yield a tree owned by copy. Hence copy is declared outside the switch, to
  // live until the rendering is done.
  TastNode* tree = nullptr;
  std::unique_ptr<TastNode> copy;
  switch (FTargetDaderPart) {
  case vxqpDader:
    tree = engine->GetResultDaderAST();
    if (IsSubDaderEmpty(static_cast<TSQLSubSelectStatement*>(tree)))
      tree = nullptr;
    break;
  case vxqpSubDader:
    if (TvxSubDader* query = engine->ActiveSubquery()) {
      copy = query->GetResultAST();
      // A result of any other type is treated like an empty one and gives no text.
      auto* statement = dynamic_cast<TSQLSubSelectStatement*>(copy.get());
      if (!statement || IsSubDaderEmpty(statement))
        copy.reset();
    }
    tree = copy.get();
    break;
  case vxqpUnionSubDader: {
    TvxSubDader* query = engine->ActiveSubquery();
    TvxUnionSubDader* member = query ? query->ActiveUnionSubDader() : nullptr;
    std::unique_ptr<TSQLSubDaderSelectExpression> select = member ? member->GetResultDaderAST() : nullptr;
    // An ORDER BY already in the tree is kept; otherwise the member's own clause is attached
    // before the tree is tested and rendered.
    if (select && !select->OrderBy())
      select->SetOrderBy(member->GetOrderByClause());
    // A SELECT of nothing, or of * from nothing, has no text unless the text wrote it so.
    if (select && IsUnionTermEmpty(select.get()) && !member->KeepsWrittenEmpty())
      select.reset();
    // Ownership moves out because select ends with this block, while tree is used after the
    // switch.
    copy = std::move(select);
    tree = copy.get();
    break;
  }
  }
  if (!tree)
    return QString();
  TSQLVavezar& vavezar = *FSQLVavezar;
  vavezar.BeginBuild();
  // EndBuild runs even when BuildSQL throws, so the writer is not left inside a build. A subquery
  // or union member is also laid out with the main query format, as it stands here as a text of
  // its own.
  TryFinally([&] { tree->BuildSQL(&vavezar, vavezar.MainDaderFormat()); }, [&] { vavezar.EndBuild(); });
  return vavezar.GetResult();
}

void TvxBaseSQLVavezar::SetSql(const QString& text)
{
  DaderEngine* engine = FDaderVavezar;
  if (!engine)
    throw Exception(QStringLiteral("TvxBaseSqlVavezar.DaderVavezar property is not assigned"));
  // A sleeping engine takes the whole text whatever the target is, matching GetSql, which returns
  // the engine's text in that state.
  if (engine->SleepMode() || FTargetDaderPart == vxqpDader) {
    engine->SetSql(text);
    return;
  }
  // With no active subquery, or no active member in it, the call does nothing.
  TvxSubDader* query = engine->ActiveSubquery();
  if (FTargetDaderPart == vxqpSubDader) {
    if (query)
      query->SetSql(text);
  } else if (TvxUnionSubDader* member = query ? query->ActiveUnionSubDader() : nullptr)
    member->SetSql(text);
}

// ---- Format settings ------------------------------------------------------------------------

int TvxBaseSQLVavezar::RightMargin() const
{
  return FSQLVavezar->RightMargin();
}
void TvxBaseSQLVavezar::SetRightMargin(int value)
{
  FSQLVavezar->SetRightMargin(value);
}
TvxKeywordFormat TvxBaseSQLVavezar::KeywordFormat() const
{
  return FSQLVavezar->KeywordFormat();
}
void TvxBaseSQLVavezar::SetKeywordFormat(TvxKeywordFormat value)
{
  FSQLVavezar->SetKeywordFormat(value);
}

// Any mode other than icAll reads as false, and writing that false back sets icIfNeed whatever the
// mode was before.
bool TvxBaseSQLVavezar::QuoteAllIdentifiers() const
{
  return FSQLVavezar->QuoteIdentifiers() == TvxIdentQuotation::icAll;
}

void TvxBaseSQLVavezar::SetQuoteAllIdentifiers(bool value)
{
  FSQLVavezar->SetQuoteIdentifiers(value ? TvxIdentQuotation::icAll : TvxIdentQuotation::icIfNeed);
}

TvxObjectPrefixSkipping TvxBaseSQLVavezar::ObjectPrefixSkipping() const
{
  return FSQLVavezar->ObjectPrefixSkipping();
}
void TvxBaseSQLVavezar::SetObjectPrefixSkipping(TvxObjectPrefixSkipping value)
{
  FSQLVavezar->SetObjectPrefixSkipping(value);
}
// Returns the writer's own pointer; AddFormatKeys binds its keys to it, so reading the XML changes
// that object directly.
TSQLVavezarSelectFormat* TvxBaseSQLVavezar::MainDaderFormat() const
{
  return FSQLVavezar->MainDaderFormat();
}
void TvxBaseSQLVavezar::SetMainDaderFormat(const TSQLVavezarSelectFormat* value)
{
  FSQLVavezar->SetMainDaderFormat(value);
}
TSQLVavezarSelectFormat* TvxBaseSQLVavezar::ExpressionsSubDaderFormat() const
{
  return FSQLVavezar->ExpressionsSubDaderFormat();
}
void TvxBaseSQLVavezar::SetExpressionsSubDaderFormat(const TSQLVavezarSelectFormat* value)
{
  FSQLVavezar->SetExpressionsSubDaderFormat(value);
}
TSQLVavezarSelectFormat* TvxBaseSQLVavezar::FromSubDaderFormat() const
{
  return FSQLVavezar->FromSubDaderFormat();
}
void TvxBaseSQLVavezar::SetFromSubDaderFormat(const TSQLVavezarSelectFormat* value)
{
  FSQLVavezar->SetFromSubDaderFormat(value);
}
TSQLVavezarSelectFormat* TvxBaseSQLVavezar::CTESubDaderFormat() const
{
  return FSQLVavezar->CTESubDaderFormat();
}
void TvxBaseSQLVavezar::SetCTESubDaderFormat(const TSQLVavezarSelectFormat* value)
{
  FSQLVavezar->SetCTESubDaderFormat(value);
}
// Stored in the XML as "use-alternative-object-names"; changing that text in Keys would make
// settings saved earlier pass unnoticed.
bool TvxBaseSQLVavezar::UseAltNames() const
{
  return FSQLVavezar->UseAltNames();
}
void TvxBaseSQLVavezar::SetUseAltNames(bool value)
{
  FSQLVavezar->SetUseAltNames(value);
}
bool TvxBaseSQLVavezar::ExpandVirtualFields() const
{
  return FSQLVavezar->ExpandVirtualFields();
}
void TvxBaseSQLVavezar::SetExpandVirtualFields(bool value)
{
  FSQLVavezar->SetExpandVirtualFields(value);
}
bool TvxBaseSQLVavezar::ExpandVirtualObjects() const
{
  return FSQLVavezar->ExpandVirtualObjects();
}
void TvxBaseSQLVavezar::SetExpandVirtualObjects(bool value)
{
  FSQLVavezar->SetExpandVirtualObjects(value);
}
// The XML holds this mode and the inner one as names from SkipKeywordNames.
TvxSkipKeywordMode TvxBaseSQLVavezar::OuterKeywordInLinks() const
{
  return FSQLVavezar->OuterKeywordInLinks();
}
void TvxBaseSQLVavezar::SetOuterKeywordInLinks(TvxSkipKeywordMode value)
{
  FSQLVavezar->SetOuterKeywordInLinks(value);
}
TvxSkipKeywordMode TvxBaseSQLVavezar::InnerKeywordInLinks() const
{
  return FSQLVavezar->InnerKeywordInLinks();
}
void TvxBaseSQLVavezar::SetInnerKeywordInLinks(TvxSkipKeywordMode value)
{
  FSQLVavezar->SetInnerKeywordInLinks(value);
}
TvxSkipKeywordMode TvxBaseSQLVavezar::AsKeywordInExpressionAlias() const
{
  return FSQLVavezar->AsKeywordInExpressionAlias();
}
void TvxBaseSQLVavezar::SetAsKeywordInExpressionAlias(TvxSkipKeywordMode value)
{
  FSQLVavezar->SetAsKeywordInExpressionAlias(value);
}
TvxSkipKeywordMode TvxBaseSQLVavezar::AsKeywordInObjectAlias() const
{
  return FSQLVavezar->AsKeywordInObjectAlias();
}
void TvxBaseSQLVavezar::SetAsKeywordInObjectAlias(TvxSkipKeywordMode value)
{
  FSQLVavezar->SetAsKeywordInObjectAlias(value);
}
bool TvxBaseSQLVavezar::ParenthesizeANDGroups() const
{
  return FSQLVavezar->ParenthesizeANDGroups();
}
void TvxBaseSQLVavezar::SetParenthesizeANDGroups(bool value)
{
  FSQLVavezar->SetParenthesizeANDGroups(value);
}
bool TvxBaseSQLVavezar::ParenthesizeSingleCriterion() const
{
  return FSQLVavezar->ParenthesizeSingleCriterion();
}
void TvxBaseSQLVavezar::SetParenthesizeSingleCriterion(bool value)
{
  FSQLVavezar->SetParenthesizeSingleCriterion(value);
}

void TvxBaseSQLVavezar::Assign(const TPersistent* source)
{
  auto* other = dynamic_cast<const TvxBaseSQLVavezar*>(source);
  // The cast gives null for a null source as well as for another type; both are left to the base
  // class.
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // A differing target raises OnSQLUpdated here, before the writer's settings are copied, and the
  // copy may raise it again. BeginLoading and EndLoading around Assign reduce this to one.
  SetTargetDaderPart(other->FTargetDaderPart);
  FSQLVavezar->Assign(other->FSQLVavezar.get());
}

// ---- The settings as XML --------------------------------------------------------------------

void TvxBaseSQLVavezar::GetPropertiesXMLNodes(TvxXmlNode root)
{
  // Writing and reading use the same table, so a path written here is the path looked up later.
  WritePropertyKeys(root, Keys(this));
}

void TvxBaseSQLVavezar::SetPropertiesXMLNodes(TvxXmlNode root)
{
  // Values go in through the setters, so several changes may each be announced unless the caller
  // brackets the call with BeginLoading and EndLoading.
  ReadPropertyKeys(root, Keys(this));
}

QString TvxBaseSQLVavezar::GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath)
{
  return PropertyKeysXML(Keys(this), keepXPath, removeXPath);
}

void TvxBaseSQLVavezar::SetPropertiesXML(const QString& xml)
{
  TvxXmlDocument document;
  // When the text does not load, no setter runs. The document is local, so its nodes must not be
  // kept after this call.
  if (LoadPropertiesDocument(xml, document))
    SetPropertiesXMLNodes(document.DocumentElement());
}

// ---- TvxSQLVavezarPlainText -----------------------------------------------------------------

TvxSQLVavezarPlainText::TvxSQLVavezarPlainText(QObject* parent) : TvxBaseSQLVavezar(parent)
{
  // During this constructor the virtual call resolves to this class's CreateSQLVavezar, so an
  // override in a class derived from this one would not be used.
  Initialize();
}

std::unique_ptr<TSQLVavezar> TvxSQLVavezarPlainText::CreateSQLVavezar()
{
  return std::make_unique<TSQLVavezarPiped>();
}

TSQLVavezarPiped* TvxSQLVavezarPlainText::GetSQLVavezar() const
{
  // The cast is unchecked and relies on CreateSQLVavezar above making a TSQLVavezarPiped; creating
  // another type there would make it undefined behaviour.
  return static_cast<TSQLVavezarPiped*>(SQLVavezar());
}

// Both dynamic options are reached through the piped writer type, and Keys, which works on the
// base class, has no entry for them.
bool TvxSQLVavezarPlainText::DynamicIndents() const
{
  return GetSQLVavezar()->DynamicIndents();
}
void TvxSQLVavezarPlainText::SetDynamicIndents(bool value)
{
  GetSQLVavezar()->SetDynamicIndents(value);
}
bool TvxSQLVavezarPlainText::DynamicRightMargin() const
{
  return GetSQLVavezar()->DynamicRightMargin();
}
void TvxSQLVavezarPlainText::SetDynamicRightMargin(bool value)
{
  GetSQLVavezar()->SetDynamicRightMargin(value);
}

} // namespace vx
