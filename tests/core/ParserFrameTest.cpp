/*
 * Moves ways through the parser's list operations by hand, with no grammar involved: a text is
 * scanned, ways are placed at chosen token indexes, and an operation advances them, drops them or
 * gives them new heads. FrameTest owns the scanner, the parser and one start point behind the
 * placed ways, so a parser must be made, normally by Scan, before an operation is called. PoolTest
 * leaves the parser out and checks the caches of points and lists underneath. Reference counts tie
 * both halves together: a point lives as long as a list, a successor or an explicit retain holds
 * it.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/parse/TvxBaseParser.h"
#include "fixtures/dialects/FixtureDialects.h"
#include "fixtures/dialects/FixtureParse.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

const Kinds& KA = KindsOf(Dialect::Alpha);

// A parser over Alpha tokens with ways placed by hand.
class FrameTest : public ParseTest {
 protected:
  // The parser is given a raw pointer to this scanner, so the scanner is declared first and
  // destroyed last.
  std::unique_ptr<TvxBaseScanner> scanner = MakeScanner(Dialect::Alpha);
  std::unique_ptr<TvxBaseParser> parser;
  // Common predecessor of the placed ways, made on first use. The fixture retains it so that it
  // outlives lists that come and go within a test.
  TvxWayPoint* start = nullptr;

  // Makes a new parser each time, which sets MaxTokenIndex back to -1. Ways placed earlier stay
  // usable, since they only carry token indexes.
  void Scan(const QString& text)
  {
    scanner->Init(text);
    parser = std::make_unique<TvxBaseParser>(scanner.get(), nullptr);
  }
  // A way whose last consumed token is index.
  TvxWayPoint* Way(int index, int value = 0)
  {
    if (!start) {
      start = WayPointCache().Get(nullptr, 0);
      RetainWayPoint(start);
    }
    // The cache hands out a point that nobody holds yet, so the caller should put it in a list,
    // which then owns the reference.
    TvxWayPoint* p = WayPointCache().Get(start, value);
    p->TokenIndex = index;
    return p;
  }
  std::vector<int> Indexes(const TvxWayPointsList& l)
  {
    std::vector<int> r;
    for (int i = 0; i < l.Count(); ++i)
      r.push_back(l[i]->TokenIndex);
    return r;
  }
  void TearDown() override
  {
    // The parser holds a pooled list for its chosen way, so it goes before the base class tears
    // down.
    parser.reset();
    if (start)
      ReleaseWayPoint(start);
    ParseTest::TearDown();
  }
};

TEST_F(FrameTest, EmptyListsStayEmptyAndFiltersSayNo)
{
  Scan("a");
  TvxPooledWayList l;
  parser->Expect(*l, KA.Ident);
  EXPECT_TRUE(l->IsEmpty());
  // The filters answer whether a way survived, so even the negative ones, with nothing to reject,
  // say false here.
  EXPECT_FALSE(parser->CheckLAToken(*l, KA.Ident));
  EXPECT_FALSE(parser->CheckLANotToken(*l, KA.Ident));
  EXPECT_FALSE(parser->CheckLA2NotToken(*l, TvxKindBits{KA.Ident}));
  EXPECT_FALSE(parser->CheckLANotIn(*l, {"b"}));
  EXPECT_EQ(parser->MaxTokenIndex(), -1);
}

TEST_F(FrameTest, ExpectConsumesAndRaisesTheFurthestIndex)
{
  Scan("a /* c */ b");
  TvxPooledWayList l;
  l->Add(Way(-1));
  l->Add(Way(0));
  parser->Expect(*l, KA.Ident);
  // Both matched: the first took "a", the second passed over the comment to "b".
  EXPECT_EQ(Indexes(*l), (std::vector<int>{0, 4}));
  EXPECT_EQ(parser->MaxTokenIndex(), 4);
  // The way at 0 moves on to "b" at 4, while the one already at 4 meets the end of the text and is
  // dropped.
  parser->Expect(*l, KA.Ident);
  EXPECT_EQ(Indexes(*l), (std::vector<int>{4}));
}

TEST_F(FrameTest, WithoutSkipSpacesExpectStopsAtWhitespaceButLookAheadPassesIt)
{
  Scan("a b");
  // Tokens are 0 "a", 1 space, 2 "b". Expect now meets the space itself and drops the way, so the
  // look-ahead has to be asked first, while the list still has one.
  scanner->SetSkipSpaces(false);
  TvxPooledWayList l;
  l->Add(Way(0));
  EXPECT_TRUE(parser->CheckLAToken(*l, KA.Ident));
  parser->Expect(*l, KA.Ident);
  EXPECT_TRUE(l->IsEmpty());
}

TEST_F(FrameTest, WithoutSkipCommentsExpectStopsAtComments)
{
  Scan("a/**/b");
  scanner->SetSkipComments(false);
  TvxPooledWayList l;
  l->Add(Way(0));
  parser->Expect(*l, KA.Ident);
  EXPECT_TRUE(l->IsEmpty());
}

TEST_F(FrameTest, LookAheadFilters)
{
  Scan("a , b"); // 0 a, 2 ",", 4 b, 5 EOF
  TvxPooledWayList l;
  for (int i : {-1, 0, 2, 4})
    l->Add(Way(i));
  // Filters drop ways in place, so each check works on a fresh copy.
  TvxPooledWayList copy;
  copy->CopyFrom(*l);
  // The next significant tokens of the four ways are "a", ",", "b" and EOF. Either kind is enough,
  // so only the way at 4 is dropped.
  EXPECT_TRUE(parser->CheckLAToken(*copy, std::vector<int>{KA.Ident, KA.Comma}));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 0, 2}));
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLANotToken(*copy, KA.Comma));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 2, 4}));
  // Second significant token: "," after -1, EOF after 2; a way before EOF stays.
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLA2NotToken(*copy, TvxKindBits{KA.Comma, _EOF}));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{0, 4}));
  // Texts ignoring case, insignificant tokens' texts included.
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLANotIn(*copy, {"A"}));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{0, 2, 4}));
  copy->CopyFrom(*l);
  // The ways at 0 and 2 have a space as their very next token and go, although a significant token
  // follows it.
  EXPECT_TRUE(parser->CheckLANotIn(*copy, {" "}));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 4}));
  // Answers are kept per list: a list changed in place between two asks is asked anew.
  QStringList words{QStringLiteral("A")};
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLANotIn(*copy, words));
  // Same list object, same length, other content: an answer remembered from the first ask would
  // wrongly give {0, 2, 4} again.
  words[0] = QStringLiteral(" ");
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLANotIn(*copy, words));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 4}));
  // Lengths and first letters sift the tokens before texts are compared:
  // neither a text too long to sift nor one whose first letter folds from
  // outside ASCII ("\u212A", the kelvin sign, folds to k) is missed.
  for (const QStringList& list : {QStringList{QStringLiteral("ZZ"), QStringLiteral("B")},
                                  QStringList{QString(70, QLatin1Char('x')), QStringLiteral("b")},
                                  QStringList{QStringLiteral("\u00e4"), QStringLiteral("b")}}) {
    // Only the "b" in each list matches a token, so the way at 2, which has "b" ahead, is the one
    // to go.
    copy->CopyFrom(*l);
    EXPECT_TRUE(parser->CheckLANotIn(*copy, list)) << list.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 0, 4})) << list.join(QLatin1Char(' ')).toStdString();
  }
  // Laid out like the first text, so the indexes in l still fit; the way at 2 now has "k" ahead.
  Scan("a , k");
  copy->CopyFrom(*l);
  EXPECT_TRUE(parser->CheckLANotIn(*copy, {QStringLiteral("\u212A")}));
  EXPECT_EQ(Indexes(*copy), (std::vector<int>{-1, 0, 4}));
  // Look-ahead does not count as reaching a token.
  EXPECT_EQ(parser->MaxTokenIndex(), -1);
}

TEST_F(FrameTest, ErrorTokensMatchNothing)
{
  Scan("'abc");
  TvxPooledWayList l;
  l->Add(Way(-1));
  EXPECT_FALSE(parser->CheckLAToken(*l, KA.String));
  // The failed look-ahead emptied the list, so Expect needs a new way.
  l->Add(Way(-1));
  parser->Expect(*l, KA.String);
  EXPECT_TRUE(l->IsEmpty());
  // Nothing was consumed, so the bad token is the first one, the unclosed string.
  EXPECT_EQ(parser->GetBadToken(), 0);
  EXPECT_EQ(parser->BadToken().Text(), "'abc");
}

TEST_F(FrameTest, BadTokenOfEmptyTextIsTheEnd)
{
  Scan("");
  // The end of the text is the only token here, and Expect drops the sole way on it, so Decide
  // answers false.
  EXPECT_FALSE(parser->Decide([&](TvxWayPointsList& l) { parser->Expect(l, KA.SELECT); }));
  EXPECT_EQ(parser->BadToken().Text(), "EOF");
  EXPECT_EQ(parser->BadToken().Offset(), 0);
}

TEST_F(FrameTest, AddWayNodeGivesEachWayANewHeadInOrder)
{
  Scan("a");
  TvxPooledWayList l;
  TvxWayPoint* a = Way(-1, 7);
  TvxWayPoint* b = Way(0, 8);
  l->Add(a);
  l->Add(b);
  // Each way is replaced by a new point of value 1 that has the old head as Prev and takes over
  // its token index.
  parser->AddWayNode(*l, 1);
  ASSERT_EQ(l->Count(), 2);
  EXPECT_EQ((*l)[0]->Prev, a);
  EXPECT_EQ((*l)[1]->Prev, b);
  EXPECT_EQ((*l)[1]->TokenIndex, 0);
  EXPECT_EQ(a->RefCount, 1); // held by its successor now, not by the list
  EXPECT_EQ((*l)[0]->RefCount, 1);

  TvxPooledWayList target;
  // Unlike AddWayNode this leaves the source list as it was and appends the new heads to target,
  // so an old head is now held twice: by l and by its successor.
  parser->ListAddWithWayNode(*target, *l, 0);
  EXPECT_EQ(l->Count(), 2);
  ASSERT_EQ(target->Count(), 2);
  EXPECT_EQ((*target)[0]->Prev, (*l)[0]);
  EXPECT_EQ((*l)[0]->RefCount, 2);
  // Read from the start point on: start 0, b 8, then the 1 and the 0 added above.
  EXPECT_EQ(TvxBaseParser::UnrollWayStr((*target)[1]), "0810");
}

TEST_F(FrameTest, ChosenWayHoldsItsOwnReferences)
{
  Scan("a");
  TvxWayPoint* root = WayPointCache().Get(nullptr, 0);
  RetainWayPoint(root);
  TvxWayPoint* p = root;
  for (int v : {1, 0, 2}) {
    TvxWayPoint* next = WayPointCache().Get(p, v);
    p = next;
  }
  // Retaining the head is enough, because each point holds the one before it.
  RetainWayPoint(p);
  parser->UnrollWay(p);
  ReleaseWayPoint(p);
  ReleaseWayPoint(root);
  // The chosen way keeps its decisions, not the chain; its points are made
  // only when asked for.
  EXPECT_EQ(WayPointCache().LiveCount(), 0);
  std::string values;
  // Each call moves the cursor one on and makes one point, hence four live points below; the fifth
  // call raises and leaves the index at 4.
  for (int i = 0; i < 4; ++i)
    values += std::to_string(parser->GetWayNode()->Value);
  EXPECT_EQ(values, "0102");
  EXPECT_THROW(parser->GetWayNode(), EListError);
  EXPECT_EQ(parser->WayNodeIndex(), 4);
  EXPECT_EQ(WayPointCache().LiveCount(), 4);
}

TEST_F(FrameTest, DedupeKeepsTheFirstWayAtEachTokenIndex)
{
  Scan("a b c");
  TvxPooledWayList l;
  for (int i : {2, 0, 2, -1, 0, 4})
    l->Add(Way(i));
  parser->DedupeWays(*l);
  EXPECT_EQ(Indexes(*l), (std::vector<int>{2, 0, -1, 4}));
  // Nothing remembered from the first call may count as a duplicate in the second.
  parser->DedupeWays(*l);
  EXPECT_EQ(l->Count(), 4);
}

TEST_F(FrameTest, ReplayGetPassesOverEverythingInsignificant)
{
  Scan("a /* c */\r\n b");
  // These switches make Expect stop at such tokens, but Get, which reads along the text in replay,
  // passes over them regardless.
  scanner->SetSkipComments(false);
  scanner->SetSkipSpaces(false);
  EXPECT_EQ(parser->Get()->Text(), "a");
  EXPECT_EQ(parser->Get()->Text(), "b");
  EXPECT_EQ(parser->Get()->Text(), "EOF");
  EXPECT_EQ(parser->CurrentToken()->Kind(), _EOF);
}

TEST_F(FrameTest, AbstractEntriesRaise)
{
  Scan("a");
  EXPECT_THROW(parser->ParseSelect(), EInvalidOperation);
  EXPECT_THROW(parser->Decide(TvxParseEntry::Identifier), EInvalidOperation);
  // Whatever list the failed Decide took must be back in the pool despite the exception.
  EXPECT_EQ(WayPointListCache().OutstandingCount(), 1); // the parser's chosen way
}

TEST_F(FrameTest, DecideRequiresAScannedText)
{
  // Built without Scan, so the scanner has no text; even a callback that does nothing must not get
  // through.
  parser = std::make_unique<TvxBaseParser>(scanner.get(), nullptr);
  EXPECT_THROW(parser->Decide([](TvxWayPointsList&) {}), EInvalidOperation);
}

class PoolTest : public ParseTest {};

TEST_F(PoolTest, PutClearsAndGetReturnsEmptyLists)
{
  TvxWayPoint* p = WayPointCache().Get(nullptr, 0);
  TvxWayPointsList* l = WayPointListCache().Get();
  EXPECT_TRUE(l->IsEmpty());
  l->Add(p);
  EXPECT_EQ(WayPointListCache().OutstandingCount(), 1);
  WayPointListCache().Put(l);
  EXPECT_EQ(WayPointCache().LiveCount(), 0); // the list held the point's only reference
  WayPointListCache().Put(l);                // a second Put is ignored
  EXPECT_EQ(WayPointListCache().OutstandingCount(), 0);
  TvxWayPointsList* a = WayPointListCache().Get();
  TvxWayPointsList* b = WayPointListCache().Get();
  // Had the second Put pooled the list twice, both calls would hand out the same one.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->IsEmpty());
  EXPECT_TRUE(b->IsEmpty());
  WayPointListCache().Put(a);
  WayPointListCache().Put(b);
}

TEST_F(PoolTest, ListOperationsKeepReferenceCounts)
{
  TvxWayPoint* p = WayPointCache().Get(nullptr, 1);
  TvxWayPoint* q = WayPointCache().Get(nullptr, 2);
  {
    TvxPooledWayList a, b;
    a->Add(p);
    a->Add(q);
    b->CopyFrom(*a);
    EXPECT_EQ(p->RefCount, 2);
    TvxPooledWayList c;
    // The references move along with the points, so p stays at 2, held by a and c.
    c->MoveFrom(*b);
    EXPECT_TRUE(b->IsEmpty());
    EXPECT_EQ(p->RefCount, 2);
    c->Delete(0);
    EXPECT_EQ(p->RefCount, 1);
    c->Insert(0, p);
    // A list may hold a point more than once: c is now p, q, p, q, which gives q two references
    // there and one in a.
    c->AddFrom(*a);
    EXPECT_EQ(c->Count(), 4);
    EXPECT_EQ(q->RefCount, 3);
  }
  EXPECT_EQ(WayPointCache().LiveCount(), 0);
}

TEST_F(PoolTest, ReleasingAMillionPointChainDoesNotRecurse)
{
  TvxWayPoint* head = WayPointCache().Get(nullptr, 0);
  // Each new point takes the reference on its predecessor. Releasing the last one therefore frees
  // the whole chain, and one stack frame per point would exhaust the stack.
  for (int i = 0; i < 1000000; ++i)
    head = WayPointCache().Get(head, i & 1);
  RetainWayPoint(head);
  EXPECT_EQ(WayPointCache().LiveCount(), 1000001);
  ReleaseWayPoint(head);
  EXPECT_EQ(WayPointCache().LiveCount(), 0);
}

TEST_F(PoolTest, ReleaseStopsAtASharedPoint)
{
  TvxWayPoint* root = WayPointCache().Get(nullptr, 0);
  TvxWayPoint* a = WayPointCache().Get(root, 1);
  TvxWayPoint* b = WayPointCache().Get(root, 2);
  RetainWayPoint(a);
  RetainWayPoint(b);
  EXPECT_EQ(root->RefCount, 2);
  // Frees a and takes one reference off root; b still holds root, so the release ends there and
  // two points live on.
  ReleaseWayPoint(a);
  EXPECT_EQ(root->RefCount, 1);
  EXPECT_EQ(WayPointCache().LiveCount(), 2);
  ReleaseWayPoint(b);
}

} // namespace
