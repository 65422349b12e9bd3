/*
 * Compiles a wildcard mask into a flat element list, then walks a text against it. Any-text
 * wildcards get no element of their own but become a flag on the element that follows, which is
 * where the matcher returns after a mismatch.
 */
#include "core/utils/TMask.h"

#include "core/base/VxFormat.h"

namespace vx {

TMask::TMask(const QString& mask, QChar anyChar, QChar anyText)
{
  bool pending = false;
  int afterAnyTextCount = 0;
  auto add = [&](TMaskElementKind kind, QChar literal) {
    // A run such as %% sets the flag once and so counts once. A trailing wildcard counts through
    // the end marker. The 31st flagged element raises.
    if (pending && ++afterAnyTextCount > MaxAnyTextElements)
      throw EInvalidMask();
    FElements.push_back({pending, kind, literal});
    pending = false;
  };

  const qsizetype n = mask.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = mask[i];
    if (c == anyText) {
      pending = true;
    } else if (c == anyChar) {
      if (!pending)
        add(TMaskElementKind::mekAnyChar, QChar());
    } else if (c == u'"' || c == u'[') {
      const QChar close = c == u'"' ? QChar(u'"') : QChar(u']');
      // An unclosed quote makes the rest of the mask literal. The outer ++i steps over the closing
      // character.
      for (++i; i < n && mask[i] != close; ++i)
        add(TMaskElementKind::mekLiteral, mask[i]);
    } else {
      add(TMaskElementKind::mekLiteral, c);
    }
  }
  // The end marker takes over a wildcard still pending, so Matches can rely on a last element even
  // for an empty mask.
  add(TMaskElementKind::mekLiteral, QChar());

  if (ElementCount() > MaxMaskElements)
    throw EMaskRangeError(
        Format("Range check error: a mask may compile to at most %d elements, this one has %d",
               {MaxMaskElements, ElementCount()}));
}

bool TMask::Matches(const QString& text, bool caseSensitive) const
{
  // Every any-text wildcard is followed by a literal or by the end marker, so
  // retrying only from the most recent one finds a match whenever one exists: the
  // same answers as backtracking through all of them, in O(text * mask) time.
  const qsizetype n = text.size();
  const int last = ElementCount() - 1;
  const auto equal = [caseSensitive](QChar a, QChar b) {
    return caseSensitive ? a == b : a.toUpper() == b.toUpper();
  };

  int e = 0;
  qsizetype p = 0;
  int anyTextElement = -1;
  qsizetype anyTextStart = 0;
  while (true) {
    const TMaskElement& el = FElements[e];
    if (el.AfterAnyText) {
      if (e == last)
        return true;
      anyTextElement = e;
      anyTextStart = p;
    }
    bool matched;
    // The end marker matches by position, not by its literal.
    if (e == last)
      matched = p == n;
    else
      matched = p < n && (el.Kind == TMaskElementKind::mekAnyChar || equal(el.Literal, text[p]));
    if (matched) {
      if (e == last)
        return true;
      ++e;
      ++p;
      continue;
    }
    if (anyTextElement < 0 || anyTextStart >= n)
      return false;
    // Let the wildcard take one more character and start again behind it. For %ab on "aab", b
    // fails at position 1, so a is tried again from position 1 and the match succeeds.
    e = anyTextElement;
    p = ++anyTextStart;
  }
}

bool MatchesMask(const QString& text, const QString& mask, bool caseSensitive, QChar anyChar, QChar anyText)
{
  return TMask(mask, anyChar, anyText).Matches(text, caseSensitive);
}

} // namespace vx
