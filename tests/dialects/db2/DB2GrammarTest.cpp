/*
 * Runs the generated DB2 scanner and parser over corpus files and two keyword lists, and checks
 * which texts they accept. Decide gives the verdict on a single text, while the coverage,
 * differential and work tests feed the same lists to the dialect_test helpers or add up its
 * counters. RunOptions decides where parsing enters the grammar and whether a criterion needs its
 * left operand. The keyword lists also serve two ends: they fill gaps in the coverage run, and
 * they tie the grammar to the provider's own idea of a valid plain identifier.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "dialects/db2/DB2Grammar.h"
#include "dialects/db2/DB2Scanner.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

namespace {

// The keywords that may name tables and columns.
const char* const kKeywordNames[] = {
    "abs",
    "activate",
    "add",
    "after",
    "alias",
    "all",
    "allocate",
    "allow",
    "alter",
    "and",
    "any",
    "are",
    "array",
    "as",
    "asensitive",
    "associate",
    "asutime",
    "asymmetric",
    "at",
    "atomic",
    "attributes",
    "audit",
    "authorization",
    "aux",
    "auxiliary",
    "avg",
    "b",
    "before",
    "begin",
    "between",
    "bigint",
    "binary",
    "blob",
    "boolean",
    "both",
    "bufferpool",
    "by",
    "cache",
    "call",
    "called",
    "capture",
    "cardinality",
    "cascaded",
    "case",
    "cast",
    "ccsid",
    "ceil",
    "ceiling",
    "char",
    "char_length",
    "character",
    "character_length",
    "check",
    "client",
    "clob",
    "close",
    "cluster",
    "coalesce",
    "collate",
    "collect",
    "collection",
    "collid",
    "column",
    "comment",
    "commit",
    "concat",
    "condition",
    "connect",
    "connection",
    "constraint",
    "contains",
    "continue",
    "convert",
    "corr",
    "correlation",
    "corresponding",
    "count",
    "count_big",
    "covar",
    "covar_pop",
    "covar_samp",
    "covariance",
    "create",
    "cross",
    "cube",
    "cume_dist",
    "current",
    "current_default_transform_group",
    "current_lc_ctype",
    "current_path",
    "current_role",
    "current_schema",
    "current_server",
    "current_timezone",
    "current_transform_group_for_type",
    "current_user",
    "cursor",
    "cycle",
    "d",
    "data",
    "database",
    "datapartitionname",
    "datapartitionnum",
    "date",
    "db2general",
    "db2genrl",
    "db2sql",
    "dbinfo",
    "dbpartitionname",
    "dbpartitionnum",
    "deallocate",
    "dec",
    "decimal",
    "declare",
    "default",
    "defaults",
    "definition",
    "delete",
    "dense_rank",
    "denserank",
    "deref",
    "describe",
    "descriptor",
    "deterministic",
    "diagnostics",
    "disable",
    "disallow",
    "disconnect",
    "do",
    "double",
    "drop",
    "dssize",
    "dynamic",
    "each",
    "editproc",
    "element",
    "else",
    "elseif",
    "enable",
    "encoding",
    "encryption",
    "end",
    "end-exec",
    "ending",
    "erase",
    "escape",
    "every",
    "except",
    "exception",
    "excluding",
    "exclusive",
    "exec",
    "execute",
    "exists",
    "exit",
    "exp",
    "explain",
    "external",
    "extract",
    "false",
    "fenced",
    "fetch",
    "fieldproc",
    "file",
    "filter",
    "final",
    "float",
    "floor",
    "fn",
    "for",
    "foreign",
    "free",
    "from",
    "function",
    "fusion",
    "general",
    "generated",
    "get",
    "global",
    "go",
    "goto",
    "grant",
    "graphic",
    "group",
    "grouping",
    "guid",
    "handler",
    "hash",
    "hashed_value",
    "having",
    "hint",
    "hold",
    "identity",
    "if",
    "immediate",
    "in",
    "including",
    "inclusive",
    "increment",
    "index",
    "indicator",
    "inherit",
    "inout",
    "insensitive",
    "insert",
    "int",
    "integer",
    "integrity",
    "intersect",
    "intersection",
    "interval",
    "into",
    "is",
    "isobid",
    "isolation",
    "iterate",
    "jar",
    "java",
    "join",
    "key",
    "l",
    "label",
    "language",
    "large",
    "lateral",
    "lc_ctype",
    "leading",
    "leave",
    "like",
    "linktype",
    "listagg",
    "ln",
    "local",
    "localdate",
    "locale",
    "localtime",
    "localtimestamp",
    "locator",
    "locators",
    "lock",
    "lockmax",
    "locksize",
    "long",
    "loop",
    "lower",
    "maintained",
    "match",
    "materialized",
    "max",
    "maxvalue",
    "member",
    "merge",
    "method",
    "min",
    "minvalue",
    "mod",
    "mode",
    "modifies",
    "module",
    "multiset",
    "national",
    "natural",
    "nchar",
    "nclob",
    "new",
    "new_table",
    "nextval",
    "no",
    "nocache",
    "nocycle",
    "nodename",
    "nodenumber",
    "nomaxvalue",
    "nominvalue",
    "none",
    "noorder",
    "normalize",
    "normalized",
    "not",
    "null",
    "nullif",
    "nulls",
    "numeric",
    "numparts",
    "obid",
    "octet_length",
    "of",
    "old",
    "old_table",
    "on",
    "only",
    "open",
    "optimization",
    "optimize",
    "option",
    "or",
    "order",
    "out",
    "outer",
    "over",
    "overlaps",
    "overlay",
    "overriding",
    "package",
    "padded",
    "pagesize",
    "parameter",
    "part",
    "partition",
    "partitioned",
    "partitioning",
    "partitions",
    "password",
    "path",
    "percent_rank",
    "percentile_cont",
    "percentile_disc",
    "piecesize",
    "plan",
    "position",
    "power",
    "precision",
    "prepare",
    "prevval",
    "primary",
    "priqty",
    "privileges",
    "procedure",
    "program",
    "psid",
    "query",
    "queryno",
    "range",
    "rank",
    "read",
    "reads",
    "real",
    "recovery",
    "recursive",
    "ref",
    "references",
    "referencing",
    "refresh",
    "regr_avgx",
    "regr_avgy",
    "regr_count",
    "regr_icpt",
    "regr_intercept",
    "regr_r2",
    "regr_slope",
    "regr_sxx",
    "regr_sxy",
    "regr_syy",
    "release",
    "rename",
    "repeat",
    "reset",
    "resignal",
    "restart",
    "restrict",
    "result",
    "result_set_locator",
    "return",
    "returns",
    "revoke",
    "rollback",
    "rollup",
    "routine",
    "row",
    "row_number",
    "rownumber",
    "rows",
    "rowset",
    "rrn",
    "run",
    "savepoint",
    "schema",
    "scope",
    "scratchpad",
    "scroll",
    "search",
    "secqty",
    "security",
    "select",
    "sensitive",
    "sequence",
    "session",
    "session_user",
    "set",
    "signal",
    "similar",
    "simple",
    "smallint",
    "some",
    "source",
    "specific",
    "specifictype",
    "sql",
    "sqlexception",
    "sqlid",
    "sqlstate",
    "sqlwarning",
    "sqrt",
    "stacked",
    "standard",
    "start",
    "starting",
    "statement",
    "static",
    "stay",
    "stddev",
    "stddev_pop",
    "stddev_samp",
    "stogroup",
    "stores",
    "style",
    "submultiset",
    "substring",
    "sum",
    "summary",
    "symmetric",
    "synonym",
    "system",
    "system_user",
    "t",
    "table",
    "tablesample",
    "tablespace",
    "then",
    "time",
    "timestamp",
    "timezone_hour",
    "timezone_minute",
    "to",
    "trailing",
    "transaction",
    "translate",
    "translation",
    "treat",
    "trigger",
    "trim",
    "true",
    "ts",
    "type",
    "uescape",
    "undo",
    "union",
    "unique",
    "unknown",
    "unnest",
    "until",
    "update",
    "upper",
    "usage",
    "user",
    "using",
    "validproc",
    "value",
    "values",
    "var",
    "var_pop",
    "var_samp",
    "varchar",
    "variable",
    "variance",
    "variant",
    "varying",
    "vcat",
    "version",
    "view",
    "volatile",
    "volumes",
    "when",
    "whenever",
    "where",
    "while",
    "width_bucket",
    "window",
    "with",
    "within",
    "without",
    "wlm",
    "write",
    "xmlagg",
    "xmlelement",
};

// The keywords that never do: as names they must be quoted.
const char* const kReservedWords[] = {
    "acctng",
    "age",
    "applname",
    "asc",
    "ascii",
    "asynchrony",
    "bernoulli",
    "bit",
    "client_acctng",
    "client_applname",
    "client_userid",
    "client_wrkstnname",
    "codeunits16",
    "codeunits32",
    "cs",
    "current_date",
    "current_time",
    "current_timestamp",
    "day",
    "days",
    "dbclob",
    "degree",
    "desc",
    "distinct",
    "ebcdic",
    "federated",
    "first",
    "full",
    "hour",
    "hours",
    "implicit",
    "inner",
    "keep",
    "last",
    "left",
    "locks",
    "microsecond",
    "microseconds",
    "minus",
    "minute",
    "minutes",
    "mixed",
    "month",
    "months",
    "num",
    "object",
    "octets",
    "repeatable",
    "right",
    "rr",
    "rs",
    "sbcs",
    "second",
    "seconds",
    "server",
    "share",
    "snapshot",
    "sqlcode",
    "timeout",
    "timezone",
    "transform",
    "types",
    "unicode",
    "ur",
    "use",
    "userid",
    "vargraphic",
    "wrkstnname",
    "xmlparse",
    "year",
    "years",
    "zone",
    "~",
};

// With the options left out, parsing enters at the default entry that RunOptions sets. The Outcome
// carries the verdict in Ok and the counters PeakWays, Work and Tokens, which the work test reads.
Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<DB2Scanner, DB2Parser>(text, options);
}

// Options that read a text as a bare logical expression instead of a statement. By default the
// left operand may be missing, so "= 5" is a whole text; passing true demands an operand before
// the operator.
RunOptions Criteria(bool leftOperandRequired = false)
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = leftOperandRequired;
  return o;
}

// The directory is fixed at compile time through VX_SOURCE_DIR, so the tests read the corpus from
// the source tree whatever the working directory is. Each list entry is parsed as one complete
// text, so a statement cannot be spread over several lines.
QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/db2/") + QLatin1String(file));
}

// The file is read on the first call only and kept in a static, so the tests that walk this list
// share one copy and the returned reference stays valid between them.
const QStringList& Accepted()
{
  static const QStringList l = Corpus("accepted.sql");
  return l;
}

// A line of this file has a leading field, a tab and then the statement. Section 1 onwards keeps
// everything after the first tab, including later tabs: "x", tab, "SELECT a" gives "SELECT a". A
// line without a tab would give an empty string.
QStringList NearMisses()
{
  QStringList out;
  for (const QString& l : Corpus("near-misses.sql"))
    out << l.section(QLatin1Char('\t'), 1);
  return out;
}

// Adds nothing to ParserTest; it gives the corpus tests a suite name of their own on top of the
// shared fixture.
class DB2Corpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(DB2Corpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  // The set drops repeats, so equal sizes mean that no statement stands twice in accepted.sql. A
  // duplicate added by mistake fails here even though it parses.
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start;
  // No entry means the grammar's start production, in place of the default entry that the plain
  // Decide call uses.
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  // Only the refusal is checked here. A statement that becomes legal through a grammar change has
  // to leave this file, or the test fails.
  for (const QString& s : NearMisses())
    EXPECT_FALSE(Decide(s).Ok) << s.toStdString();
}

// Criteria read with the left operand optional; without it, only in that mode.
TEST_F(DB2Corpus, CriteriaNeedCriteriaModeWithoutALeftOperand)
{
  for (const QString& s : Corpus("criteria.sql"))
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
  // These fragments begin with an operator or predicate and have nothing before it, so requiring
  // the left operand must refuse them. Without this half, a parser that ignored the option would
  // still pass the loop above.
  for (const char* s : {"= 5", "IS NULL", "BETWEEN 1 AND 2", "= TRUE", "> ALL (SELECT a FROM t)"})
    EXPECT_FALSE(Decide(QString::fromLatin1(s), Criteria(true)).Ok) << s;
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way, except those the report names.
TEST_F(DB2Corpus, ExercisesEveryDecisionValue)
{
  // One Coverage object collects from every AddCoverage call below, so a decision value counts as
  // taken whichever text took it. The report must come after the last call.
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<DB2Scanner, DB2Parser>(s, {}, c);
  // From the start production, the same select with two semicolons and with none exercises what
  // may follow a statement, which the runs with the default entry do not cover.
  dialect_test::AddCoverage<DB2Scanner, DB2Parser>(QStringLiteral("SELECT 1 FROM t;;"), start, c);
  dialect_test::AddCoverage<DB2Scanner, DB2Parser>(QStringLiteral("SELECT 1 FROM t"), start, c);
  // The word fills both places of the pattern: "abs" gives "SELECT t.abs FROM abs t". A keyword
  // that the grammar admits as a name is thus taken once as a column and once as a table, even if
  // no corpus statement uses it so.
  for (const char* word : kKeywordNames)
    dialect_test::AddCoverage<DB2Scanner, DB2Parser>(
        QStringLiteral("SELECT t.%1 FROM %1 t").arg(QString::fromLatin1(word)), {}, c);
  // Criteria enter the grammar elsewhere and may lack the left operand, so they need their own
  // options here as well.
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<DB2Scanner, DB2Parser>(s, Criteria(), c);
  // The directory and the report file in it go away when the test ends. The check works on the
  // text that CoverageReport returns, and a failure prints the part from "Covered" on.
  QTemporaryDir dir;
  const QString text = dialect_test::CoverageReport(c, QStringLiteral(VX_GRAMMARC),
                                                    QStringLiteral(VX_SOURCE_DIR "/dialects/db2/db2.grm"),
                                                    dir.filePath(QStringLiteral("DB2.coverage.txt")));
  // A bracketed VALUES row also reads as one row-value expression, the first
  // alternative, which is replayed: the bracketed form (and its repetition) is never
  // the chosen way.
  EXPECT_TRUE(text.contains("\nNot covered: Iter4:0 Iter4:1 Alt6:1\n"))
      << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus.
TEST_F(DB2Corpus, DifferentialAgainstTheLiteralOracle)
{
  // The order of filling matters: the corpus texts come first and the mutations last, because the
  // comparison below is told only the index at which the mutations begin.
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  // Each run carries its own options, so criteria and statements can be compared in a single pass.
  for (const QString& s : Corpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  // Short statements only: the literal scheme's way limit would cut long mutated ones short.
  QStringList seeds;
  // The seeds have a tighter limit than the runs above, 120 characters against 200, so a statement
  // of 150 characters is compared as it stands but is not mutated.
  for (const QString& s : Accepted())
    if (s.size() <= 120)
      seeds << s;
  const QStringList mutations = dialect_test::Mutations<DB2Scanner>(seeds, 1000, 20261215);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  // The second argument is the index of the first mutation. With 1300 runs of which 1000 are
  // mutations it is 300, and runs 0 to 299 are the corpus texts.
  const int mutationsOk = dialect_test::ExpectSameDecisions<DB2Scanner, DB2Parser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // More than a twentieth of the mutations must still parse, for example at least 51 of 1000. If
  // nearly all were refused, the comparison would say little about texts that succeed.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
}

// The decision phase stays linear: few live ways, little work per token.
TEST_F(DB2Corpus, LiveWaysAndWorkStaySmall)
{
  // The peak is a maximum and so bounds each single statement, while work and tokens are summed
  // and bound only the average over the corpus. One costly statement can hide in the second figure
  // but not in the first.
  int peak = 0;
  long long work = 0, tokens = 0;
  // Fast is switched off so that the counters describe the general decision procedure and not a
  // shortcut around it.
  RunOptions general;
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = Decide(s, general);
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 32);
  // The division is done in doubles, so 4010 units of work on 100 tokens give 40.1 and fail, where
  // integer division would give 40 and pass. An empty corpus gives 0/0, which is not a number, and
  // fails too.
  EXPECT_LE(double(work) / double(tokens), 40.0);
}

// Each keyword of the list names a table and a column and is written back plain;
// the others are refused as plain names and written quoted.
TEST(DB2Keywords, AsTableAndColumnNames)
{
  // The checker keeps using the provider, so the provider is declared first and outlives it.
  TvxDB2SyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  // The word stands in four places: column after a qualifier, qualifier, table with an alias, and
  // table after a schema. A keyword added to the grammar's list of names belongs in this array
  // too, which also feeds the coverage test.
  for (const char* word : kKeywordNames) {
    const QString w = QString::fromLatin1(word);
    // As a qualifier a keyword can only be a name: alone, some are registers (USER).
    const QString text = QStringLiteral("SELECT t.%1, %1.c FROM %1 t, s.%1").arg(w);
    SCOPED_TRACE(word);
    // An empty Detail means the round trip found nothing to report. The rendered text may differ
    // from the input only in the case of Select and From and in white space, so a keyword that
    // came back quoted would fail the comparison.
    const TvxStatementChecker::Result r = checker.RoundTrip(text);
    EXPECT_EQ(r.Detail, QString());
    EXPECT_EQ(r.Rendered.simplified(), QStringLiteral("Select t.%1, %1.c From %1 t, s.%1").arg(w));
    // The context must agree with the grammar: if it called the word invalid, the builder would
    // have reason to quote a name that parses well without quotes.
    EXPECT_TRUE(checker.Context().IsValidIdent(w));
  }
  // Here grammar and context must both say no. If the parser refused "SELECT a FROM age" but
  // IsValidIdent accepted "age", the name could be written plain and not be read back. The last
  // entry, a tilde, is no word at all and is held to the same rule.
  for (const char* word : kReservedWords) {
    const QString w = QString::fromLatin1(word);
    SCOPED_TRACE(word);
    EXPECT_FALSE(Decide(QStringLiteral("SELECT a FROM %1").arg(w)).Ok);
    EXPECT_FALSE(checker.Context().IsValidIdent(w));
  }
}

} // namespace
