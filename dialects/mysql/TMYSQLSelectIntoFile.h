/*
 * Models where a MySQL SELECT writes its result on the server: a base node with the file name, and
 * one subclass for each of the two forms. The OUTFILE node adds optional strings for field and
 * line formatting, while the DUMPFILE node adds no data and differs only in how it is written.
 */
#pragma once

// The INTO OUTFILE and INTO DUMPFILE targets of a MySQL SELECT: ordinary nodes
// that the grammar stores in the select's extender.

#include "core/ast/TastToken.h"

namespace vx {

// The file name common to both targets.
class TMYSQLSelectIntoFile : public TastNode {
  VX_AST_CLASS(TMYSQLSelectIntoFile, TastNode)
public:
  explicit TMYSQLSelectIntoFile(TvxBaseSQLContext* context) : TastNode(context) {}
  TastTokenString* FileName() const { return FFileName.get(); }
  // Takes over the new string and replaces the one held before; the getter only lends a pointer
  // that the node still owns.
  void SetFileName(std::unique_ptr<TastTokenString> name) { FFileName.Reset(std::move(name)); }

private:
  VX_CHILD(TastTokenString, FFileName);
};

// INTO OUTFILE 'f' [FIELDS ...] [LINES ...]
class TMYSQLSelectIntoOutfile : public TMYSQLSelectIntoFile {
  VX_AST_CLASS(TMYSQLSelectIntoOutfile, TMYSQLSelectIntoFile)
public:
  explicit TMYSQLSelectIntoOutfile(TvxBaseSQLContext* context) : TMYSQLSelectIntoFile(context) {}

  // A null string here, as in the getters below, means that the query left that part out, and the
  // writer then skips its keywords too.
  TastTokenString* FieldsTerminator() const { return FFieldsTerminator.get(); }
  void SetFieldsTerminator(std::unique_ptr<TastTokenString> s) { FFieldsTerminator.Reset(std::move(s)); }
  bool Optionally() const { return FOptionally; }
  // Stored independently of the encloser, so it can be true while no encloser is set.
  void SetOptionally(bool value) { FOptionally = value; }
  TastTokenString* FieldsEncloser() const { return FFieldsEncloser.get(); }
  void SetFieldsEncloser(std::unique_ptr<TastTokenString> s) { FFieldsEncloser.Reset(std::move(s)); }
  TastTokenString* EscapeChar() const { return FEscapeChar.get(); }
  void SetEscapeChar(std::unique_ptr<TastTokenString> s) { FEscapeChar.Reset(std::move(s)); }
  TastTokenString* LinePrefix() const { return FLinePrefix.get(); }
  void SetLinePrefix(std::unique_ptr<TastTokenString> s) { FLinePrefix.Reset(std::move(s)); }
  TastTokenString* LineTerminator() const { return FLineTerminator.get(); }
  void SetLineTerminator(std::unique_ptr<TastTokenString> s) { FLineTerminator.Reset(std::move(s)); }

  // Carries the flag over on top of what the base class copies.
  void Assign(const TPersistent* source) override;
  // Adds the flag to the node's meaning, so that ENCLOSED BY with and without OPTIONALLY are
  // described differently.
  void DescribeMeaning(TastMeaning& meaning) const override;
  // OPTIONALLY is written only together with the encloser.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenString, FFieldsTerminator);
  bool FOptionally = false;
  VX_CHILD(TastTokenString, FFieldsEncloser);
  VX_CHILD(TastTokenString, FEscapeChar);
  VX_CHILD(TastTokenString, FLinePrefix);
  VX_CHILD(TastTokenString, FLineTerminator);
};

// INTO DUMPFILE 'f'
class TMYSQLSelectIntoDumpFile : public TMYSQLSelectIntoFile {
  VX_AST_CLASS(TMYSQLSelectIntoDumpFile, TMYSQLSelectIntoFile)
public:
  explicit TMYSQLSelectIntoDumpFile(TvxBaseSQLContext* context) : TMYSQLSelectIntoFile(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
