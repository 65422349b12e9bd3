// The transformer's state over any text, on a loaded query: a text either applies or
// raises (malformed XML, nesting deeper than a parse may, a bad Boolean), the batch is
// closed and generating the result never crashes; the state written after reading, read
// by a fresh transformer and written again, is identical.

#include "FuzzSupport.h"

#include "core/base/VxException.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"
#include "transformer/TvxDaderTransformer.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  TvxSQLiteSyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  TvxMetadataTable* table = engine.MetadataContainer()->AddTable(QStringLiteral("customers"));
  for (const char* field : {"id", "name", "city"})
    table->Fields()->AddField(QString::fromLatin1(field));
  engine.SetSql(QStringLiteral("select id, name, city from customers"));
  TvxDaderTransformer transformer;
  transformer.SetDaderVavezar(&engine);
  try {
    transformer.SetStateXml(text);
  } catch (const Exception&) {
  }
  VX_FUZZ_CHECK(!transformer.IsUpdating(), text);
  try {
    (void)transformer.Sql();
  } catch (const Exception&) {
  }
  const QString written = transformer.StateXml();
  TvxDaderTransformer again;
  again.SetDaderVavezar(&engine);
  again.SetStateXml(written);
  VX_FUZZ_CHECK(again.StateXml() == written, written);
  transformer.SetDaderVavezar(nullptr);
  again.SetDaderVavezar(nullptr);
  return 0;
}
