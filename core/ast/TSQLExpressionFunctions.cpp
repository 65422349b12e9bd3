/*
 * Turns expression nodes of an SQL tree back into text: parameters, columns, sub-queries, function
 * calls, CASE, IF and aggregates. The BuildSQLDirect methods send keywords, symbols and spaces to
 * the vavezar in reading order and hand child nodes on to their own building, so output follows
 * the tree from the top down. Function and aggregate names take an extra step, BuildFunctionName,
 * which asks the node's context how the dialect knows the name; the same tree can therefore be
 * spelled differently under another context. The Assign methods here copy plain fields and leave
 * the rest to the base class.
 */
#include "core/ast/TSQLExpressionFunctions.h"

#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/ast/TastMeaning.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLExpressionParameter)
VX_AST_CLASS_IMPL(TSQLExpressionVariable)
VX_AST_CLASS_IMPL(TSQLExpressionColumn)
VX_AST_CLASS_IMPL(TSQLExpressionParameterlessFunction)
VX_AST_CLASS_IMPL(TSQLExpressionSelect)
VX_AST_CLASS_IMPL(TSQLExpressionFunction)
VX_AST_CLASS_IMPL(TSQLExpressionLogicalFunction)
VX_AST_CLASS_IMPL(TSQLExpressionFunctionSubString)
VX_AST_CLASS_IMPL(TSQLCaseFunctionItem)
VX_AST_CLASS_IMPL(TSQLExpressionCaseFunction)
VX_AST_CLASS_IMPL(TSQLExpressionIfExpression)
VX_AST_CLASS_IMPL(TSQLExpressionAggregate)

namespace {

// A missing format counts as zero indent, so a CASE can be built without one.
int IndentInPart(const TSQLVavezarSelectFormat* format)
{
  return format ? format->IndentInPart() : 0;
}

void Kw(TSQLVavezar* v, QStringView text)
{
  v->WriteKeyword(text);
}

void Sym(TSQLVavezar* v, QStringView text)
{
  v->WriteSymbol(text);
}

} // namespace

void TSQLExpressionParameter::SetMetadataObject(TvxMetadataObject* value)
{
  FMetadataObject.Reset(value);
}

void TSQLExpressionParameter::SetMetadataField(TvxMetadataField* value)
{
  FMetadataField.Reset(value);
}

// Copies the plain fields after the inherited part. The prefix and name are child slots and are
// not touched here. A source that AssignSourceAs turns down leaves these fields as they were.
void TSQLExpressionParameter::Assign(const TPersistent* source)
{
  TSQLExpressionItem::Assign(source);
  if (auto* other = AssignSourceAs<TSQLExpressionParameter>(this, source)) {
    FCompareOperator = other->FCompareOperator;
    FColumnName = other->FColumnName;
    FDatasourceName = other->FDatasourceName;
    // Both parameters now refer to the same metadata object and field; the metadata itself is not
    // cloned.
    FMetadataObject = other->FMetadataObject;
    FMetadataField = other->FMetadataField;
    FOwnerTag = other->FOwnerTag;
  }
}

void TSQLExpressionParameter::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // No space is asked for between the two, so a prefix ":" and a name "id" are meant to join as
  // ":id".
  BuildOptional(FPrefix.get(), vavezar, format);
  BuildOptional(FName.get(), vavezar, format);
}

void TSQLExpressionVariable::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  Sym(vavezar, u"@@");
  BuildOptional(FChild.get(), vavezar, format);
}

void TSQLExpressionColumn::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FChild.get(), vavezar, format);
}

void TSQLExpressionParameterlessFunction::BuildSQLDirect(TSQLVavezar* vavezar,
                                                         TSQLVavezarSelectFormat* format)
{
  BuildOptional(FChild.get(), vavezar, format);
}

void TSQLExpressionSelect::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // The caller's format is ignored: BuildSubQuery uses the vavezar's own format for sub-queries
  // and also writes the parentheses.
  BuildSubQuery(FChild.get(), vavezar);
}

// ---- functions

void TSQLExpressionFunction::AddArgument(std::unique_ptr<TastNode> argument)
{
  // The list stays null until the first argument arrives. BuildSQLDirect writes "()" for a null
  // list and for an empty one alike.
  if (!FArguments)
    FArguments.Reset(NewNode<TastNodeWithList>(Context()));
  FArguments->Add(std::move(argument));
}

// A built-in function is written in the spelling the dialect lists it under.
void TSQLExpressionFunction::BuildFunctionName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The lookup needs both a name and a context; lacking either, the name is written as it stands
  // by the last line of the method.
  if (FName && Context()) {
    // A built-in name is written as the dialect lists it. The list's own node serves
    // when it is of the name's class: a normalised copy would render the same text.
    if (const int index = Context()->IndexOfBuiltinFunctionName(FName.get()); index >= 0) {
      TSQLQualifiedName* listed = Context()->BuiltinFunctionNamesCache().GetItems(index);
      // The listed node may be null or of another class than the name. In both cases the name is
      // normalised on a copy instead.
      if (listed && listed->NodeClass() == FName->NodeClass()) {
        listed->BuildSQL(vavezar, format);
        return;
      }
      // Normalising changes the node it is given, so it works on a clone. Building the text thus
      // leaves the tree's own name as it was.
      std::unique_ptr<TSQLQualifiedName> normalized = FName->Clone(Context());
      Context()->BuiltinFunctionNormalize(normalized.get());
      normalized->BuildSQL(vavezar, format);
      return;
    }
  }
  BuildOptional(FName.get(), vavezar, format);
}

void TSQLExpressionFunction::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // BuildFunctionName is virtual, so a subclass can change how the name is spelled and keep the
  // parentheses and argument list from here.
  BuildFunctionName(vavezar, format);
  Sym(vavezar, u"(");
  if (FArguments)
    BuildCommaList(FArguments.get(), vavezar, format);
  Sym(vavezar, u")");
}

void TSQLExpressionFunctionSubString::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // A node made without a name still gets the standard word. With arguments s, 2 and 3 the output
  // reads SubString(s From 2 For 3).
  if (Name())
    BuildFunctionName(vavezar, format);
  else
    vavezar->WriteBuiltin(u"SubString");
  Sym(vavezar, u"(");
  // Argument() does not check for a null list, so the count is tested before each access by
  // position.
  const int count = ArgumentCount();
  if (count >= 1)
    BuildASTField(Argument(0), vavezar, format, true);
  Kw(vavezar, u"From");
  vavezar->Space(3);
  if (count >= 2)
    BuildOptional(Argument(1), vavezar, format);
  if (count == 3) {
    vavezar->Space(3);
    Kw(vavezar, u"For");
    vavezar->Space(3);
    BuildOptional(Argument(2), vavezar, format);
  }
  Sym(vavezar, u")");
}

// ---- CASE and IF

void TSQLCaseFunctionItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Writes one branch only; the surrounding Case, Else and End come from
  // TSQLExpressionCaseFunction.
  Kw(vavezar, u"When");
  vavezar->Space(3);
  BuildOptional(FCondition.get(), vavezar, format);
  vavezar->Space(3);
  Kw(vavezar, u"Then");
  vavezar->Space(3);
  BuildOptional(FResult.get(), vavezar, format);
}

void TSQLExpressionCaseFunction::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  Kw(vavezar, u"Case");
  vavezar->Space(3);
  // Opens the indent for the branches. It must stay paired with EndIndent below, otherwise the
  // text after this CASE would keep the extra indent.
  vavezar->AddIndent(IndentInPart(format));
  // The selector is optional: "Case x When 1 Then ..." has one, "Case When x = 1 Then ..." does
  // not.
  BuildOptional(FSelector.get(), vavezar, format);
  for (int i = 0; i < GetCount(); ++i) {
    // The list may hold null entries. They are skipped before any spacing is written, so they
    // leave no trace in the text.
    if (!GetItems(i))
      continue;
    vavezar->Space(0);
    GetItems(i)->BuildSQL(vavezar, format);
    vavezar->GoodNewLinePos(0);
  }
  if (FElse) {
    vavezar->Space(0);
    Kw(vavezar, u"Else");
    vavezar->Space(3);
    FElse->BuildSQL(vavezar, format);
    vavezar->GoodNewLinePos(0);
  }
  vavezar->Space(0);
  // Closed before End is written, so that End belongs to the level of Case and not to that of the
  // branches. No path returns earlier, so the pair stays balanced.
  vavezar->EndIndent();
  Kw(vavezar, u"End");
}

void TSQLExpressionIfExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  Kw(vavezar, u"If");
  vavezar->Space(3);
  // No space is asked for between the condition and Then, nor after the later parts; any
  // separation there has to come from BuildASTField.
  BuildASTField(FCondition.get(), vavezar, format, true);
  Kw(vavezar, u"Then");
  vavezar->Space(3);
  BuildASTField(FThen.get(), vavezar, format, true);
  if (FElse) {
    Kw(vavezar, u"Else");
    vavezar->Space(3);
    BuildASTField(FElse.get(), vavezar, format, true);
  }
  Kw(vavezar, u"EndIf");
}

// ---- aggregates

void TSQLExpressionAggregate::AddArgument(std::unique_ptr<TSQLExpressionItem> argument)
{
  // Creating the list changes the meaning of the node: with a null list COUNT is written COUNT(*),
  // after the first call it becomes COUNT(x).
  if (!FArguments)
    FArguments.Reset(NewNode<TSQLExpressionsList>(Context()));
  FArguments->Add(std::move(argument));
}

void TSQLExpressionAggregate::Assign(const TPersistent* source)
{
  // Besides the inherited part only the prefix is copied here. Name, arguments and ordering are
  // child slots and are not handled in this method.
  TSQLExpressionItem::Assign(source);
  if (auto* other = AssignSourceAs<TSQLExpressionAggregate>(this, source))
    FParamPrefix = other->FParamPrefix;
}

// The dialect's own aggregates are built-in names; others are user aggregates
// written with their database prefix only where it is needed.
void TSQLExpressionAggregate::BuildFunctionName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Without a name nothing is written here, but BuildSQLDirect still adds the parentheses and
  // their content.
  if (!FName)
    return;
  TvxBaseSQLContext* context = Context();
  // True for exactly one non-null part and no database link. Both WriteBuiltin calls below read
  // that part without a further check, so they must stay behind this flag.
  const bool onePart = FName->GetCount() == 1 && !FName->DBLink() && FName->GetItems(0);
  // Without a dialect nothing can be split or recognised: a one-part name is taken
  // as the aggregate's built-in name.
  if (!context || !context->SyntaxProvider()) {
    if (onePart)
      vavezar->WriteBuiltin(FName->GetItems(0)->Token());
    else
      FName->BuildSQL(vavezar, format);
    return;
  }
  // Only a one-part name can match a dialect aggregate. A name such as s.count goes on to be split
  // into database, schema and name, even if its last part is spelled like a built-in.
  if (onePart && (context->IsNameOfPrefixedAggregate(FName.get()) ||
                  context->IsNameOfAggregate(FName.get()) || context->IsNameOfStarAggregate(FName.get()))) {
    vavezar->WriteBuiltin(FName->GetItems(0)->Token());
    return;
  }
  // The extracted parts are owned by this method and freed when it returns; any of them may be
  // null.
  const std::unique_ptr<TSQLQualifiedName> database = context->ExtractDatabaseFromFullName(FName.get());
  const std::unique_ptr<TastToken> schema = context->ExtractSchemaFromFullName(FName.get());
  const std::unique_ptr<TastToken> name = context->ExtractNameFromFullName(FName.get());
  const TSQLQualifiedName* defaultDatabase = context->DefaultDatabaseName();
  // Take db1 as the default database and any skipping mode but opsSkipNone: db1.s.f is written as
  // s.f, while db2.s.f keeps its prefix. With opsSkipNone, or with no default database known,
  // db1.s.f is written in full.
  const bool writeDatabase =
      database && !TSQLQualifiedName::IsEmptyName(database.get()) &&
      (vavezar->ObjectPrefixSkipping() == TvxObjectPrefixSkipping::opsSkipNone || !defaultDatabase ||
       !context->IsQualifiedNamesFullEqual(database.get(), defaultDatabase));
  if (writeDatabase) {
    database->BuildQualifiedNameNames(vavezar, format);
    vavezar->WriteSymbol(u".");
  }
  if (schema) {
    schema->BuildSQL(vavezar, format);
    vavezar->WriteSymbol(u".");
  }
  if (name)
    name->BuildSQL(vavezar, format);
  // The link belongs to the database part but is written after the object name, which is why the
  // names and the link are built by two calls. It is left out together with the database. When
  // writeDatabase is true, database is known to be non-null.
  if (writeDatabase && database->DBLink())
    database->BuildQualifiedNameDBLink(vavezar, format);
}

void TSQLExpressionAggregate::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildFunctionName(vavezar, format);
  Sym(vavezar, u"(");
  // Only an aggregate without a list is COUNT(*); an empty list, as in AVG(),
  // stays empty, which reads back as the same tree.
  if (FArguments) {
    const bool empty = FArguments->GetCount() == 0;
    // The prefix is written even before an empty list, but then without the space, so no gap is
    // left before the closing parenthesis. ppAll writes no keyword.
    if (FParamPrefix == TSQLAggregateParamPrefix::ppDistinct) {
      Kw(vavezar, u"Distinct");
      if (!empty)
        vavezar->Space(3);
    } else if (FParamPrefix == TSQLAggregateParamPrefix::ppUnique) {
      Kw(vavezar, u"Unique");
      if (!empty)
        vavezar->Space(3);
    }
    FArguments->BuildSQL(vavezar, format);
    // The ordering sits inside the parentheses, after the last argument, as in LISTAGG(x ORDER BY
    // y). It is tied to the argument list: the star form writes none.
    if (FOrdering && FOrdering->GetCount() > 0) {
      vavezar->Space(3);
      FOrdering->BuildOrderByKeywords(vavezar, format);
      vavezar->Space(3);
      FOrdering->BuildOrderByList(vavezar, format, nullptr);
    }
  } else {
    Sym(vavezar, u"*");
  }
  Sym(vavezar, u")");
}

// SUM(x) and SUM(DISTINCT x) have the same name and arguments and differ just in this field, so it
// has to be part of the description for the two to be told apart.
void TSQLExpressionAggregate::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("prefix", int(FParamPrefix));
}

} // namespace vx
