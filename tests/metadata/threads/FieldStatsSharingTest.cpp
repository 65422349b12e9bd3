/*
 * Checks that two threads can read the used-object lists of the same field copies at once. One
 * source field records a single object, Assign makes 200 copies of it, and both threads then walk
 * all the copies and add up their counts. The copies are made before the threads start, so the
 * threads only read.
 */
#include "../MetadataTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TvxStats.h"
#include "metadata/TvxMetadataField.h"

#include <thread>

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// Copies of a field in one context share what the field uses; trees cloned for
// other threads carry such copies.
class FieldStatsSharing : public MetadataTest {
protected:
  // The collections are prepared before AddUsed reaches into them.
  std::unique_ptr<TvxMetadataField> FieldUsing(const QString& object)
  {
    auto field = std::make_unique<TvxMetadataField>(nullptr, &context);
    field->PrepareStatsCollections();
    AddUsed(*field, object);
    return field;
  }
  void AddUsed(TvxMetadataField& field, const QString& object)
  {
    auto name = NewNode<TSQLQualifiedName>(&context);
    name->AddName(object, false);
    field.UsedDatabaseObjects()->AddObjectIfNotExists(nullptr, name.get(), nullptr);
  }
  std::unique_ptr<TvxMetadataField> CopyOf(const TvxMetadataField& field)
  {
    auto copy = std::make_unique<TvxMetadataField>(nullptr, &context);
    copy->Assign(&field);
    return copy;
  }
};

// Two threads read one shared copy: reading changes nothing.
TEST_F(FieldStatsSharing, ThreadsReadOneCopyAtOnce)
{
  auto source = FieldUsing(QStringLiteral("t"));
  std::vector<std::unique_ptr<TvxMetadataField>> copies;
  for (int i = 0; i < 200; ++i)
    copies.push_back(CopyOf(*source));
  auto read = [&] {
    int seen = 0;
    // A const unique_ptr still yields a mutable field, so the cast is what keeps the call to const
    // access.
    for (const auto& copy : copies)
      seen += static_cast<const TvxMetadataField&>(*copy).UsedDatabaseObjects()->Count();
    return seen;
  };
  int first = 0, second = 0;
  std::thread a([&] { first = read(); });
  std::thread b([&] { second = read(); });
  a.join();
  b.join();
  // 200 copies with one used object each.
  EXPECT_EQ(first, 200);
  EXPECT_EQ(second, 200);
}

} // namespace
