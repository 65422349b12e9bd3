/*
 * Writes the MODEL clause as a tree of small nodes: the clause holds its options, its listed items
 * and the main model, a model holds its columns and rules, and a rule holds a cell and its
 * expression. Spacing follows one convention: an optional piece in front of something brings its
 * own trailing space, mostly through BuildAndSpace, and the last piece brings none. Whoever adds a
 * piece has to keep to this, or words run together or spaces double.
 */
#include "dialects/oracle/ToraSQLModelClause.h"

#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(ToraSQLModelCellReferenceOptions)
VX_AST_CLASS_IMPL(ToraSQLModelReturnRowsClause)
VX_AST_CLASS_IMPL(ToraSQLModelColumn)
VX_AST_CLASS_IMPL(ToraSQLModelColumnsList)
VX_AST_CLASS_IMPL(ToraSQLModelColumnClauses)
VX_AST_CLASS_IMPL(ToraSQLModelCellAssignment)
VX_AST_CLASS_IMPL(ToraSQLModelRuleItem)
VX_AST_CLASS_IMPL(ToraSQLModelRulesClause)
VX_AST_CLASS_IMPL(ToraSQLModelMain)
VX_AST_CLASS_IMPL(ToraSQLModelReference)
VX_AST_CLASS_IMPL(ToraSQLModelClause)

namespace {

// A node present, then a space.
void BuildAndSpace(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // A missing node must not leave its space behind, so both are skipped together.
  if (!node)
    return;
  node->BuildSQL(vavezar, format);
  vavezar->Space(3);
}

// The items of a list, a comma and a space between two of them.
void BuildCommaList(const TastNodeWithList& list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  for (int i = 0; i < list.GetCount(); ++i) {
    // The comma is tied to the index and not to the item, so three items always give two commas.
    if (i > 0) {
      vavezar->WriteSymbol(u",");
      vavezar->Space(2);
    }
    BuildOptional(list.GetItems(i), vavezar, format);
  }
}

// '(' the list ')'
void BuildBracketedList(TastNodeWithList* list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The brackets are written even when the list is missing, as the grammar asks for them after
  // DIMENSION BY and MEASURES.
  vavezar->WriteSymbol(u"(");
  BuildOptional(list, vavezar, format);
  vavezar->WriteSymbol(u")");
}

// The update words of RULES and of a rule, each followed by a space.
void BuildUpdateType(ToraSQLModelUpdateType type, TSQLVavezar* vavezar)
{
  switch (type) {
  case ToraSQLModelUpdateType::utNone:
    // Returns instead of breaking, to pass by the space after the switch: with no update word
    // there is nothing to separate from what follows.
    return;
  case ToraSQLModelUpdateType::utUpdate:
    vavezar->WriteKeyword(u"Update");
    break;
  case ToraSQLModelUpdateType::utUpsert:
    vavezar->WriteKeyword(u"Upsert");
    break;
  case ToraSQLModelUpdateType::utUpsertAll:
    vavezar->WriteKeyword(u"Upsert");
    vavezar->Space(3);
    vavezar->WriteKeyword(u"All");
    break;
  }
  vavezar->Space(3);
}

} // namespace

// ---- options ----

void ToraSQLModelCellReferenceOptions::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  // Only a source of the same class supplies the two options; any other leaves them unchanged.
  if (const auto* other = dynamic_cast<const ToraSQLModelCellReferenceOptions*>(source)) {
    FNav = other->FNav;
    FUnique = other->FUnique;
  }
}

void ToraSQLModelCellReferenceOptions::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("nav", int(FNav));
  meaning.Value("unique", int(FUnique));
}

void ToraSQLModelCellReferenceOptions::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // The two options are independent, so either may stand alone. With ntIgnore and uqtDimension the
  // result is Ignore Nav Unique Dimension; with ntNone and uqtDimension it starts at Unique.
  if (FNav != ToraNavType::ntNone) {
    vavezar->WriteKeyword(FNav == ToraNavType::ntIgnore ? u"Ignore" : u"Keep");
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Nav");
  }
  if (FUnique == ToraUniqueType::uqtNone)
    return;
  // The space is needed only if a NAV option was written before; otherwise the node would start
  // with a space of its own.
  if (FNav != ToraNavType::ntNone)
    vavezar->Space(3);
  vavezar->WriteKeyword(u"Unique");
  vavezar->Space(3);
  if (FUnique == ToraUniqueType::uqtDimension) {
    vavezar->WriteKeyword(u"Dimension");
    return;
  }
  vavezar->WriteKeyword(u"Single");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Reference");
}

void ToraSQLModelReturnRowsClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const ToraSQLModelReturnRowsClause*>(source))
    FReturnRows = other->FReturnRows;
}

void ToraSQLModelReturnRowsClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("returnRows", int(FReturnRows));
}

void ToraSQLModelReturnRowsClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Return");
  vavezar->Space(3);
  // Every value other than rrAll is spelled as UPDATED.
  vavezar->WriteKeyword(FReturnRows == ToraReturnRowsType::rrAll ? u"All" : u"Updated");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Rows");
}

// ---- columns ----

void ToraSQLModelColumn::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Expression(), vavezar, format);
  // The alias brings its space with it, so a column without one ends right after its expression.
  if (Alias()) {
    vavezar->Space(3);
    Alias()->BuildSQL(vavezar, format);
  }
}

void ToraSQLModelColumnsList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildCommaList(*this, vavezar, format);
}

void ToraSQLModelColumnClauses::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The two partition parts are optional and vanish with their spaces; no PARTITION BY keywords
  // are added for them here. DIMENSION BY and MEASURES are written in any case.
  BuildAndSpace(PartitionBy(), vavezar, format);
  BuildAndSpace(PartitionAlias(), vavezar, format);
  vavezar->WriteKeyword(u"Dimension");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"By");
  vavezar->Space(3);
  BuildBracketedList(Dimensions(), vavezar, format);
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Measures");
  vavezar->Space(3);
  BuildBracketedList(Measures(), vavezar, format);
}

// ---- rules ----

void ToraSQLModelCellAssignment::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Measure(), vavezar, format);
  vavezar->WriteSymbol(u"[");
  // The node is itself the list of its cell's subscripts, while the measure is a child of its own.
  // Measure s with the items 1 and 2 gives s[1, 2].
  BuildCommaList(*this, vavezar, format);
  vavezar->WriteSymbol(u"]");
}

void ToraSQLModelRuleItem::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const ToraSQLModelRuleItem*>(source))
    FUpdateType = other->FUpdateType;
}

void ToraSQLModelRuleItem::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Reported as the enum's number, so the order of its values matters to whatever reads the
  // meaning.
  meaning.Value("updateType", int(FUpdateType));
}

void ToraSQLModelRuleItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The update word brings its own trailing space and utNone brings nothing, so the rule then
  // starts at its cell: Upsert s[1] = x, or s[1] = x.
  BuildUpdateType(FUpdateType, vavezar);
  BuildOptional(CellAssignment(), vavezar, format);
  // The ordering belongs to the left side, between the cell and the equals sign. Its keywords come
  // from a separate call before the list is written.
  if (TSQLOrderByClause* orderBy = OrderBy()) {
    vavezar->Space(3);
    orderBy->BuildOrderByKeywords(vavezar, format);
    vavezar->Space(3);
    orderBy->BuildSQL(vavezar, format);
  }
  vavezar->Space(3);
  vavezar->WriteSymbol(u"=");
  vavezar->Space(2);
  BuildOptional(Expression(), vavezar, format);
}

void ToraSQLModelRulesClause::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  // The rules' own update type and order are copied here; each rule keeps an update type of its
  // own, copied in ToraSQLModelRuleItem.
  if (const auto* other = dynamic_cast<const ToraSQLModelRulesClause*>(source)) {
    FUpdateType = other->FUpdateType;
    FOrderType = other->FOrderType;
  }
}

void ToraSQLModelRulesClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("updateType", int(FUpdateType));
  meaning.Value("orderType", int(FOrderType));
}

void ToraSQLModelRulesClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Rules");
  vavezar->Space(3);
  BuildUpdateType(FUpdateType, vavezar);
  if (FOrderType != ToraSQLModelOrderType::otNone) {
    vavezar->WriteKeyword(FOrderType == ToraSQLModelOrderType::otAutomatic ? u"Automatic" : u"Sequental");
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Order");
    vavezar->Space(3);
  }
  // UNTIL is written only inside this branch, as the grammar allows it only after ITERATE; a
  // condition without a count does not appear. With a count of 10 and no condition the text is
  // Iterate(10) and a space.
  if (IterateCount()) {
    vavezar->WriteKeyword(u"Iterate");
    vavezar->WriteSymbol(u"(");
    IterateCount()->BuildSQL(vavezar, format);
    vavezar->WriteSymbol(u")");
    vavezar->Space(3);
    if (UntilCondition()) {
      vavezar->WriteKeyword(u"Until");
      vavezar->WriteSymbol(u"(");
      // The condition is laid out by the format's settings for HAVING.
      UntilCondition()->BuildSQLCosmetic(vavezar, format, format->HavingFormat(), 0, false);
      vavezar->WriteSymbol(u")");
      vavezar->Space(3);
    }
  }
  // Each optional part above ended with a space, so the bracket needs none before it. The rules
  // are the items of this node; with no items the brackets are still written.
  vavezar->WriteSymbol(u"(");
  BuildCommaList(*this, vavezar, format);
  vavezar->WriteSymbol(u")");
}

// ---- models ----

void ToraSQLModelMain::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // MAIN is spelled only along with a name; an unnamed main model starts with its columns.
  if (Name()) {
    vavezar->WriteKeyword(u"Main");
    vavezar->Space(3);
    BuildAndSpace(Name(), vavezar, format);
  }
  BuildAndSpace(ColumnClauses(), vavezar, format);
  BuildAndSpace(CellReferenceOptions(), vavezar, format);
  // The rules come last and so go without a trailing space, unlike the two parts before them.
  BuildOptional(RulesClause(), vavezar, format);
}

// The sub-query is laid out as a sub-query in an expression is.
void ToraSQLModelReference::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Reference");
  vavezar->Space(3);
  BuildAndSpace(Name(), vavezar, format);
  vavezar->WriteKeyword(u"On");
  vavezar->Space(3);
  // Takes no format argument, so the layout settings of the clause around it are not passed on to
  // the sub-query.
  BuildSubQuery(SubDader(), vavezar);
  vavezar->Space(3);
  BuildOptional(ColumnClauses(), vavezar, format);
  // The options end this node, so their space is written before them and only when they exist;
  // BuildAndSpace would leave one at the end.
  if (CellReferenceOptions()) {
    vavezar->Space(3);
    CellReferenceOptions()->BuildSQL(vavezar, format);
  }
}

void ToraSQLModelClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Model");
  vavezar->Space(3);
  BuildAndSpace(CellReferenceOptions(), vavezar, format);
  BuildAndSpace(ReturnRows(), vavezar, format);
  // The listed items go before the main model, where Oracle's grammar has the reference models.
  // Each is followed by a space, so the main model can start at once, also when the list is empty.
  for (int i = 0; i < GetCount(); ++i)
    BuildAndSpace(GetItems(i), vavezar, format);
  BuildOptional(MainModel(), vavezar, format);
}

} // namespace vx
