// Token texts of a parse share storage: each stays a valid, independent QString
// after the statement's text, the scanner and the other tokens are gone.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxTokenTexts.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vx;

namespace {

// Looks at index size(), one past the last character, where readers of utf16() expect the zero:
// for "abc" that is index 3.
bool ZeroTerminated(const QString& s)
{
  return s.utf16()[s.size()] == 0;
}

TEST(TokenTexts, CopiesOutliveTheirSourceAndChangeIndependently)
{
  // Declared outside the inner block so that the three texts outlive both the source string and
  // the pool that made them.
  QString a, b, c;
  {
    auto texts = std::make_optional<TvxTokenTexts>();
    QString source = QStringLiteral("SELECT abc, de FROM t");
    // In the source "abc" starts at index 7 and "de" at index 12, so these two calls cut out
    // exactly the two column names.
    a = texts->Share(QStringView(source).mid(7, 3));
    b = texts->Share(QStringView(source).mid(12, 2));
    c = b;
    source.fill(u'x');
    texts.reset();
  }
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, "de");
  EXPECT_TRUE(ZeroTerminated(a));
  EXPECT_TRUE(ZeroTerminated(b));
  // Growing one text in place would overwrite its neighbour's.
  a.append(QStringLiteral("XYZ"));
  // b and c hold the same characters after the assignment above; writing to b must give it a copy
  // of its own and leave c at "de".
  b[0] = u'D';
  EXPECT_EQ(a, "abcXYZ");
  EXPECT_EQ(b, "De");
  EXPECT_EQ(c, "de");
  EXPECT_TRUE(ZeroTerminated(a));
  // The last holder of a block may grow into it.
  b.clear();
  a.clear();
  c.append(QStringLiteral("0123456789"));
  EXPECT_EQ(c, "de0123456789");
  EXPECT_TRUE(ZeroTerminated(c));
}

TEST(TokenTexts, TextsBeyondTheExpectedRoomGetBlocksOfTheirOwn)
{
  TvxTokenTexts texts;
  // The announced room is far below the 25,000 characters that follow, so Share has to cope with
  // an expectation that was too small.
  texts.Expect(4);
  const QString longText(5000, u'q');
  std::vector<QString> shared;
  for (int i = 0; i < 5; ++i)
    shared.push_back(texts.Share(longText));
  // An empty text after the large ones must come back as an empty string.
  shared.push_back(texts.Share(u""));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(shared[std::size_t(i)], longText);
  EXPECT_TRUE(shared.back().isEmpty());
}

TEST(TokenTexts, RepeatedTextsShareOneCopyYetStayApartWhenChanged)
{
  TvxTokenTexts texts;
  QString a = texts.Share(u"name");
  const QString other = texts.Share(u"other");
  QString b = texts.Share(u"name");
  // Equal addresses, not just equal characters, prove that the repeated text was stored once.
  EXPECT_EQ(a.utf16(), b.utf16());
  EXPECT_NE(a.utf16(), other.utf16());
  b[0] = u'N';
  EXPECT_EQ(a, "name");
  EXPECT_EQ(b, "Name");
  // Many texts land on one remembered place: each must still come back as itself.
  std::vector<std::pair<QString, QString>> seen;
  for (int i = 0; i < 2000; ++i) {
    // Mixes repeats with near misses. For i = 0 the text is "0"; for 700 and 1400, which do not
    // divide by 3, it is "0x" both times. A lookup that trusted its remembered place without
    // comparing would return the wrong one.
    const QString text = QString::number(i % 700, 36) + (i % 3 ? QStringLiteral("x") : QString());
    seen.emplace_back(text, texts.Share(text));
  }
  // Checked only after all 2000 calls, so a later text that damaged an earlier one is noticed too.
  for (const auto& [text, shared] : seen) {
    EXPECT_EQ(shared, text);
    EXPECT_TRUE(ZeroTerminated(shared));
  }
}

// Parses with the universal dialect and checks after each test that no node is left in the
// context. The trees are locals of the test body, so they are gone before TearDown counts.
struct SharedTokenTree : ::testing::Test {
  TvxUniversalSyntaxProvider provider;
  TvxBaseSQLContext context;
  TSQLVavezar vavezar;

  void SetUp() override { context.SetSyntaxProvider(&provider); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0);
  }
  std::unique_ptr<TSQLSelectStatement> Parse(const char* sql)
  {
    // The text goes before the tree is used; changing the dialect drops the scanner.
    QString text = QString::fromLatin1(sql);
    auto tree = context.ParseSelect(text);
    text.fill(u'#');
    context.SetSyntaxProvider(nullptr);
    context.SetSyntaxProvider(&provider);
    return tree;
  }
  // Collects the identifiers in the order the tree lists its descendants. The pointers belong to
  // the tree and are valid only while it lives.
  static std::vector<TastTokenIdentifier*> Identifiers(const TastNodeBase* root)
  {
    TastNodeList all;
    root->GetMyChildrenRecursive(all);
    std::vector<TastTokenIdentifier*> ids;
    for (TastNodeBase* node : all)
      if (auto* id = dynamic_cast<TastTokenIdentifier*>(node))
        ids.push_back(id);
    return ids;
  }
};

TEST_F(SharedTokenTree, TreesRenderAfterTheirTextIsGone)
{
  const char* sql = "SELECT \"Mixed Name\", b + 12 FROM t WHERE c = 'it''s'";
  auto tree = Parse(sql);
  // A second tree from the same text is made and freed at once; the first must not lose any text
  // with it.
  auto again = Parse(sql);
  again.reset();
  EXPECT_EQ(tree->SimpleSQL(&vavezar), tree->SimpleSQL(&vavezar));
  // Round trip: parsing the rendered statement and rendering it again must give the same text, so
  // quoting survives a second pass.
  EXPECT_EQ(Parse(qPrintable(tree->SimpleSQL(&vavezar)))->SimpleSQL(&vavezar), tree->SimpleSQL(&vavezar));
  const QString rendered = tree->SimpleSQL(&vavezar);
  EXPECT_TRUE(rendered.contains("Mixed Name")) << rendered.toStdString();
  EXPECT_TRUE(rendered.contains("'it''s'")) << rendered.toStdString();
}

TEST_F(SharedTokenTree, ClonesAndChangedTokensStayApart)
{
  auto tree = Parse("SELECT a, bb FROM t");
  auto copy = CloneNode(tree.get(), &context);
  const auto original = Identifiers(tree.get());
  const auto copied = Identifiers(copy.get());
  // The three identifiers are a, bb and t. The sizes are asserted because the tests below index
  // into both lists.
  ASSERT_EQ(original.size(), 3u);
  ASSERT_EQ(copied.size(), 3u);
  // One change on each side: the copy's first token and the original's second, so a shared text
  // would show in either direction.
  copied[0]->SetToken(copied[0]->Token() + QStringLiteral("_renamed"));
  original[1]->SetToken(QStringLiteral("c"));
  EXPECT_EQ(original[0]->Token(), "a");
  EXPECT_EQ(copied[0]->Token(), "a_renamed");
  EXPECT_EQ(original[1]->Token(), "c");
  EXPECT_EQ(copied[1]->Token(), "bb");
  // From here on the pointers in original are dead; the copy must render without the tree it was
  // cloned from.
  tree.reset();
  const QString rendered = copy->SimpleSQL(&vavezar);
  EXPECT_TRUE(rendered.contains("a_renamed,") && rendered.contains("bb")) << rendered.toStdString();
}

} // namespace
