// What loading costs the batches of the model: a batch opened inside a running one
// must not walk the whole tree again, or loading grows with the square of the list.
#include "QueryModelFixture.h"

#include "model/TVorlexControlOwner.h"
#include "model/TvxSelectList.h"

using namespace vx;
using namespace vx::test;

namespace {

class LoadCost : public QueryModelTest {
public:
  // BeginUpdateInternal calls per element while the text loads.
  double StepsPer(const QString& sql, int elements)
  {
    const std::uint64_t before = TVorlexControlOwner::BeginUpdateInternalCount();
    Dader->SetSql(sql);
    return double(TVorlexControlOwner::BeginUpdateInternalCount() - before) / elements;
  }
  static QString Columns(int count)
  {
    QStringList names;
    for (int i = 0; i < count; ++i)
      names << QStringLiteral("c%1").arg(i);
    return QStringLiteral("Select ") + names.join(QStringLiteral(", ")) + QStringLiteral(" From t");
  }
  static QString Union(int members)
  {
    QStringList selects;
    for (int i = 0; i < members; ++i)
      selects << QStringLiteral("Select a From t%1").arg(i);
    return selects.join(QStringLiteral(" Union "));
  }
};

TEST_F(LoadCost, ARowCostsTheSameInAShortAndInALongSelectList)
{
  const double shortList = StepsPer(Columns(50), 50);
  const double longList = StepsPer(Columns(800), 800);
  EXPECT_EQ(Dader->FirstSelect()->SelectList()->GetCount(), 801);
  EXPECT_LE(longList, shortList * 1.25 + 1)
      << "per row: " << shortList << " for 50, " << longList << " for 800";
}

TEST_F(LoadCost, AUnionMemberCostsTheSameInAShortAndInALongUnion)
{
  const double shortUnion = StepsPer(Union(20), 20);
  const double longUnion = StepsPer(Union(320), 320);
  ASSERT_EQ(Dader->UnionSubQueries().size(), 320u);
  EXPECT_EQ(FlatList().front(), "t0");
  EXPECT_EQ(FlatList().back(), "t319");
  EXPECT_LE(longUnion, shortUnion * 1.25 + 1)
      << "per member: " << shortUnion << " for 20, " << longUnion << " for 320";
}

} // namespace
