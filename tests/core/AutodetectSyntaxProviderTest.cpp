// Dialect detection over the registry: the first class that supports the server wins,
// else the first that may; every probe instance is freed, also when a probe throws.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace vx;

namespace vxtest {

// A dialect whose probe gives the answer the test set for its class; live instances
// are counted.
class TProbeSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
public:
  // Constructed minus destroyed instances, shared by all probe classes because it belongs to their
  // common base. SetUp leaves it alone, so an instance left over from one test would also show in
  // the next one.
  static inline int Live = 0;
  // Keyed by the address of the meta object, so a single override can serve each class with its
  // own answer. A class without an entry makes the probe throw.
  static inline QHash<const QMetaObject*, TvxSyntaxSupportConectedServer> Answers;
  // Classes in the order they were probed, including one whose probe then throws.
  static inline QList<const QMetaObject*> Asked;

  Q_INVOKABLE explicit TProbeSyntaxProvider(QObject* owner = nullptr) : TvxBaseSyntaxProvider(owner)
  {
    ++Live;
  }
  ~TProbeSyntaxProvider() override { --Live; }
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider*, QObject*) override
  {
    // metaObject() is virtual and names the most derived class here, not this base. It is noted
    // before the lookup so that a throwing probe still counts as asked.
    Asked << metaObject();
    const auto found = Answers.constFind(metaObject());
    if (found == Answers.constEnd())
      throw EVorlexError(QStringLiteral("the server went away"));
    return *found;
  }
};

// Each class needs its own Q_OBJECT to get a distinct staticMetaObject, which serves as its
// identity in Answers and Asked. Q_INVOKABLE makes the constructor reachable through
// QMetaObject::newInstance.
#define VX_PROBE_CLASS(Name)                                                                                 \
  class Name : public TProbeSyntaxProvider {                                                                 \
    Q_OBJECT                                                                                                 \
  public:                                                                                                    \
    Q_INVOKABLE explicit Name(QObject* owner = nullptr) : TProbeSyntaxProvider(owner) {}                     \
  };
VX_PROBE_CLASS(TProbeA)
VX_PROBE_CLASS(TProbeB)
VX_PROBE_CLASS(TProbeC)
VX_PROBE_CLASS(TProbeD)
VX_PROBE_CLASS(TProbeE)
#undef VX_PROBE_CLASS

class TNoSqlMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT
public:
  using TvxBaseMetadataProvider::TvxBaseMetadataProvider;
  bool GetCanExecSQL() const override { return false; }
};

} // namespace vxtest

namespace {

using namespace vxtest;

class AutodetectSyntaxProvider : public testing::Test {
protected:
  // Registration order, and so the order the tests expect for probing; Answer and Asked are
  // matched by position in this list.
  const QList<const QMetaObject*> classes = {&TProbeA::staticMetaObject, &TProbeB::staticMetaObject,
                                             &TProbeC::staticMetaObject, &TProbeD::staticMetaObject,
                                             &TProbeE::staticMetaObject};
  TvxSyntaxProvidersList list;
  TvxBaseMetadataProvider provider;

  void SetUp() override
  {
    for (const QMetaObject* cls : classes)
      list.RegisterSyntaxProvider(cls);
    // These two are static and outlive a test, unlike the list, which is new with each fixture.
    TProbeSyntaxProvider::Answers.clear();
    TProbeSyntaxProvider::Asked.clear();
  }
  // Gives the answers to the classes by position, at most five. Classes past the end keep what
  // they had: an earlier answer, or none, which makes them throw.
  void Answer(std::initializer_list<TvxSyntaxSupportConectedServer> answers)
  {
    int i = 0;
    for (TvxSyntaxSupportConectedServer answer : answers)
      TProbeSyntaxProvider::Answers.insert(classes[i++], answer);
  }
  const QMetaObject* Detect() { return list.AutodetectSyntaxProvider(&provider, nullptr); }
};

TEST_F(AutodetectSyntaxProvider, SupportBeatsEarlierMaybesAndStopsTheProbing)
{
  Answer({scsDontKnow, scsMaybeSupport, scsNotSupport, scsMaybeSupport, scsSupport});
  EXPECT_EQ(Detect(), &TProbeE::staticMetaObject);
  EXPECT_EQ(TProbeSyntaxProvider::Live, 0);

  TProbeSyntaxProvider::Asked.clear();
  // D and E keep Maybe and Support from the first round; the probing must stop at B, so neither is
  // asked.
  Answer({scsNotSupport, scsSupport, scsSupport});
  EXPECT_EQ(Detect(), &TProbeB::staticMetaObject);
  EXPECT_EQ(TProbeSyntaxProvider::Asked, classes.mid(0, 2));
  EXPECT_EQ(TProbeSyntaxProvider::Live, 0);
}

TEST_F(AutodetectSyntaxProvider, WithoutSupportTheFirstMaybeWinsAndWithoutEitherNothing)
{
  // C and E both answer Maybe, and C comes first.
  Answer({scsDontKnow, scsNotSupport, scsMaybeSupport, scsDontKnow, scsMaybeSupport});
  EXPECT_EQ(Detect(), &TProbeC::staticMetaObject);
  Answer({scsDontKnow, scsNotSupport, scsNotSupport, scsDontKnow, scsDontKnow});
  EXPECT_EQ(Detect(), nullptr);
  EXPECT_EQ(TProbeSyntaxProvider::Live, 0);
}

TEST_F(AutodetectSyntaxProvider, AThrowingProbePassesOnWithEveryInstanceFreed)
{
  // A and B answer Maybe, C has no answer and throws.
  Answer({scsMaybeSupport, scsMaybeSupport});
  EXPECT_THROW(Detect(), EVorlexError);
  EXPECT_EQ(TProbeSyntaxProvider::Asked, classes.mid(0, 3));
  EXPECT_EQ(TProbeSyntaxProvider::Live, 0);
}

TEST_F(AutodetectSyntaxProvider, NoProbeWithoutAProviderThatRunsSql)
{
  // With Support everywhere, a null result can come only from the refused provider.
  Answer({scsSupport, scsSupport, scsSupport, scsSupport, scsSupport});
  TNoSqlMetadataProvider noSql;
  EXPECT_EQ(list.AutodetectSyntaxProvider(&noSql, nullptr), nullptr);
  EXPECT_EQ(list.AutodetectSyntaxProvider(nullptr, nullptr), nullptr);
  EXPECT_TRUE(TProbeSyntaxProvider::Asked.isEmpty());
}

} // namespace

#include "AutodetectSyntaxProviderTest.moc"
