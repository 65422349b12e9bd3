/*
 * Writes the INTO OUTFILE and INTO DUMPFILE targets back as SQL. Both begin with BeginTarget,
 * which writes the keywords and the file name and leaves an indent open for the caller to close.
 * The OUTFILE form then adds its FIELDS and LINES groups, each introduced only if at least one of
 * its parts is present.
 */
#include "dialects/mysql/TMYSQLSelectIntoFile.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TMYSQLSelectIntoFile)
VX_AST_CLASS_IMPL(TMYSQLSelectIntoOutfile)
VX_AST_CLASS_IMPL(TMYSQLSelectIntoDumpFile)

namespace {

void Keywords(TSQLVavezar* vavezar, std::initializer_list<QStringView> words)
{
  for (QStringView word : words) {
    vavezar->Space(3);
    vavezar->WriteKeyword(word);
  }
}

// " Into <kind> 'file'", the file name indented; the caller closes the indent.
void BeginTarget(TMYSQLSelectIntoFile& node, QStringView kind, TSQLVavezar* vavezar,
                 TSQLVavezarSelectFormat* format)
{
  // Space comes before each keyword, so the caller must not write one of its own after this.
  Keywords(vavezar, {u"Into", kind});
  vavezar->Space(3);
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  BuildOptional(node.FileName(), vavezar, format);
}

void Part(TastTokenString* text, std::initializer_list<QStringView> words, TSQLVavezar* vavezar,
          TSQLVavezarSelectFormat* format)
{
  // An absent part writes neither its keywords nor its text, which lets callers list the parts
  // without testing them.
  if (!text)
    return;
  Keywords(vavezar, words);
  vavezar->Space(3);
  text->BuildSQL(vavezar, format);
}

} // namespace

void TMYSQLSelectIntoOutfile::Assign(const TPersistent* source)
{
  // The flag is copied only from another OUTFILE node; any other source leaves it as it was.
  TMYSQLSelectIntoFile::Assign(source);
  if (const auto* other = dynamic_cast<const TMYSQLSelectIntoOutfile*>(source))
    FOptionally = other->FOptionally;
}

void TMYSQLSelectIntoOutfile::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("optionally", FOptionally);
}

void TMYSQLSelectIntoOutfile::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BeginTarget(*this, u"Outfile", vavezar, format);
  // The test leaves out FOptionally, since FIELDS with no part after it would not be valid SQL.
  if (FFieldsTerminator || FFieldsEncloser || FEscapeChar) {
    Keywords(vavezar, {u"Fields"});
    Part(FFieldsTerminator.get(), {u"Terminated", u"By"}, vavezar, format);
    if (FFieldsEncloser && FOptionally)
      Keywords(vavezar, {u"Optionally"});
    Part(FFieldsEncloser.get(), {u"Enclosed", u"By"}, vavezar, format);
    Part(FEscapeChar.get(), {u"Escaped", u"By"}, vavezar, format);
  }
  if (FLinePrefix || FLineTerminator) {
    Keywords(vavezar, {u"Lines"});
    Part(FLinePrefix.get(), {u"Starting", u"By"}, vavezar, format);
    Part(FLineTerminator.get(), {u"Terminated", u"By"}, vavezar, format);
  }
  // Closes the indent opened in BeginTarget, after the FIELDS and LINES groups so that they share
  // it.
  vavezar->EndIndent();
}

void TMYSQLSelectIntoDumpFile::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BeginTarget(*this, u"Dumpfile", vavezar, format);
  vavezar->EndIndent();
}

} // namespace vx
