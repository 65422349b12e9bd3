/*
 * Defines the syntax-tree nodes for SQL forms that belong to PostgreSQL, each of which overrides
 * BuildSQLDirect to write itself back as text. Nested parts such as a table name, a schema or a
 * subscript are child nodes: a setter takes over ownership through unique_ptr, and the matching
 * getter lends a plain pointer that the node still owns. Flags and numbers are plain fields, and
 * the classes that have one also override Assign and DescribeMeaning.
 */
#pragma once

// The node classes of the PostgreSQL dialect: SELECT ... INTO, empty name parts,
// OPERATOR(...), positional parameters and array subscripts.

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"

#include <cstdint>

namespace vx {

// INTO [TEMPORARY] TABLE name
class TPgSQLSelectIntoClause : public TastNode {
  VX_AST_CLASS(TPgSQLSelectIntoClause, TastNode)
public:
  explicit TPgSQLSelectIntoClause(TvxBaseSQLContext* context) : TastNode(context) {}
  bool Temporary() const { return FTemporary; }
  void SetTemporary(bool value) { FTemporary = value; }
  TSQLQualifiedName* TableName() const { return FTableName.get(); }
  void SetTableName(std::unique_ptr<TSQLQualifiedName> name) { FTableName.Reset(std::move(name)); }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  // TEMP comes back as Temporary, and TABLE is always written.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLQualifiedName, FTableName);
  // A plain value, not a child node, and false until set. A node left alone therefore stands for
  // INTO TABLE name, without TEMPORARY.
  bool FTemporary = false;
};

// A name part left empty (a..b): written as nothing between its dots.
class TPGSQLEmptyNamePart : public TastTokenIdentifier {
  VX_AST_CLASS(TPGSQLEmptyNamePart, TastTokenIdentifier)
public:
  explicit TPGSQLEmptyNamePart(TvxBaseSQLContext* context) : TastTokenIdentifier(context, QString(), false) {}
  // Writing nothing is the whole point: the node holds the place of the missing part, so in a..b
  // the middle position still exists between its two dots.
  void BuildSQLDirect(TSQLVavezar*, TSQLVavezarSelectFormat*) override {}
};

// OPERATOR([schema.]op)
class TPGSQLOperator : public TSQLOperator {
  VX_AST_CLASS(TPGSQLOperator, TSQLOperator)
public:
  explicit TPGSQLOperator(TvxBaseSQLContext* context) : TSQLOperator(context) {}
  TastTokenIdentifier* Schema() const { return FSchema.get(); }
  void SetSchema(std::unique_ptr<TastTokenIdentifier> schema) { FSchema.Reset(std::move(schema)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Optional, as in the bracketed part of the syntax: OPERATOR(pg_catalog.+) has a schema,
  // OPERATOR(+) has none.
  VX_CHILD(TastTokenIdentifier, FSchema);
};

// $n
class TPGSQLPositionalParam : public TSQLExpressionItem {
  VX_AST_CLASS(TPGSQLPositionalParam, TSQLExpressionItem)
public:
  explicit TPGSQLPositionalParam(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  std::int32_t ParamNumber() const { return FParamNumber; }
  void SetParamNumber(std::int32_t value) { FParamNumber = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // The n of $n, so $3 is held as 3. PostgreSQL counts parameters from $1, which leaves 0 as the
  // value of a node not yet filled in.
  std::int32_t FParamNumber = 0;
};

// array[subscript] and array[start:end]; the operand is the array.
class TPGSQLExpressionArraySelection : public TSQLExpressionExpressionItem {
  VX_AST_CLASS(TPGSQLExpressionArraySelection, TSQLExpressionExpressionItem)
public:
  VX_EXPR_OPERAND_CTORS(TPGSQLExpressionArraySelection, TSQLExpressionExpressionItem)
  TSQLExpressionItem* Subscript() const { return FSubscript.get(); }
  void SetSubscript(std::unique_ptr<TSQLExpressionItem> e) { FSubscript.Reset(std::move(e)); }
  TSQLExpressionItem* SliceEnd() const { return FSliceEnd.get(); }
  void SetSliceEnd(std::unique_ptr<TSQLExpressionItem> e) { FSliceEnd.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Serves both forms: for arr[2] it is the 2 and FSliceEnd is not needed, while for arr[2:5] it
  // is the start 2 and FSliceEnd is the 5.
  VX_CHILD(TSQLExpressionItem, FSubscript);
  VX_CHILD(TSQLExpressionItem, FSliceEnd);
};

} // namespace vx
