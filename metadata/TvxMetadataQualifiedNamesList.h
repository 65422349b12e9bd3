#pragma once

#include "metadata/TvxMetadataBase.h"

namespace vx {

class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TastTokenIdentifier;

// An owning list of qualified names bound to the SQL context: the field names of
// a relation, the container's custom aggregate names. Every change but SetItems
// raises the change notification.
class TvxMetadataQualifiedNamesList : public TvxMetadataBase {
public:
  TvxMetadataQualifiedNamesList(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataQualifiedNamesList() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  // The index of a copy appended.
  int Add(const TSQLQualifiedName* name);
  // A one-part name holding a copy of identifier.
  int Add(const TastTokenIdentifier* identifier);
  // Text read as a qualified name (quoted when it must be); a text that does not
  // read adds nothing and answers -1.
  int Add(const QString& text);
  // The list takes name.
  void Insert(int index, std::unique_ptr<TSQLQualifiedName> name);
  void SetItems(int index, std::unique_ptr<TSQLQualifiedName> name);
  void Delete(int index);
  int Remove(const TSQLQualifiedName* name);
  void Move(int curIndex, int newIndex);
  void Clear();
  // By identity.
  int IndexOf(const TSQLQualifiedName* name) const;
  int Count() const;
  TSQLQualifiedName* Items(int index) const;
  // By the context's qualified-name comparison; -1 when none.
  int FindByName(const QString& text) const;
  int FindByName(const TSQLQualifiedName* name) const;

  const TSQLQualifiedNamesList& List() const { return *FList; }

  void Assign(const TPersistent* source) override;

  using TvxMetadataBase::GetXMLNode;
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& elementName, const QString& itemName) const;
  void LoadFromXMLNode(TvxXmlNode element, const QString& itemName);

private:
  std::unique_ptr<TSQLQualifiedNamesList> FList;
};

} // namespace vx
