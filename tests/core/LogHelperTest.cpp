/*
 * Checks how TvxLogHelper turns calls into prefixed log entries at five levels, formats patterns,
 * names exceptions and dumps objects. A helper gets its prefix from the owner passed to its
 * constructor or through SetPrefix, then a shared logger, and the tests compare the strings that
 * arrive there. Without a logger it must do nothing, not even format. The classes in vxdump have
 * properties with known values, so a dump can be compared line by line.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/log/TvxLogHelper.h"
#include "core/log/TvxStringsLogger.h"

#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vx;

namespace {

// Records what reaches the logger, without time or thread id.
class RecordingLogger : public IvxLogger {
public:
  QStringList entries;
  void Debug(const QString& text) override { entries << "Dbg " + text; }
  void Info(const QString& text) override { entries << "Inf " + text; }
  void Warn(const QString& text) override { entries << "Wrn " + text; }
  void Error(const QString& text) override { entries << "Err " + text; }
  void Fatal(const QString& text) override { entries << "Ftl " + text; }
};

// This name begins with the name of the derived class. The prefix test expects a bracket straight
// after TSomeComponent, so it would notice if the base class were reported instead.
class TSomeComponentPart : public TObject {};
class TSomeComponent : public TSomeComponentPart {
public:
  TvxLogHelper log{this};
};

// Gives two hex digits per pointer byte, padded with zeros on the left: with 8-byte pointers
// 0x7FFE12345678 becomes 00007FFE12345678.
QString HexAddress(const void* p)
{
  return QString::number(reinterpret_cast<quintptr>(p), 16)
      .toUpper()
      .rightJustified(int(sizeof(void*) * 2), u'0');
}

TEST(LogHelper, PrefixIsClassNameAndAddressWith16HexDigits)
{
  TSomeComponent owner;
  const QString prefix = owner.log.Prefix();
  EXPECT_EQ(prefix, QStringLiteral("TSomeComponent(") + HexAddress(&owner) + QStringLiteral(")."));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^TSomeComponent\\([0-9A-F]{16}\\)\\.$")).match(prefix).hasMatch());
}

TEST(LogHelper, TextFormsWriteThePrefixedTextAtTheirLevel)
{
  TSomeComponent owner;
  auto logger = std::make_shared<RecordingLogger>();
  owner.log.SetLogger(logger);
  EXPECT_TRUE(owner.log.IsActive());
  owner.log.Debug("a");
  owner.log.Info("b");
  owner.log.Warn("c");
  owner.log.Error("d");
  owner.log.Fatal("e");
  const QString p = owner.log.Prefix();
  EXPECT_EQ(logger->entries, (QStringList{"Dbg " + p + "a", "Inf " + p + "b", "Wrn " + p + "c",
                                          "Err " + p + "d", "Ftl " + p + "e"}));
}

TEST(LogHelper, PatternFormsFormatInFullUnicode)
{
  TvxLogHelper log;
  log.SetPrefix(QStringLiteral("P."));
  auto logger = std::make_shared<RecordingLogger>();
  log.SetLogger(logger);
  log.Info(QStringLiteral("%s has %d rows"), {QStringLiteral("Таблица"), 3});
  EXPECT_EQ(logger->entries, QStringList{QStringLiteral("Inf P.Таблица has 3 rows")});
  // With a logger set, an argument that does not fit its placeholder reaches the caller as an
  // exception; the next test passes the same pattern without a logger and expects none.
  EXPECT_THROW(log.Info(QStringLiteral("%d"), {QStringLiteral("not a number")}), EFormatError);
}

TEST(LogHelper, WithoutALoggerNothingIsFormattedOrWritten)
{
  TvxLogHelper log;
  EXPECT_FALSE(log.IsActive());
  // A pattern that would fail shows that nothing is formatted.
  EXPECT_NO_THROW(log.Info(QStringLiteral("%d"), {QStringLiteral("not a number")}));
  EXPECT_NO_THROW(log.Info("text"));
  EXPECT_NO_THROW(log.Exception("text", std::runtime_error("boom")));
  QObject object;
  EXPECT_NO_THROW(log.Component(&object));
  // A logger assigned and taken away again: silent as before.
  auto logger = std::make_shared<RecordingLogger>();
  log.SetLogger(logger);
  // The test keeps its own reference to the logger, so the entries can still be read after the
  // helper has let go of it.
  log.SetLogger(nullptr);
  log.Warn("gone");
  EXPECT_TRUE(logger->entries.isEmpty());
}

TEST(LogHelper, ExceptionNamesTheClassAndTheMessage)
{
  TvxLogHelper log;
  log.SetPrefix(QStringLiteral("P."));
  auto logger = std::make_shared<RecordingLogger>();
  log.SetLogger(logger);
  log.Exception(QStringLiteral("Loading"), EVorlexError(QStringLiteral("Ünknown table")));
  log.Exception(QStringLiteral("Parsing"), std::runtime_error("bad"));
  // The class appears without its namespace: std::runtime_error is reported as runtime_error.
  EXPECT_EQ(logger->entries,
            (QStringList{QStringLiteral("Err P.Loading: Exception: EVorlexError; Message: Ünknown table"),
                         QStringLiteral("Err P.Parsing: Exception: runtime_error; Message: bad")}));
}

TEST(LogHelper, GoesThroughASharedBufferedLogger)
{
  TSomeComponent owner;
  auto logger = std::make_shared<TvxStringsLogger>();
  owner.log.SetLogger(logger);
  owner.log.Info("hello");
  ASSERT_EQ(logger->GetBuffer().size(), 1);
  // The time and the thread id come first and vary between runs, so the comparison covers the end
  // of the entry.
  EXPECT_TRUE(logger->GetBuffer()[0].endsWith(QStringLiteral(": Inf: ") + owner.log.Prefix() + "hello"));
}

} // namespace

namespace vxdump {

// Hidden is declared STORED false and must be missing from a dump. The apostrophe in NewLine shows
// the quoting: it's is written as 'it''s'.
class TFormat {
  Q_GADGET
  Q_PROPERTY(int Margin MEMBER Margin)
  Q_PROPERTY(QString NewLine MEMBER NewLine)
  Q_PROPERTY(int Hidden MEMBER Hidden STORED false)

public:
  int Margin = 80;
  QString NewLine = QStringLiteral("it's");
  int Hidden = 1;
};

// Apart from Peer the getters return constants, so two instances dump the same lines, in the order
// of the property declarations. Q_ENUM and Q_FLAG register the names that the dump prints in place
// of numbers.
class TDumped : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active)
  Q_PROPERTY(int Count READ Count)
  Q_PROPERTY(QString Caption READ Caption)
  Q_PROPERTY(Kind Mode READ Mode)
  Q_PROPERTY(Options Flags READ Flags)
  Q_PROPERTY(vxdump::TFormat Format READ Format)
  Q_PROPERTY(QObject* Peer READ Peer)

public:
  enum Kind { kFirst, kSecond };
  Q_ENUM(Kind)
  enum Option { oA = 1, oB = 2, oC = 4 };
  Q_DECLARE_FLAGS(Options, Option)
  Q_FLAG(Options)

  using QObject::QObject;
  bool Active() const { return true; }
  int Count() const { return 42; }
  QString Caption() const { return QStringLiteral("Ça"); }
  Kind Mode() const { return kSecond; }
  // The value is 1 | 4 = 5, dumped as the set [oA, oC].
  Options Flags() const { return Options(oA | oC); }
  TFormat Format() const { return {}; }
  QObject* Peer() const { return peer; }
  QObject* peer = nullptr;
};

} // namespace vxdump

namespace {

TEST(LogHelper, ComponentDumpsPropertiesNestedOneEntryPerLine)
{
  vxdump::TDumped owner;
  owner.setObjectName(QStringLiteral("Main"));
  auto* child = new vxdump::TDumped(&owner);
  child->setObjectName(QStringLiteral("Inner"));
  // An object property is dumped as the name of its target, here Inner. The child's own peer stays
  // null and is dumped as nil.
  owner.peer = child;

  TvxLogHelper log;
  log.SetPrefix(QStringLiteral("P."));
  auto logger = std::make_shared<RecordingLogger>();
  log.SetLogger(logger);
  log.Component(&owner);

  // These lines are shared by both objects. Format holds a gadget, which gets no block of its own:
  // its properties appear under dotted names.
  const QStringList body{"  Active = True",           "  Count = 42",       "  Caption = 'Ça'",
                         "  Mode = kSecond",          "  Flags = [oA, oC]", "  Format.Margin = 80",
                         "  Format.NewLine = 'it''s'"};
  QStringList expected{"object Main: TDumped"};
  expected << body << "  Peer = Inner"
           << "  object Inner: TDumped";
  // The nested object is indented by two more spaces than its owner.
  for (const QString& line : body)
    expected << "  " + line;
  expected << "    Peer = nil"
           << "  end"
           << "end";
  // The prefix goes in front of the indentation, and a line is one Info entry: 20 in all, with
  // seven shared lines for each of the two objects.
  for (QString& line : expected)
    line = "Inf P." + line;
  EXPECT_EQ(logger->entries, expected);
}

TEST(LogHelper, PersistentDumpsUnderSavedPersistent)
{
  TvxLogHelper log;
  log.SetPrefix(QStringLiteral("P."));
  auto logger = std::make_shared<RecordingLogger>();
  log.SetLogger(logger);
  // A gadget is not a QObject, so it is dumped as the SavedPersistent property of a wrapping
  // object, which supplies the first and last line.
  log.Persistent(vxdump::TFormat{});
  EXPECT_EQ(logger->entries,
            (QStringList{"Inf P.object TvxInternalPersistentSaver", "Inf P.  SavedPersistent.Margin = 80",
                         "Inf P.  SavedPersistent.NewLine = 'it''s'", "Inf P.end"}));
}

} // namespace

#include "LogHelperTest.moc"
