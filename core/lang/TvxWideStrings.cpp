/*
 * Holds lines of text beside a parallel list of object pointers, and reads a line as name=value
 * only when asked. Index i in one list belongs to index i in the other, so adding, deleting,
 * clearing and sorting must change both together. Names and values are cut from the line on each
 * call, which makes a lookup by name a linear scan. Indexes given by callers are checked and raise
 * EListError when out of range.
 */
#include "core/lang/TvxWideStrings.h"

#include "core/base/VxException.h"

#include <QIODevice>

#include <algorithm>
#include <numeric>

namespace vx {

QStringList SplitTextLines(QStringView text)
{
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != 10 && c != 12 && c != 13 && c != 0x85 && c != 0x2028 && c != 0x2029)
      continue;
    lines << text.mid(start, i - start).toString();
    // CR LF is one break: in "a", CR, LF, "b" the CR at 1 ends "a", i moves to 2 and the next line
    // starts at 3. LF followed by CR counts as two breaks with an empty line between.
    if (c == 13 && i + 1 < n && text[i + 1].unicode() == 10)
      ++i;
    start = i + 1;
  }
  if (start < n)
    lines << text.mid(start).toString();
  return lines;
}

// The result is a view into the argument, so that text must outlive it. "a=b=c" gives "a", and
// "=x" gives an empty name.
QStringView LineName(QStringView line)
{
  const qsizetype eq = line.indexOf(u'=');
  return eq < 0 ? line : line.left(eq);
}

void TvxWideStrings::CheckIndex(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
}

int TvxWideStrings::Add(const QString& s, TObject* object)
{
  FStrings.append(s);
  FObjects.push_back(object);
  return Count() - 1;
}

void TvxWideStrings::Clear()
{
  FStrings.clear();
  FObjects.clear();
}

void TvxWideStrings::Delete(int index)
{
  CheckIndex(index);
  FStrings.removeAt(index);
  FObjects.erase(FObjects.begin() + index);
}

// The reference points into the list and is good only until the list changes.
const QString& TvxWideStrings::Strings(int index) const
{
  CheckIndex(index);
  return FStrings[index];
}

void TvxWideStrings::SetStrings(int index, const QString& s)
{
  CheckIndex(index);
  FStrings[index] = s;
}

TObject* TvxWideStrings::Objects(int index) const
{
  CheckIndex(index);
  return FObjects[size_t(index)];
}

void TvxWideStrings::SetObjects(int index, TObject* object)
{
  CheckIndex(index);
  FObjects[size_t(index)] = object;
}

QString TvxWideStrings::Names(int index) const
{
  return LineName(Strings(index)).toString();
}

void TvxWideStrings::SetNames(int index, const QString& name)
{
  const QString& line = Strings(index);
  const qsizetype eq = line.indexOf(u'=');
  // The tail is kept from the "=" on, so renaming "a=1" to "b" gives "b=1". A line without "=" is
  // all name and is replaced whole.
  SetStrings(index, eq < 0 ? name : name + line.mid(eq));
}

QString TvxWideStrings::ValueFromIndex(int index) const
{
  const QString& line = Strings(index);
  const qsizetype eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1);
}

QString TvxWideStrings::Values(const QString& name) const
{
  const int i = IndexOfName(name);
  return i < 0 ? QString() : ValueFromIndex(i);
}

void TvxWideStrings::SetValues(const QString& name, const QString& value)
{
  const int i = IndexOfName(name);
  // A replaced line keeps its position and its object; an added one goes to the end with a null
  // object.
  if (i < 0)
    Add(name + u'=' + value);
  else
    FStrings[i] = LineName(FStrings[i]).toString() + u'=' + value;
}

int TvxWideStrings::IndexOf(const QString& s) const
{
  return int(FStrings.indexOf(s));
}

// The comparison is case-sensitive. A name that itself contains "=" matches nothing, because line
// names end before the first one.
int TvxWideStrings::IndexOfName(const QString& name) const
{
  for (int i = 0; i < Count(); ++i)
    if (LineName(FStrings[i]) == name)
      return i;
  return -1;
}

QString TvxWideStrings::Text() const
{
  return FStrings.join(u'\r');
}

void TvxWideStrings::SetText(QStringView text)
{
  Clear();
  for (const QString& line : SplitTextLines(text))
    Add(line);
}

void TvxWideStrings::Sort(const TvxWideStringsCompare& compare, bool byName)
{
  // Indexes are sorted instead of lines, so one order can be applied to both lists: the lines c,
  // a, b give 1, 2, 0. Lines that compare equal keep their order.
  std::vector<int> order(static_cast<size_t>(Count()));
  std::iota(order.begin(), order.end(), 0);
  // A merge sort stays within bounds even when a caller's comparison is inconsistent.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (byName)
      return compare(Names(a), Names(b)) < 0;
    return compare(FStrings[a], FStrings[b]) < 0;
  });
  // Both lists are built aside and replaced only at the end, so a comparison that throws leaves
  // the contents unchanged.
  TvxWideStringsDynArray strings;
  std::vector<TObject*> objects;
  for (int i : order) {
    strings << FStrings[i];
    objects.push_back(FObjects[size_t(i)]);
  }
  FStrings = std::move(strings);
  FObjects = std::move(objects);
}

void TvxWideStrings::CustomSort(const TvxWideStringsCompare& compare)
{
  Sort(compare, false);
}

void TvxWideStrings::CustomSortNames(const TvxWideStringsCompare& compare)
{
  Sort(compare, true);
}

void TvxWideStrings::SaveToStream(QIODevice& stream) const
{
  // The last line gets its CR LF too, which the INI writer relies on when it separates sections.
  // An empty list writes nothing.
  for (const QString& line : FStrings) {
    stream.write(line.toUtf8());
    stream.write("\r\n", 2);
  }
}

} // namespace vx
