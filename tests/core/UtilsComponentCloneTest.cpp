/*
 * Checks that cloning a QObject gives a separate object with its stored properties and the
 * requested parent. A connection copy must come back closed, and a null source or unsuitable class
 * must raise EConvertError. FakeConnection counts its openings, so a copy opened and closed again
 * differs from one never opened.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/utils/VxComponentClone.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakeConnection : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString DatabaseName MEMBER FDatabaseName)
  Q_PROPERTY(bool Connected READ Connected WRITE SetConnected)
  Q_PROPERTY(bool LoginPrompt MEMBER FLoginPrompt)
  Q_PROPERTY(int Opens READ Opens)
public:
  // Q_INVOKABLE lists the constructor in the meta-object, which makes QMetaObject::newInstance
  // possible; NoFactory has none.
  Q_INVOKABLE explicit FakeConnection(QObject* owner = nullptr) : QObject(owner) {}
  bool Connected() const { return FConnected; }
  void SetConnected(bool value)
  {
    // Only the change from closed to open counts: setting true twice leaves Opens at 1.
    if (value && !FConnected)
      ++FOpens;
    FConnected = value;
  }
  int Opens() const { return FOpens; }
  QString FDatabaseName;
  bool FLoginPrompt = true;

private:
  bool FConnected = false;
  int FOpens = 0;
};

class NoFactory : public QObject {
  Q_OBJECT
};

TEST(ComponentClone, CopiesStoredPropertiesIntoANewInstanceOfTheClass)
{
  FakeConnection source;
  source.setObjectName("Conn1");
  source.FDatabaseName = "sales";
  source.SetConnected(true);
  std::unique_ptr<QObject> copy(vx::CloneComponent(&source));
  auto* c = qobject_cast<FakeConnection*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FDatabaseName, "sales");
  EXPECT_EQ(c->objectName(), "Conn1");
  EXPECT_TRUE(c->Connected());

  QObject owner;
  // The owner deletes this copy, so no unique_ptr may hold it.
  QObject* owned = vx::CloneComponent(&source, &owner);
  EXPECT_EQ(owned->parent(), &owner);
}

TEST(ComponentClone, ConnectionCopyIsClosedAndSilent)
{
  FakeConnection source;
  source.FDatabaseName = "sales";
  source.SetConnected(true);
  std::unique_ptr<QObject> copy(vx::CloneConnection(&source));
  auto* c = qobject_cast<FakeConnection*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->Connected());
  // The source keeps the default true, so false here must come from CloneConnection.
  EXPECT_FALSE(c->FLoginPrompt);
  EXPECT_EQ(c->Opens(), 0); // never opened on the way
  EXPECT_EQ(c->FDatabaseName, "sales");
}

TEST(ComponentClone, ClassesWithoutAnOwnerConstructorRaise)
{
  NoFactory source;
  EXPECT_THROW(vx::CloneComponent(&source), vx::EConvertError);
  EXPECT_THROW(vx::CloneComponent(nullptr), vx::EConvertError);
}

} // namespace

#include "UtilsComponentCloneTest.moc"
