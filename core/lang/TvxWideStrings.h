#pragma once

#include "core/base/TPersistent.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

namespace vx {

// Cuts a text into lines at LF, FF, CR, CR LF, NEL (U+0085), LS (U+2028) and PS (U+2029).
// Characters after the last break form a last line; a text that ends with a break has no
// empty line after it.
QStringList SplitTextLines(QStringView text);

using TvxWideStringsDynArray = QStringList;
using TvxWideStringsCompare = std::function<int(const QString& a, const QString& b)>;

// A list of wide strings, each with an object reference that the list does not own.
// Lines of the form name=value are cut at their first "=".
class TvxWideStrings : public TObject {
 public:
  int Add(const QString& s, TObject* object = nullptr);
  void Clear();
  int Count() const { return int(FStrings.size()); }
  void Delete(int index);

  const QString& Strings(int index) const;
  void SetStrings(int index, const QString& s);
  TObject* Objects(int index) const;
  void SetObjects(int index, TObject* object);

  // The part before the first "=", or the whole line when it has none.
  QString Names(int index) const;
  void SetNames(int index, const QString& name);
  // The value of the first line with that name; empty when there is none.
  QString Values(const QString& name) const;
  // Replaces the value of the first line with that name, else adds name=value.
  void SetValues(const QString& name, const QString& value);
  QString ValueFromIndex(int index) const;

  int IndexOf(const QString& s) const;
  int IndexOfName(const QString& name) const;

  // The lines joined by CR.
  QString Text() const;
  // Replaces all lines by the lines of the text (cut as SplitTextLines does).
  void SetText(QStringView text);

  // Reorders the lines (with their objects) by the lines or by their names; not stable.
  void CustomSort(const TvxWideStringsCompare& compare);
  void CustomSortNames(const TvxWideStringsCompare& compare);

  // Every line as UTF-8 followed by CR LF.
  void SaveToStream(QIODevice& stream) const;

  const TvxWideStringsDynArray& Lines() const { return FStrings; }

 private:
  void CheckIndex(int index) const;
  void Sort(const TvxWideStringsCompare& compare, bool byName);

  TvxWideStringsDynArray FStrings;
  std::vector<TObject*> FObjects;
};

// The name part of a name=value line.
QStringView LineName(QStringView line);

} // namespace vx
