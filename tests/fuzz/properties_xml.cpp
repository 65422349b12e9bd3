// The published-property XML reader over any document: every property either
// takes a value or raises EConvertError and keeps its value; what was read is
// written and read back unchanged.

#include "FuzzSupport.h"

#include "core/base/VxException.h"
#include "core/utils/VxColors.h"
#include "core/xml/TvxXmlDocument.h"
#include "core/xml/VxPublishedProperties.h"

#include <QObject>

#include <cmath>
#include <cstring>

using namespace vx;

namespace {

// One property of each kind the components publish.
class FuzzOptions {
  Q_GADGET
 public:
  enum class TLinkKind : std::uint8_t { lkStraight = 0, lkCurved = 1, lkOrthogonal = 2 };
  Q_ENUM(TLinkKind)
  enum TStyle { fsBold = 1 << 0, fsItalic = 1 << 1, fsUnderline = 1 << 2 };
  Q_DECLARE_FLAGS(TStyles, TStyle)
  Q_FLAG(TStyles)

  Q_PROPERTY(bool Visible MEMBER Visible)
  Q_PROPERTY(TLinkKind LinkKind MEMBER LinkKind)
  Q_PROPERTY(TStyles Styles READ GetStyles WRITE SetStyles)
  Q_PROPERTY(int Count MEMBER Count)
  Q_PROPERTY(short Small MEMBER Small)
  Q_PROPERTY(double Ratio MEMBER Ratio)
  Q_PROPERTY(QString Caption MEMBER Caption)
  Q_PROPERTY(vx::TColor Color MEMBER Color)

 public:
  TStyles GetStyles() const { return Styles; }
  void SetStyles(TStyles v) { Styles = v; }

  bool Visible = false;
  TLinkKind LinkKind = TLinkKind::lkStraight;
  TStyles Styles;
  int Count = 0;
  short Small = 0;
  double Ratio = 0;
  QString Caption;
  TColor Color = clWindow;
};

// Ties a place in the input document to the property that is read from it. Neither side is unique
// in kKeys: one path can feed several properties, and one property can be read from two paths.
struct Key {
  const char* Path;
  const char* Property;
};
// Order matters: a later key overwrites what an earlier one read into the same property. The four
// "k" keys try one document value as a flag set, an enum, a double and a string.
const Key kKeys[] = {
    {"visual/visible", "Visible"}, {"visual/link/kind", "LinkKind"}, {"visual/font/styles", "Styles"},
    {"limits/count", "Count"},     {"limits/small", "Small"},        {"limits/ratio", "Ratio"},
    {"caption", "Caption"},        {"visual/color", "Color"},        {"k", "Styles"},
    {"k", "LinkKind"},             {"k", "Ratio"},                   {"k", "Caption"},
};

// Doubles are compared by their bytes, because == would accept 0.0 for -0.0 and so miss a lost
// sign. It would also reject NaN against itself, so two NaNs count as equal whatever their bits.
bool Same(const QVariant& a, const QVariant& b)
{
  if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
    const double x = a.toDouble(), y = b.toDouble();
    return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
  }
  return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  TvxXmlDocument document;
  try {
    document.LoadXML(text);
  } catch (const EXmlParseError& e) {
    VX_FUZZ_CHECK(e.Message().startsWith(QLatin1String("Error parsing XML: ")), e.Message());
    // A failed load must not leave a partial tree behind.
    VX_FUZZ_CHECK(document.DocumentElement().IsNull(), text);
    return 0;
  }
  FuzzOptions options;
  const TvxPublishedObject object = TvxPublishedObject::Gadget(options);
  for (const Key& k : kKeys) {
    const QMetaProperty p = object.Property(k.Property);
    // Taken anew for each key, since an earlier key may already have changed the property: if "k"
    // fails for Styles, the value set from "visual/font/styles" must survive, not the default.
    const QVariant before = object.Read(p);
    try {
      ReadPublishedPropertyFromXML(document.DocumentElement(), QLatin1String(k.Path), object, k.Property);
    } catch (const EConvertError&) {
      VX_FUZZ_CHECK(Same(object.Read(p), before), text);
    }
  }

  // Written back, one path per property (a shared path would keep the first value only).
  auto path = [](const Key& k) { return QLatin1String(k.Property) + QLatin1String("/value"); };
  TvxXmlDocument written;
  TvxXmlNode root = written.CreateDocumentElement(QStringLiteral("properties"));
  // Styles, LinkKind, Ratio and Caption come up twice in kKeys; once "Styles/value" exists, for
  // example, the second Styles key writes nothing.
  for (const Key& k : kKeys)
    if (root.SelectNodes(path(k)).isEmpty())
      WritePublishedPropertyToXML(root, QLatin1String(k.Property), object, k.Property);
  const QString xml = written.Xml();
  TvxXmlDocument reread;
  // No handler from here on: a parse or conversion error on the written document escapes and
  // counts as a failure.
  reread.LoadXML(xml);
  // Starts from the defaults, so a non-default value lost in writing shows up as a difference
  // below.
  FuzzOptions copy;
  const TvxPublishedObject other = TvxPublishedObject::Gadget(copy);
  for (const Key& k : kKeys)
    ReadPublishedPropertyFromXML(reread.DocumentElement(), QLatin1String(k.Property), other, k.Property);
  for (const Key& k : kKeys)
    VX_FUZZ_CHECK(Same(object.Read(object.Property(k.Property)), other.Read(other.Property(k.Property))),
                  xml);
  return 0;
}

#include "properties_xml.moc"
