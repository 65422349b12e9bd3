#pragma once

#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/xml/TvxXmlDocument.h"

namespace vx {

// An ordered collection of identifiers (the default schemas of a catalogue, say).
class TSQLIdentifiersCollection : public TastNodeWithCollection {
  VX_AST_CLASS(TSQLIdentifiersCollection, TastNodeWithCollection)
public:
  explicit TSQLIdentifiersCollection(TvxBaseSQLContext* context)
      : TastNodeWithCollection(context, &TastTokenIdentifier::StaticClass())
  {
  }

  TastTokenIdentifier* Add() { return static_cast<TastTokenIdentifier*>(TastNodeWithCollection::Add()); }
  TastTokenIdentifier* Insert(int index)
  {
    return static_cast<TastTokenIdentifier*>(TastNodeWithCollection::Insert(index));
  }
  // A new identifier read from text as the dialect reads it (see SetTokenStr).
  TastTokenIdentifier* AddIdentifier(const QString& text);
  TastTokenIdentifier* InsertIdentifier(int index, const QString& text);
  TastTokenIdentifier* GetItems(int index) const
  {
    return static_cast<TastTokenIdentifier*>(TastNodeWithCollection::GetItems(index));
  }
  int IndexOf(const TastTokenIdentifier* identifier) const
  {
    return TastNodeWithCollection::IndexOf(identifier);
  }

  // Whether an item equals identifier by the context's identifier rule.
  bool ContainsSameId(const TastTokenIdentifier* identifier) const;
  bool ContainsSameIdStr(const QString& text) const;

  // An element nodeName appended to parent, with one identifier element itemName per item.
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName, const QString& itemName) const;
  // Replaces the items by the itemName children of element; items that do not read are skipped.
  void LoadFromXMLNode(TvxXmlNode element, const QString& itemName);
};

} // namespace vx
