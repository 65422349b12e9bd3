// Saving and loading the metadata XML of a large catalogue: 10,000 tables of 20
// fields each. Also reports the heap a loaded table (with its fields) takes.
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace vx;

namespace {

// Builds catalogues in memory and times turning them into XML and back. Fill puts the tables into
// a container, and SharedCatalogue hands the same prepared instances to each run, so building them
// stays outside the timed loops. Saving reads the shared container, while loading parses the
// shared XML into a new container each time and compares the heap before and after.
constexpr int TableCount = 10'000;
constexpr int FieldsPerTable = 20;

std::size_t HeapInUse()
{
  // uordblks covers blocks served from the allocator's arenas; those it maps separately with mmap
  // are counted in another field and do not show here.
  return mallinfo2().uordblks;
}

void Fill(TvxMetadataContainer& container, TvxBaseSQLContext& context, int fieldsPerTable)
{
  auto schema = NewNode<TastTokenIdentifier>(&context, QStringLiteral("dbo"), false);
  for (int t = 0; t < TableCount; ++t) {
    auto name = NewNode<TastTokenIdentifier>(&context, QStringLiteral("TABLE_%1").arg(t), false);
    TvxMetadataTable* table = container.AddTable(schema.get(), name.get(), false, nullptr);
    TvxMetadataFieldsList* fields = table->Fields();
    for (int f = 0; f < fieldsPerTable; ++f) {
      auto fieldName = NewNode<TSQLQualifiedName>(&context);
      fieldName->AddName(QStringLiteral("COLUMN_%1").arg(f), false);
      TvxMetadataField* field =
          fields->AddField(fieldName.get(), f == 0 ? TFieldType::ftInteger : TFieldType::ftString,
                           f == 0 ? 0 : 40, f != 0, false, QString(), QString(), QString());
      field->SetFieldTypeName(f == 0 ? QStringLiteral("INTEGER") : QStringLiteral("VARCHAR"));
      field->SetPrimaryKey(f == 0);
    }
  }
}

struct Catalogue {
  TvxBaseSQLContext context;
  // Declared after context, whose address it takes, and so destroyed before it.
  TvxMetadataContainer container{&context};
  QString xml;
  explicit Catalogue(int fieldsPerTable)
  {
    Fill(container, context, fieldsPerTable);
    xml = container.GetXML();
  }
};

// Any count other than 20 gets the catalogue without fields, so 5 would too. The full catalogue is
// built on the first call even when the bare one is asked for.
Catalogue& SharedCatalogue(int fieldsPerTable = FieldsPerTable)
{
  static Catalogue full(FieldsPerTable);
  if (fieldsPerTable == FieldsPerTable)
    return full;
  static Catalogue bare(0);
  return bare;
}

void BM_SaveXml(benchmark::State& state)
{
  Catalogue& c = SharedCatalogue();
  std::size_t chars = 0;
  for (auto _ : state) {
    QString xml = c.container.GetXML();
    chars = std::size_t(xml.size());
    benchmark::DoNotOptimize(xml);
  }
  state.counters["objects"] = TableCount;
  state.counters["xml_chars"] = double(chars);
}
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadXml(benchmark::State& state)
{
  const int fieldsPerTable = int(state.range(0));
  Catalogue& c = SharedCatalogue(fieldsPerTable);
  TvxBaseSQLContext context;
  double bytesPerTable = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Read ahead of make_unique, so the container object itself is part of the figure.
    const std::size_t before = HeapInUse();
    auto container = std::make_unique<TvxMetadataContainer>(&context);
    state.ResumeTiming();
    container->LoadFromXML(c.xml);
    state.PauseTiming();
    // Overwritten each time, so the last iteration is reported. Growth of 50,000,000 bytes gives
    // 5,000 per table and, with 20 fields, 250 per field, the table's own cost included.
    bytesPerTable = double(HeapInUse() - before) / TableCount;
    if (container->Count() != TableCount)
      state.SkipWithError("wrong object count");
    // Freed while the clock is stopped and before the next baseline is read.
    container.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = TableCount;
  // Heap held by one loaded table with its fields (names, fields, index share).
  state.counters["bytes_per_table"] = bytesPerTable;
  if (fieldsPerTable > 0)
    state.counters["bytes_per_field"] = bytesPerTable / fieldsPerTable;
}
// 20 fields a table is the measured case; 0 shows what a table costs alone.
BENCHMARK(BM_LoadXml)->Arg(FieldsPerTable)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
