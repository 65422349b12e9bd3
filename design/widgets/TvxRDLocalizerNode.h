#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TvxRDLanguageSourceBase;
class TvxRDLocalizerForm;
class TvxRDLocalizerNode;

enum class TvxRDLocalizerNodeType { ntForm, ntControl, ntComponent, ntProperty, ntCollectionItem };

// What a property holds, as the localizer editor treats it.
enum class TvxRDPropKind {
  pkAnsiChar,    // 8-bit text (QByteArray)
  pkUnicodeChar, // QString, QChar
  pkStrings,     // a string list
  pkObject,      // an object reference
  pkOther
};

// The message of an error of the core or of any other exception.
QString ErrorText(const std::exception& error);

// Wildcards "*" (any run) and "?" (one character), without regard to case.
bool MatchesMask(const QString& name, const QString& mask);

// One readable property of a mirrored object.
class TvxRDLocalizerProperty {
public:
  TvxRDLocalizerProperty(TvxRDLocalizerForm* localizer, TvxRDLocalizerNode* parent,
                         const QMetaProperty& property);

  TvxRDLocalizerForm* Localizer() const { return FLocalizer; }
  TvxRDLocalizerNode* Parent() const { return FParent; }
  const QMetaProperty& PropInfo() const { return FPropInfo; }
  // The name language files know it by (Caption for a button's text, Hint for a tool tip, ...).
  const QString& Name() const { return FName; }
  QString LocalizationName() const;
  TvxRDPropKind Kind() const;
  bool IsCharKind() const;

  bool Localized() const { return FLocalized; }
  // A change rebuilds the localizer's Properties from the whole tree and is reported up
  // the node chain.
  void SetLocalized(bool value);

  // Show type 0: localizable (text or string list, or already localized); 1: localized; 2: all.
  bool FilterProperty(int showType, const QString& propMask) const;

  // The value as the grid shows it in the default row, and the text in one language.
  QString CurrentValueText() const;
  QString LanguageText(const TvxRDLanguageSourceBase* language) const;
  // Text kinds only; the rest is not written.
  void SaveTranslation(TvxRDLanguageSourceBase* language, const QString& text) const;
  // Writes the current value under the localization name when localized and writable as
  // text; otherwise clears the entry. Returns whether a value was written.
  bool WriteDefaultLanguageValues(TvxRDLanguageSourceBase* language) const;
  void WriteLocalizedPropsList(QStringList& list) const;

private:
  QVariant Value() const;

  TvxRDLocalizerForm* FLocalizer;
  TvxRDLocalizerNode* FParent;
  QMetaProperty FPropInfo;
  QString FName;
  bool FLocalized = false;
};

// The mirror of one object of the edited form: its properties and the objects below it.
// Children are kept in step with the live objects by UpdateChildren, so a node and its
// tree-line state live as long as its object.
class TvxRDLocalizerNode {
public:
  // The object is required.
  TvxRDLocalizerNode(TvxRDLocalizerForm* localizer, TvxRDLocalizerNode* parent, QObject* object,
                     const QString& name, TvxRDLocalizerNodeType nodeType);
  ~TvxRDLocalizerNode();
  TvxRDLocalizerNode(const TvxRDLocalizerNode&) = delete;
  TvxRDLocalizerNode& operator=(const TvxRDLocalizerNode&) = delete;

  TvxRDLocalizerForm* Localizer() const { return FLocalizer; }
  TvxRDLocalizerNode* Parent() const { return FParent; }
  QObject* LocObject() const { return FLocObject; }
  const QString& Name() const { return FName; }
  QString LocalizationName() const;
  TvxRDLocalizerNodeType NodeType() const { return FNodeType; }

  int Count() const { return int(FItems.size()); }
  TvxRDLocalizerNode* Items(int index) const { return FItems.at(size_t(index)).get(); }
  int PropsCount() const { return int(FProps.size()); }
  TvxRDLocalizerProperty* Props(int index) const { return FProps.at(size_t(index)).get(); }
  TvxRDLocalizerProperty* FindProp(const QString& name) const;

  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool value) { FExpanded = value; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool value) { FSelected = value; }
  bool Focused() const { return FFocused; }
  void SetFocused(bool value) { FFocused = value; }

  // Brings the children in line with the live objects. An error stops this node's update
  // (stale children are kept) and goes to the root's OnError as "Error:" and its message.
  void UpdateChildren();
  bool HasChildComponents() const;
  bool FilterObject(int showType, const QString& objMask, const QString& propMask) const;
  // Rebuilds the localizer's Properties from the localized properties below this node.
  void UpdateLocalizedPropsList();
  void WriteLocalizedPropsList(QStringList& list) const;
  bool WriteDefaultLanguageValues(TvxRDLanguageSourceBase* language) const;

  int FindChildByObject(const QObject* object) const;
  TvxRDLocalizerNode* FindChild(const QObject* object) const;
  TvxRDLocalizerNode* InsertChild(int index, QObject* object, const QString& name,
                                  TvxRDLocalizerNodeType type);
  TvxRDLocalizerNode* AddChild(QObject* object, const QString& name, TvxRDLocalizerNodeType type);
  void MoveChild(int oldIndex, int newIndex);
  void DeleteChildByIndex(int index);

  // Called when a property below changed its Localized flag; runs up to the root.
  void Updated();
  // Set on the root.
  std::function<void()> OnUpdated;
  std::function<void(const QString& message)> OnError;

private:
  void LoadProps();
  void Place(int& position, QObject* object, const QString& name, TvxRDLocalizerNodeType type);
  void PlaceChildrenOf(int& position, QObject* object);
  TvxRDLocalizerNode* Root();

  TvxRDLocalizerForm* FLocalizer;
  TvxRDLocalizerNode* FParent;
  QPointer<QObject> FLocObject;
  QString FName;
  TvxRDLocalizerNodeType FNodeType;
  std::vector<std::unique_ptr<TvxRDLocalizerProperty>> FProps;
  std::vector<std::unique_ptr<TvxRDLocalizerNode>> FItems;
  bool FExpanded = false;
  bool FSelected = false;
  bool FFocused = false;
};

} // namespace vx
