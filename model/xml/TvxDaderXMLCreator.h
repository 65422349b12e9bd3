#pragma once

#include "core/ast/TastNodeVisitor.h"
#include "core/xml/TvxXmlDocument.h"

namespace vx {

class TSQLSelectStatement;
class TSQLVavezar;

// Writes the structure of a query as XML: the statement, its union groups and
// SELECTs, their clauses, select items, FROM items and joins, expressions, grouping,
// ordering and common table expressions, each with its SQL text and the database
// objects and columns it uses. The document is only written; nothing reads it back.
class TvxDaderXMLCreator : public TastNodeVisitor {
public:
  // Every text is rendered through vavezar; neither is owned.
  TvxDaderXMLCreator(TvxXmlDocument& document, TSQLVavezar* vavezar) : FDocument(document), FVavezar(vavezar)
  {
  }

protected:
  TastNodeList GetNodeChildren(TastNodeBase* node, TObject* state, TastNodeBase* parent,
                               TObject* data) override;
  std::unique_ptr<TObject> EnterIntoNode(TastNodeBase* node, TastNodeBase* parent, TObject* data) override;

private:
  TvxXmlDocument& FDocument;
  TSQLVavezar* FVavezar;
};

// Writes the document of statement into document, which should be empty. A join
// kind the writer does not know raises, leaving the document incomplete.
void CreateDaderXML(TSQLSelectStatement* statement, TSQLVavezar* vavezar, TvxXmlDocument& document);

} // namespace vx
