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

void Keywords(TSQLVavezar* vavezar, std::initializer_list<const char*> words)
{
  for (const char* word : words) {
    vavezar->Space(3);
    vavezar->WriteKeyword(QString::fromLatin1(word));
  }
}

// " Into <kind> 'file'", the file name indented; the caller closes the indent.
void BeginTarget(TMYSQLSelectIntoFile& node, const char* kind, TSQLVavezar* vavezar,
                 TSQLVavezarSelectFormat* format)
{
  Keywords(vavezar, {"Into", kind});
  vavezar->Space(3);
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  BuildOptional(node.FileName(), vavezar, format);
}

void Part(TastTokenString* text, std::initializer_list<const char*> words, TSQLVavezar* vavezar,
          TSQLVavezarSelectFormat* format)
{
  if (!text)
    return;
  Keywords(vavezar, words);
  vavezar->Space(3);
  text->BuildSQL(vavezar, format);
}

} // namespace

void TMYSQLSelectIntoOutfile::Assign(const TPersistent* source)
{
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
  BeginTarget(*this, "Outfile", vavezar, format);
  if (FFieldsTerminator || FFieldsEncloser || FEscapeChar) {
    Keywords(vavezar, {"Fields"});
    Part(FFieldsTerminator.get(), {"Terminated", "By"}, vavezar, format);
    if (FFieldsEncloser && FOptionally)
      Keywords(vavezar, {"Optionally"});
    Part(FFieldsEncloser.get(), {"Enclosed", "By"}, vavezar, format);
    Part(FEscapeChar.get(), {"Escaped", "By"}, vavezar, format);
  }
  if (FLinePrefix || FLineTerminator) {
    Keywords(vavezar, {"Lines"});
    Part(FLinePrefix.get(), {"Starting", "By"}, vavezar, format);
    Part(FLineTerminator.get(), {"Terminated", "By"}, vavezar, format);
  }
  vavezar->EndIndent();
}

void TMYSQLSelectIntoDumpFile::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BeginTarget(*this, "Dumpfile", vavezar, format);
  vavezar->EndIndent();
}

} // namespace vx
