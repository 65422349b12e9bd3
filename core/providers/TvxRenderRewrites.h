#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vx {

// The token changes a dialect's renderer makes on purpose, beyond those every
// dialect shares (letter case, quotes around names, brackets, AS and the like).
// The round-trip token check accepts exactly these; words are upper case.
struct TvxRenderRewrites {
  // A token of the text that the renderer writes as another (&& as AND).
  std::vector<std::pair<QString, QString>> Synonyms;
  // A word the renderer may add right before another (CROSS before a JOIN
  // without ON); the tree check holds the join kind.
  std::vector<std::pair<QString, QString>> AddedBefore;
  // A word the renderer may drop right after another (DISTINCT after UNION, the
  // default the tree does not keep); the tree check holds the rest.
  std::vector<std::pair<QString, QString>> DroppedAfter;
  // Option words that follow one of OptionsAfter and that the renderer writes
  // once each, in this order, whatever order the text had.
  QStringList OrderedOptions;
  QStringList OptionsAfter;
  // Words the renderer drops wherever they stand but first (hints the tree does
  // not keep), with the commas right after them.
  QStringList DroppedWords;
  // Words that begin a clause the renderer drops up to the end of the statement.
  QStringList DroppedTails;
  // Parameter prefixes whose quoted names may come back bare (?`f` as ?f)
  // when the bare name reads back as the same parameter; Quotes the pair.
  QString ParameterPrefixes;
  QString ParameterQuotes;
  // Words the renderer drops at the end of a statement: a run of the first word
  // right after the second (any token when it is empty), such as GO after the
  // closing ; or a closing /.
  std::vector<std::pair<QString, QString>> DroppedAtEnd;
  // The separator of names the scanner reads as one token (lib/file), which the
  // renderer writes with dots: such a name compares as its parts between dots.
  QString NameSeparator;
  // An aggregate called with empty brackets is written with * (COUNT() as
  // COUNT(*)): a * alone in the brackets of a call compares as nothing.
  bool StarInEmptyCall = false;
  // Words whose numbers the renderer writes without leading zeros (LIMIT 050
  // as LIMIT 50): the integers right after one, and after the commas between
  // them, compare as numbers.
  QStringList NumbersAfter;
};

} // namespace vx
