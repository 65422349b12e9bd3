// The SQL context's parse entry points, the SELECT test, IsValidIdent and the
// identifier rules.

#include "core/context/TvxBaseSQLContext.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/lang/VxMessages.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxQuotedIdentifier.h"
#include "metadata/TvxMetadataObject.h"

#include <algorithm>

namespace vx {

namespace {

template <class T> std::unique_ptr<T> Own(T* node)
{
  return std::unique_ptr<T>(node);
}

// What the words of a text make of it as a query.
enum class TSelectTest {
  Holds,
  Fails,
  // A WITH statement in which a word that begins a data change follows: the words
  // alone cannot tell that from a query's own use of the word (the UPDATE of Oracle's
  // MODEL rules), the dialect's grammar can.
  FailsAfterWith,
};

TSelectTest SelectTest(const TvxBaseScanner& scanner, const TvxToken*& token);

// The SELECT test, where a word the dialect writes as SELECT (Teradata's SEL) also
// begins a query.
TSelectTest PassesSelectTest(const TvxBaseScanner& scanner, const TvxToken*& token,
                             const TvxBaseSyntaxProvider& provider)
{
  const TSelectTest test = SelectTest(scanner, token);
  if (test != TSelectTest::Fails)
    return test;
  const QString word = token ? token->Text().toUpper() : QString();
  for (const auto& [written, as] : provider.RenderRewrites().Synonyms)
    if (as == u"SELECT" && written == word) {
      token = nullptr;
      return TSelectTest::Holds;
    }
  return TSelectTest::Fails;
}

// Whether the grammar's decision over a WITH statement took the data-change word
// it was refused at as part of a query. A decision that fails beyond the word has
// read it so too: that text is a query with a syntax error.
bool ReadsAsQuery(const TvxBaseParser& parser, bool decided, const TvxToken& word)
{
  return decided || parser.BadToken().Offset() > word.Offset();
}

} // namespace

// Steps up to the decision: a scanner of the dialect over the whole text, the
// SELECT test when asked, the parser set up, the decision phase. Way points and
// way lists go back to their pools inside Decide; the caller replays or reports.
TvxBaseSQLContext::ParseRun
TvxBaseSQLContext::Decide(const QString& text, TvxParseEntry entry, bool selectTest,
                          const std::function<void(TvxBaseScanner&, TvxBaseParser*)>& setup, bool* notSelect)
{
  const TvxBaseSyntaxProvider& provider = RequireSyntaxProvider();
  ParseRun run(*this);
  run.Provider = &provider;
  {
    std::lock_guard<std::mutex> lock(FSpareScannerLock);
    if (FSpareScannerProvider == &provider)
      run.Scanner = std::move(FSpareScanner);
  }
  if (!run.Scanner)
    run.Scanner = provider.CreateScanner();
  // A setup may change the scanner's settings, so that scanner is not kept.
  run.Reusable = !setup;
  if (setup)
    setup(*run.Scanner, nullptr);
  run.Scanner->Init(text);
  // The data-change word a WITH statement was refused at, for the grammar to judge.
  const TvxToken* changeWord = nullptr;
  if (selectTest) {
    const TvxToken* token = nullptr;
    const TSelectTest test = PassesSelectTest(*run.Scanner, token, provider);
    if (test == TSelectTest::Fails && notSelect) {
      *notSelect = true;
      return run;
    }
    if (test == TSelectTest::Fails)
      throw EvxSQLError(LocalizedMessage(vxRDNotSelectStatement), token, ekNotSelectStatement);
    if (test == TSelectTest::FailsAfterWith)
      changeWord = token;
  }
  run.Parser = provider.CreateParser(run.Scanner.get(), this);
  if (setup)
    setup(*run.Scanner, run.Parser.get());
  run.Ok = run.Parser->Decide(entry);
  if (changeWord && !ReadsAsQuery(*run.Parser, run.Ok, *changeWord)) {
    if (notSelect) {
      *notSelect = true;
      run.Ok = false;
      return run;
    }
    throw EvxSQLError(LocalizedMessage(vxRDNotSelectStatement), changeWord, ekNotSelectStatement);
  }
  return run;
}

TvxBaseSQLContext::ParseRun::ParseRun(TvxBaseSQLContext& owner) : Owner(&owner)
{
}

TvxBaseSQLContext::ParseRun::ParseRun(ParseRun&& other) noexcept = default;

TvxBaseSQLContext::ParseRun::~ParseRun()
{
  Parser.reset();
  if (!Scanner || !Reusable)
    return;
  std::lock_guard<std::mutex> lock(Owner->FSpareScannerLock);
  Owner->FSpareScanner = std::move(Scanner);
  Owner->FSpareScannerProvider = Provider;
}

std::unique_ptr<TSQLSelectStatement> TvxBaseSQLContext::ParseSelect(const QString& text, bool& notSelect)
{
  notSelect = false;
  ParseRun run = Decide(text, TvxParseEntry::Select, true, {}, &notSelect);
  if (notSelect)
    return nullptr;
  if (!run.Ok)
    throw run.Parser->ParseError(LocalizedMessage(vxRDBadSelectStatement), ekInvalidSelectStatement);
  return Own(run.Parser->ParseSelect());
}

std::unique_ptr<TSQLSelectStatement> TvxBaseSQLContext::ParseSelect(const QString& text)
{
  ParseRun run = Decide(text, TvxParseEntry::Select, true);
  if (!run.Ok)
    throw run.Parser->ParseError(LocalizedMessage(vxRDBadSelectStatement), ekInvalidSelectStatement);
  return Own(run.Parser->ParseSelect());
}

std::unique_ptr<TSQLSubSelectStatement> TvxBaseSQLContext::ParseSubDader(const QString& text)
{
  ParseRun run = Decide(text, TvxParseEntry::SubDader, false);
  if (!run.Ok)
    throw run.Parser->ParseError(LocalizedMessage(vxRDBadSelectStatement), ekInvalidSelectStatement);
  return Own(run.Parser->ParseSubDader());
}

std::unique_ptr<TSQLSubDaderSelectExpression> TvxBaseSQLContext::ParseUnionSubDader(const QString& text)
{
  std::unique_ptr<TSQLSubSelectStatement> statement = ParseSubDader(text);
  if (statement && !statement->WithClause() && statement->GetCount() == 1 &&
      dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))) {
    std::unique_ptr<TSQLSubDaderSelectExpression> select(
        static_cast<TSQLSubDaderSelectExpression*>(statement->Extract(0).release()));
    if (!select->OrderBy() && statement->OrderBy())
      select->SetOrderBy(statement->ExtractOrderBy());
    // The row limits of the statement go with its ORDER BY, so none is lost with it.
    if (!select->ResultOffset() && statement->ResultOffset())
      select->SetResultOffset(statement->ExtractResultOffset());
    if (!select->FetchFirst() && statement->FetchFirst())
      select->SetFetchFirst(statement->ExtractFetchFirst());
    return select;
  }
  throw EvxSQLError(LocalizedMessage(vxRDSqlMustBeSimpleSelect), static_cast<const TvxToken*>(nullptr),
                    ekNotASingleSelectStatement);
}

std::unique_ptr<TSQLExpressionItem> TvxBaseSQLContext::ParseExpression(const QString& text,
                                                                       QStringList* errors)
{
  ParseRun run = Decide(text, TvxParseEntry::Expression, false);
  if (!run.Ok) {
    if (errors)
      errors->append(EvxSQLError::UnexpectedTokenText(run.Parser->BadToken()));
    return nullptr;
  }
  return Own(run.Parser->ParseExpression());
}

std::unique_ptr<TSQLExpressionItem> TvxBaseSQLContext::ParseLogicalExpression(const QString& text,
                                                                              bool leftOperandRequired,
                                                                              bool leftOperandLogical,
                                                                              QStringList* errors)
{
  ParseRun run =
      Decide(text, TvxParseEntry::LogicalExpression, false, [&](TvxBaseScanner&, TvxBaseParser* parser) {
        if (parser) {
          parser->SetLeftOperandRequired(leftOperandRequired);
          parser->SetLeftOperandLogical(leftOperandLogical);
        }
      });
  if (!run.Ok) {
    if (errors)
      errors->append(EvxSQLError::UnexpectedTokenText(run.Parser->BadToken()));
    return nullptr;
  }
  return Own(run.Parser->ParseLogicalExpression());
}

std::unique_ptr<TSQLSelectItem> TvxBaseSQLContext::ParseSelectItem(const QString& text)
{
  ParseRun run = Decide(text, TvxParseEntry::SelectItem, false);
  if (!run.Ok)
    return nullptr;
  return Own(run.Parser->ParseSelectItem());
}

std::unique_ptr<TSQLFromSource> TvxBaseSQLContext::ParseDatasource(const QString& text)
{
  ParseRun run = Decide(text, TvxParseEntry::FromSource, false);
  if (!run.Ok)
    throw run.Parser->ParseError(LocalizedMessage(vxRDBadFromObjectExpression));
  return Own(run.Parser->ParseFromSource());
}

std::unique_ptr<TSQLDatabaseObject> TvxBaseSQLContext::ParseObjectName(const QString& text)
{
  if (!FSyntaxProvider) {
    auto name = NewNode<TSQLDatabaseObject>(this);
    name->AddName(text, false);
    return name;
  }
  ParseRun run = Decide(text, TvxParseEntry::ObjectName, false);
  if (!run.Ok)
    return nullptr;
  return Own(run.Parser->ParseObjectName());
}

std::unique_ptr<TSQLQualifiedName> TvxBaseSQLContext::ParseQualifiedName(const QString& text)
{
  if (!FSyntaxProvider) {
    auto name = NewNode<TSQLQualifiedName>(this);
    name->AddName(text, false);
    return name;
  }
  if (text.isEmpty())
    return nullptr;
  std::unique_ptr<TSQLDatabaseObject> object = ParseObjectName(text);
  if (!object)
    return nullptr;
  // A plain name: what the grammar built for a statement may carry more.
  auto name = NewNode<TSQLQualifiedName>(this);
  name->Assign(object.get());
  return name;
}

std::unique_ptr<TastTokenIdentifier> TvxBaseSQLContext::ParseIdentifier(const QString& text)
{
  if (!FSyntaxProvider)
    return NewNode<TastTokenIdentifier>(this, text, false);
  if (text.isEmpty())
    return nullptr;
  // Nothing may stand beside the identifier, not even a space or a comment.
  ParseRun run = Decide(text, TvxParseEntry::Identifier, false, [](TvxBaseScanner& scanner, TvxBaseParser*) {
    scanner.SetSkipSpaces(false);
    scanner.SetSkipComments(false);
  });
  if (!run.Ok)
    return nullptr;
  return Own(run.Parser->ParseIdentifier());
}

std::unique_ptr<TSQLDatabaseObject> TvxBaseSQLContext::ParseObjectNameQuoteIfNeed(const QString& text)
{
  if (text.isEmpty())
    return nullptr;
  if (auto name = ParseObjectName(text))
    return name;
  const TvxBaseSyntaxProvider& provider = RequireSyntaxProvider();
  return ParseObjectName(provider.GetQuoteBegin() + text + provider.GetQuoteEnd());
}

std::unique_ptr<TSQLQualifiedName> TvxBaseSQLContext::ParseQualifiedNameQuoteIfNeed(const QString& text)
{
  if (text.isEmpty())
    return nullptr;
  if (auto name = ParseQualifiedName(text))
    return name;
  const TvxBaseSyntaxProvider& provider = RequireSyntaxProvider();
  return ParseQualifiedName(provider.GetQuoteBegin() + text + provider.GetQuoteEnd());
}

std::unique_ptr<TastTokenIdentifier> TvxBaseSQLContext::ParseIdentifierQuoteIfNeed(const QString& text)
{
  if (auto id = ParseIdentifier(text))
    return id;
  const TvxBaseSyntaxProvider& provider = RequireSyntaxProvider();
  const QString begin = provider.GetQuoteBegin();
  const QString end = provider.GetQuoteEnd();
  if (auto id = ParseIdentifier(begin + text + end))
    return id;
  return ParseIdentifier(CreateQuotedIdentifier(text, begin, end));
}

// ---- FROM objects ----

namespace {

std::unique_ptr<TSQLFromObject> NewFromObject(TvxBaseSQLContext* context,
                                              std::unique_ptr<TSQLDatabaseObject> name,
                                              std::unique_ptr<TastTokenIdentifier> alias)
{
  TSQLDatabaseObject* objectName = name.get();
  auto from = std::make_unique<TSQLFromObject>(context, std::move(name));
  objectName->SetDatasource(from.get());
  if (alias)
    from->SetAlias(std::make_unique<TSQLAliasObjectAlias>(context, std::move(alias)));
  return from;
}

std::unique_ptr<TastTokenIdentifier> CloneIdentifier(TvxBaseSQLContext* context,
                                                     const TastTokenIdentifier* id)
{
  return id ? CloneNode(id, context) : nullptr;
}

} // namespace

std::unique_ptr<TSQLFromObject> TvxBaseSQLContext::CreateSQLFromObject(const QString& objectName,
                                                                       const QString& alias)
{
  std::unique_ptr<TSQLDatabaseObject> name = ParseObjectNameQuoteIfNeed(objectName);
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  return NewFromObject(this, std::move(name), alias.isEmpty() ? nullptr : ParseIdentifierQuoteIfNeed(alias));
}

std::unique_ptr<TSQLFromObject> TvxBaseSQLContext::CreateSQLFromObject(const TSQLQualifiedName* name,
                                                                       const TastTokenIdentifier* alias)
{
  auto objectName = std::make_unique<TSQLDatabaseObject>(this);
  if (name)
    objectName->Assign(name);
  return NewFromObject(this, std::move(objectName), CloneIdentifier(this, alias));
}

std::unique_ptr<TSQLFromObject> TvxBaseSQLContext::CreateSQLFromObject(TvxMetadataObject* object,
                                                                       const TastTokenIdentifier* alias)
{
  std::unique_ptr<TSQLFromObject> from = CreateSQLFromObject(object ? object->FullName() : nullptr, alias);
  if (object)
    from->SetMetadataObject(object);
  return from;
}

// ---- The SELECT test ----

bool TvxBaseSQLContext::IsSelectStatement(const QString& text)
{
  const TvxBaseSyntaxProvider& provider = RequireSyntaxProvider();
  std::unique_ptr<TvxBaseScanner> scanner = provider.CreateScanner();
  scanner->Init(text);
  const TvxToken* token = nullptr;
  const TSelectTest test = PassesSelectTest(*scanner, token, provider);
  if (test != TSelectTest::FailsAfterWith)
    return test == TSelectTest::Holds;
  std::unique_ptr<TvxBaseParser> parser = provider.CreateParser(scanner.get(), this);
  return ReadsAsQuery(*parser, parser->Decide(TvxParseEntry::Select), *token);
}

bool TvxBaseSQLContext::IsSelectStatement(const TvxBaseScanner& scanner, const TvxToken*& token)
{
  return SelectTest(scanner, token) == TSelectTest::Holds;
}

namespace {

TSelectTest SelectTest(const TvxBaseScanner& scanner, const TvxToken*& token)
{
  token = nullptr;
  int i = 0;
  const int count = scanner.GetCount();
  // Brackets, spaces, line breaks and comments before the first word are passed over.
  for (; i < count; ++i) {
    const TvxToken& t = scanner.GetToken(i);
    if (t.Kind() == _EOF)
      break;
    if (!t.IsSignificant() || t.TextView() == u"(")
      continue;
    break;
  }
  // Every statement passes here: the words are compared in place, ignoring case,
  // and their lengths are known when the program is compiled, not counted on each
  // token a WITH statement holds.
  static constexpr QStringView kSelect = u"SELECT", kWith = u"WITH", kInsert = u"INSERT", kUpdate = u"UPDATE",
                               kFor = u"FOR", kKeep = u"KEEP";
  // An ASCII first character that differs from the word's in either case settles it
  // before the comparison is called.
  auto is = [](QStringView text, QStringView word) {
    if (text.size() != word.size())
      return false;
    const char16_t first = text.front().unicode();
    if (first < 128 && (first | 0x20) != (word.front().unicode() | 0x20))
      return false;
    return text.compare(word, Qt::CaseInsensitive) == 0;
  };
  const TvxToken& first = scanner.GetToken(i);
  if (is(first.TextView(), kSelect))
    return TSelectTest::Holds;
  if (!is(first.TextView(), kWith)) {
    token = &first;
    return TSelectTest::Fails;
  }
  // A WITH statement is a query unless it modifies data; FOR UPDATE and KEEP UPDATE
  // LOCKS only lock the rows a query reads.
  QStringView previous;
  for (int j = i + 1; j < count; ++j) {
    const TvxToken& t = scanner.GetToken(j);
    if (!t.IsSignificant())
      continue;
    const QStringView later = t.TextView();
    if (is(later, kInsert) || (is(later, kUpdate) && !is(previous, kFor) && !is(previous, kKeep))) {
      token = &t;
      return TSelectTest::FailsAfterWith;
    }
    previous = later;
  }
  return TSelectTest::Holds;
}

} // namespace

// ---- IsValidIdent ----

bool TvxBaseSQLContext::IsValidIdent(const QString& text)
{
  if (text.isEmpty() || !FSyntaxProvider)
    return false;
  const TvxBaseSyntaxProvider& provider = *FSyntaxProvider;
  // A text that begins with a quote of any dialect reads back as a quoted name (["a"]
  // written bare is "a", the name a): it is never written without quotes.
  if (text.startsWith(provider.GetQuoteBegin()) || QStringView(u"\"[`").contains(text.front()))
    return false;
  // From the scan to the answer: the pair and the answers are shared by every thread.
  std::lock_guard lock(FIdentifiersLock);
  if (auto it = FValidIdents.constFind(text); it != FValidIdents.cend())
    return it.value();
  if (!FIdentifiersScanner) {
    FIdentifiersScanner = provider.CreateScanner();
    FIdentifiersScanner->SetSkipSpaces(false);
    FIdentifiersScanner->SetSkipComments(false);
  }
  if (!FIdentifiersParser)
    FIdentifiersParser = provider.CreateParser(FIdentifiersScanner.get(), this);
  FIdentifiersScanner->Init(text);
  const bool valid = FIdentifiersParser->Decide(TvxParseEntry::Identifier) && provider.IsValidIdent(text);
  // Bounded: a long-lived context may see any number of distinct texts.
  if (FValidIdents.size() >= MaxValidIdentAnswers)
    FValidIdents.clear();
  // A copy of its own: a token's text would keep the block of its tree's texts.
  FValidIdents.insert(QString(text.constData(), text.size()), valid);
  return valid;
}

// ---- Identifier rules ----

namespace {

// How the identifier rule folds a text before comparing it.
enum class Fold : unsigned char { None, Upper, Lower };

// The dialect's rule for an identifier, quoted (case-sensitive) or not.
Fold IdentifierFold(const TvxBaseSyntaxProvider* provider, bool quoted)
{
  if (!provider)
    return quoted ? Fold::None : Fold::Upper;
  if (!provider->IsIdentifiersCaseSensitive())
    return Fold::Upper;
  if (quoted)
    return Fold::None;
  return provider->IsNonQuotedIdentifiersToUpperCase() ? Fold::Upper : Fold::Lower;
}

} // namespace

QString TvxBaseSQLContext::FoldIdentifier(const TastTokenIdentifier& identifier) const
{
  const QString& text = identifier.Token();
  switch (IdentifierFold(FSyntaxProvider, identifier.CaseSensitive())) {
  case Fold::Upper:
    return text.toUpper();
  case Fold::Lower:
    return text.toLower();
  case Fold::None:
    break;
  }
  return text;
}

int TvxBaseSQLContext::CompareIdentifiers(const TastTokenIdentifier* a, const TastTokenIdentifier* b) const
{
  if (!a || !b)
    return (a ? 1 : 0) - (b ? 1 : 0);
  return FoldIdentifier(*a).compare(FoldIdentifier(*b), Qt::CaseSensitive);
}

bool TvxBaseSQLContext::IsIdentifiersEqual(const TastTokenIdentifier* a, const TastTokenIdentifier* b) const
{
  return a == b || CompareIdentifiers(a, b) == 0;
}

int TvxBaseSQLContext::CompareTokens(const TastToken* a, const TastToken* b) const
{
  if (!a || !b)
    return (a ? 1 : 0) - (b ? 1 : 0);
  // The node classes mirror the C++ classes: asking them is much cheaper than a
  // dynamic_cast, and names are compared on every name-list search.
  const TastNodeClass* identifier = &TastTokenIdentifier::StaticClass();
  if (a->NodeClass()->InheritsFrom(identifier) && b->NodeClass()->InheritsFrom(identifier))
    return CompareIdentifiers(static_cast<const TastTokenIdentifier*>(a),
                              static_cast<const TastTokenIdentifier*>(b));
  return a->Token().compare(b->Token(), Qt::CaseInsensitive);
}

namespace {

char16_t FoldAscii(char16_t c, Fold fold)
{
  if (fold == Fold::Upper)
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
  if (fold == Fold::Lower)
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  return c;
}

enum class Match { Differ, Equal, Unknown };

// ASCII texts fold letter by letter, whatever the rule; a text with any other
// character is left to the full case mapping (it may change length: ß is SS).
// A difference in an ASCII prefix already decides.
Match MatchAscii(QStringView a, Fold foldA, QStringView b, Fold foldB)
{
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    const char16_t ca = a[i].unicode();
    const char16_t cb = b[i].unicode();
    if ((ca | cb) >= 0x80)
      return Match::Unknown;
    if (FoldAscii(ca, foldA) != FoldAscii(cb, foldB))
      return Match::Differ;
  }
  if (a.size() == b.size())
    return Match::Equal;
  for (QChar c : (a.size() > b.size() ? a : b).sliced(common))
    if (c.unicode() >= 0x80)
      return Match::Unknown;
  return Match::Differ;
}

} // namespace

bool TvxBaseSQLContext::IsTokensEqual(const TastToken* a, const TastToken* b) const
{
  if (!a || !b)
    return !a && !b;
  const TastNodeClass* identifier = &TastTokenIdentifier::StaticClass();
  Fold foldA = Fold::Lower, foldB = Fold::Lower; // any other tokens: ignoring case
  if (a->NodeClass()->InheritsFrom(identifier) && b->NodeClass()->InheritsFrom(identifier)) {
    // As FoldIdentifier decides.
    auto fold = [this](const TastToken* token) {
      return IdentifierFold(FSyntaxProvider, static_cast<const TastTokenIdentifier*>(token)->CaseSensitive());
    };
    foldA = fold(a);
    foldB = fold(b);
  }
  switch (MatchAscii(a->Token(), foldA, b->Token(), foldB)) {
  case Match::Equal:
    return true;
  case Match::Differ:
    return false;
  case Match::Unknown:
    break;
  }
  return CompareTokens(a, b) == 0;
}

const QStringList& TvxBaseSQLContext::GetComparisonOperators()
{
  if (!FSyntaxProvider) {
    static const QStringList none;
    return none;
  }
  if (!FComparisonOperators) {
    auto operators = std::make_unique<QStringList>();
    FSyntaxProvider->GetComparisonOperators(*operators);
    FComparisonOperators = std::move(operators);
  }
  return *FComparisonOperators;
}

} // namespace vx
