// The table-driven skeleton of the scanner kit over a small table of its own
// that uses every kind of start entry (comment openers on a hook, a non-token
// character and a one-character opener; a non-ASCII hook; doubled and
// undoubled quotes), so that the skeleton is checked apart from the dialects.

#include "core/parse/TvxScannerKit.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Kinds 0 to 2 are taken by end of text, new line and space, whose names open kNames, so the
// numbering here starts at 3. A kind added here needs its name at the same place in kNames,
// because Tokens uses the kind as an index.
enum Kind : int {
  kNoSym = 3,
  kIdent,
  kSelect,
  kInt,
  kReal,
  kHex,
  kLt,
  kLe,
  kNe,
  kDot,
  kDotStar,
  kComma,
  kAnd,
  kAmp,
  kString,
  kQuoted,
  kBlob,
  kParam,
  kOp,
  kLine,
  kBlock,
  kHash,
  kEndExec
};
const char* const kNames[] = {"EOF",  "newline", "space", "noSym",  "ident",   "SELECT", "int",
                              "real", "hex",     "<",     "<=",     "<>",      ".",      ".*",
                              ",",    "&&",      "&",     "string", "quoted",  "blob",   "param",
                              "op",   "line",    "block", "hash",   "END-EXEC"};

enum Hook : std::uint8_t { hAmpersand, hOperator };

constexpr TvxCharSet kIdentCont = TvxCharSet().Add("$_").Add('0', '9').Add('a', 'z').Add(128, 65535);

// The space set leaves out 10 and 13, so line breaks become tokens of their own. A complete
// comment opener wins over the character's other entry: a-b gives the operator - while --c gives a
// comment, and the / in /x falls back to kNoSym. The true after the pairs of ! makes a lone ! an
// error that still has kind kNe.
constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kIdentCont, kNoSym)
        .Kinds(_ignor, kIdent, kEndExec)
        .Numbers({kInt, kReal, kHex}, kDot, {{'*', kDotStar}})
        .NoSyms("\\/#")
        .Singles({{',', kComma}})
        .Symbol('<', kLt, {{'=', kLe}, {'>', kNe}})
        .Symbol('!', kNe, {{'=', kNe}}, true)
        .SymbolElse('&', kAnd, {{'&', kAnd}}, hAmpersand)
        .Quote({'\'', '\'', kString})
        .Quote({'"', '"', kQuoted, false, false})
        .Prefix('x', {'\'', '\'', kBlob, false, false})
        .Parameter('@', kParam)
        .Hook('-', hOperator)
        .HookOther(u'\u2030', hOperator)
        .Comment({u"--", u"", false, kLine})
        .Comment({u"/*", u"*/", true, kBlock})
        .Comment({u"#", u"", false, kHash});

class TableScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override
  {
    if (token.TextView().compare(QLatin1String("select"), Qt::CaseInsensitive) == 0)
      token.SetKind(kSelect);
  }
  // The lambda serves the starts that the table leaves to a hook. For & it runs on over identifier
  // characters, so &x is one token and a lone & is one too. The pair is settled before the hook is
  // asked: &&&x gives && and then &x.
  TvxToken NextToken() override
  {
    return Scan<kTable>(
        [this](int hook) { return hook == hAmpersand ? Run(kIdentCont, kAmp) : Single(kOp); });
  }
  void InitInternal() override { FillStartTableFrom(kTable); }
};

// "kind text" per token before the end, with E for IsError and C for IsComment.
QStringList Tokens(const QString& text)
{
  auto s = TvxBaseScanner::Create<TableScanner>();
  s->Init(text);
  QStringList r;
  for (int i = 0; i + 1 < s->GetCount(); ++i) {
    const TvxToken& t = s->GetToken(i);
    QString d = QLatin1String(kNames[t.Kind()]) + QLatin1Char(' ') + t.Text();
    if (t.IsError())
      d += QLatin1String(" E");
    if (t.IsComment())
      d += QLatin1String(" C");
    r << d.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  }
  return r;
}

struct TableCase {
  const char* Name;
  QString Text;
  QStringList Expected;
};

class ScanTableCases : public ::testing::TestWithParam<TableCase> {};

TEST_P(ScanTableCases, Tokens)
{
  EXPECT_EQ(Tokens(GetParam().Text), GetParam().Expected);
}

// Without doubling a literal closes at the next quote, so x'f''f' gives a blob and then a string,
// while 'it''s' is one string. In CR CR LF LF the first CR stands alone, CR LF pair up and the
// last LF is a third token. END-x fails after the minus, so END- stays as an erroneous END-EXEC
// and x starts afresh; the second minus in end--c leaves end an identifier before a comment.
INSTANTIATE_TEST_SUITE_P(
    Skeleton, ScanTableCases,
    ::testing::Values(
        TableCase{
            "SymbolPairs", "a<b<=c<>,", {"ident a", "< <", "ident b", "<= <=", "ident c", "<> <>", ", ,"}},
        TableCase{"LoneCharacterOfAPairOnlySymbol", "! !=", {"<> ! E", "space  ", "<> !="}},
        TableCase{"HookWhereNoPairFollows", "&&&x &", {"&& &&", "& &x", "space  ", "& &"}},
        TableCase{"PointStartsNumbersAndSymbols", ".5 .*.", {"real .5", "space  ", ".* .*", ". ."}},
        TableCase{"DoubledAndUndoubledQuotes",
                  "'it''s' \"a\"\"b\"",
                  {"string 'it''s'", "space  ", "quoted \"a\"", "quoted \"b\""}},
        TableCase{"PrefixOnlyBeforeItsQuote",
                  "x'f''f' xy x",
                  {"blob x'f'", "string 'f'", "space  ", "ident xy", "space  ", "ident x"}},
        TableCase{"Parameters", "@p1 @", {"param @p1", "space  ", "param @"}},
        TableCase{"CommentOpenerOnAHook",
                  "a-b --c\r\n-",
                  {"ident a", "op -", "ident b", "space  ", "line --c C", "newline \\r\\n", "op -"}},
        TableCase{"CommentOpenerOnNoSymbol",
                  "/x /*a/*b*/*/\\",
                  {"noSym /", "ident x", "space  ", "block /*a/*b*/*/ C", "noSym \\"}},
        TableCase{"OneCharacterOpener", "#c\n#", {"hash #c C", "newline \\n", "hash # C"}},
        TableCase{"NonAsciiHookAndIdentifier",
                  QString::fromUtf8("\u2030b \u00e9\u2030 \u212a"),
                  {"op \u2030", "ident b", "space  ", "ident \u00e9\u2030", "space  ", "ident \u212a"}},
        TableCase{"KeywordsAndEndExec",
                  "SeLeCt end-exec END-x end--c",
                  {"SELECT SeLeCt", "space  ", "END-EXEC end-exec", "space  ", "END-EXEC END- E", "ident x",
                   "space  ", "ident end", "line --c C"}},
        TableCase{"LineBreaks", "\r\r\n\n", {"newline \\r", "newline \\r\\n", "newline \\n"}},
        TableCase{"Numbers", "0x1f 1.5e3 2e", {"hex 0x1f", "space  ", "real 1.5e3", "space  ", "real 2e E"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
