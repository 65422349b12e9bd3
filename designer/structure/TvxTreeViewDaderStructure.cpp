/*
 * Builds a tree from the query model and couples its selection with the designer in both
 * directions. A rebuild notes the state of the old nodes, clears the tree, adds nodes recursively
 * from the root query and then restores expansion and selection by object address. Nodes hold bare
 * pointers, so a gesture first looks its object up in the live model. Two members stop feedback:
 * the update counter silences selection changes the tree makes itself, and FChanging ignores the
 * designer's reposition requests while a selection is being carried out.
 */
#include "designer/structure/TvxTreeViewDaderStructure.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>

#include <vector>

namespace vx {

namespace {

// Comes after DataRole and UnionsNodeRole, which take UserRole and UserRole + 1; a further role
// needs a value of its own.
constexpr int kImageIndexRole = Qt::UserRole + 2;

// A node's state before a rebuild. The object is compared by address only: it may be
// gone, and a new object may live at the same address.
struct TSavedNode {
  const void* Data;
  // Part of the key, because a query's node and the node listing its unions carry the same object.
  bool UnionsNode;
  bool Expanded;
  bool Selected;
};

// Visits a node before its children, which FindNode relies on to return the topmost match. The
// child count is read live, so f must not add or remove nodes.
template <class F> void ForEachNode(QTreeWidgetItem* node, F&& f)
{
  f(node);
  for (int i = 0; i < node->childCount(); ++i)
    ForEachNode(node->child(i), f);
}

template <class F> void ForEachNode(const QTreeWidget* tree, F&& f)
{
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    ForEachNode(tree->topLevelItem(i), f);
}

QString SelectItemText(const TvxSelectItem* item)
{
  // The alias comes first: alias "Total" and expression "a + b" give "Total a + b".
  const QString alias = item->GetAliasString();
  const QString expression = item->GetExpressionString();
  return alias.isEmpty() ? expression : alias + QLatin1Char(' ') + expression;
}

// A node text the application left at its built-in value reads in the designer's language.
QString NodeText(const QString& option, const TvxMessageKey& message)
{
  // Only the text is compared, so an application that sets exactly the default text gets the
  // localized one too.
  return option == message.DefaultText() ? LocalizedMessage(message) : option;
}

QString DatasourceText(TvxDatasource* datasource)
{
  // Without a syntax tree node there is no source text to show, so the alias has to do. Otherwise
  // the alias precedes the source, as in "c Customers".
  TSQLFromSource* source = datasource->DatasourceAST();
  if (!source)
    return datasource->GetAlias();
  TSQLVavezar* vavezar = datasource->SQLContext()->SQLVavezarExpression();
  const QString text = source->GetSimpleExpression(vavezar);
  TSQLAliasObjectAlias* alias = datasource->GetALiasAST();
  if (!alias || !alias->Identifier())
    return text;
  return alias->Identifier()->SimpleSQL(vavezar) + QLatin1Char(' ') + text;
}

// Whether object is still part of the model below owner: a node's object is trusted
// only after it is found there by address.
bool Owns(const TVorlexControlOwner* owner, const void* object)
{
  // Compares addresses and never reads through object, so the pointer may belong to a deleted
  // object. A miss costs a walk over the whole model below owner.
  if (owner == object)
    return true;
  for (int i = 0; i < owner->GetChildCount(); ++i)
    if (Owns(owner->GetChild(i), object))
      return true;
  return false;
}

} // namespace

TvxTreeViewDaderStructure::TvxTreeViewDaderStructure(DaderEngine* engine, QWidget* parent,
                                                     TvxTreeOptions* options)
    : TvxTreeView(engine, parent), FOptions(options)
{
  // Options passed in stay the caller's and must outlive the tree; the default set is owned here
  // and goes with it.
  if (!FOptions) {
    FOwnOptions = std::make_unique<TvxTreeOptions>();
    FOptions = FOwnOptions.get();
  }
  setObjectName(QStringLiteral("FStructureTree"));
  // Labels are shown whole: the column is as wide as its widest label, and a panel too
  // narrow for it scrolls instead of cutting the labels short.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The signal also fires when code moves the selection, so Change has to tell user gestures apart
  // by the update counter.
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { Change(current); });
}

TvxTreeViewDaderStructure::~TvxTreeViewDaderStructure()
{
  // Clearing the nodes must not act on the designer.
  FUpdateCount = 1;
}

void TvxTreeViewDaderStructure::BeginUpdate()
{
  // Calls nest: only the outermost pair switches painting off and on again.
  if (FUpdateCount++ == 0)
    setUpdatesEnabled(false);
}

void TvxTreeViewDaderStructure::EndUpdate()
{
  // A surplus EndUpdate is ignored, so the counter cannot go below 0 and upset later pairs.
  if (FUpdateCount > 0 && --FUpdateCount == 0)
    setUpdatesEnabled(true);
}

TVorlexControlOwner* TvxTreeViewDaderStructure::NodeData(const QTreeWidgetItem* node)
{
  return node ? static_cast<TVorlexControlOwner*>(node->data(0, DataRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* TvxTreeViewDaderStructure::FindNode(const TVorlexControlOwner* owner) const
{
  QTreeWidgetItem* found = nullptr;
  if (owner)
    ForEachNode(this, [&](QTreeWidgetItem* node) {
      // The walk does not stop at a hit, so the test on found keeps the first one. For a query
      // that is its own node, not the unions node below it.
      if (!found && NodeData(node) == owner)
        found = node;
    });
  return found;
}

// ---- Building ------------------------------------------------------------------------------

QTreeWidgetItem* TvxTreeViewDaderStructure::AddNode(QTreeWidgetItem* parent, const QString& text,
                                                    TVorlexControlOwner* data, int imageIndex,
                                                    bool unionsNode)
{
  auto* node = new QTreeWidgetItem(QStringList{text});
  // The pointer goes in as a TVorlexControlOwner* and NodeData casts it back to that same type;
  // storing a derived pointer directly could yield a wrong address.
  node->setData(0, DataRole, QVariant::fromValue<void*>(data));
  node->setData(0, UnionsNodeRole, unionsNode);
  node->setData(0, kImageIndexRole, imageIndex);
  if (imageIndex >= 0 && imageIndex < FOptions->ImageList().size())
    node->setIcon(0, FOptions->ImageList()[imageIndex]);
  // The node joins the tree before it is returned, because setExpanded has no effect on an item
  // that is in no tree.
  if (parent)
    parent->addChild(node);
  else
    addTopLevelItem(node);
  return node;
}

void TvxTreeViewDaderStructure::AddSubDaderNode(QTreeWidgetItem* parent, TvxSubDader* subDader)
{
  QTreeWidgetItem* node = AddNode(parent, subDader->GetCaption(), subDader, FOptions->QueriesImageIndex());
  // A query with one plain member shows that member's fields and sources directly below itself.
  // The member then has no node of its own, so UpdateTreePosition moves on to its owner. Two
  // members, or a single nested group, get the unions node instead.
  auto* single = subDader->GetCount() == 1 ? dynamic_cast<TvxUnionSubDader*>(subDader->GetItems(0)) : nullptr;
  if (single)
    AddUnionSubDaderContent(node, single);
  else
    AddUnionsNode(node, subDader, NodeText(FOptions->UnionsNodeText(), vxRDStructureUnions), true);
  TvxSubQueriesList& children = subDader->SubQueries();
  for (int i = 0; i < children.GetCount(); ++i)
    if (!children.GetItem(i)->IsDestroying())
      AddSubDaderNode(node, children.GetItem(i));
  node->setExpanded(FOptions->ExpandDaderNodes());
}

void TvxTreeViewDaderStructure::AddUnionsNode(QTreeWidgetItem* parent, TvxUnionGroup* group,
                                              const QString& text, bool ownGroup)
{
  QTreeWidgetItem* node = AddNode(parent, text, group, FOptions->QueriesImageIndex(), ownGroup);
  for (int i = 0; i < group->GetCount(); ++i) {
    TvxDaderBase* member = group->GetItems(i);
    if (member->IsDestroying())
      continue;
    // A nested group becomes a "()" node and recurses, so brackets within brackets give deeper
    // levels.
    if (auto* nested = dynamic_cast<TvxUnionGroup*>(member)) {
      AddUnionsNode(node, nested, QStringLiteral("()"), false);
    } else if (auto* u = dynamic_cast<TvxUnionSubDader*>(member)) {
      QTreeWidgetItem* unionNode = AddNode(node, u->GetResultSQL(), u, FOptions->QueriesImageIndex());
      AddUnionSubDaderContent(unionNode, u);
      unionNode->setExpanded(FOptions->ExpandDaderNodes());
    }
  }
  node->setExpanded(FOptions->ExpandUnionsNodes());
}

void TvxTreeViewDaderStructure::AddUnionSubDaderContent(QTreeWidgetItem* node,
                                                        TvxUnionSubDader* unionSubDader)
{
  if (TvxSelectList* list = unionSubDader->SelectList(); list && FOptions->ShowFields()) {
    QTreeWidgetItem* fields = AddNode(node, NodeText(FOptions->FieldsNodeText(), vxRDStructureFields), list,
                                      FOptions->FieldsImageIndex());
    for (int i = 0; i < list->GetCount(); ++i) {
      TvxSelectItem* item = list->GetItems(i);
      // Items whose Select() is false get no node, so a node's position below the fields node can
      // differ from the item's index in the list.
      if (item->Select() && !item->IsDestroying())
        AddNode(fields, SelectItemText(item), item, FOptions->FieldImageIndex());
    }
    fields->setExpanded(FOptions->ExpandFieldsNodes());
  }
  if (TvxDatasourceGroup* group = unionSubDader->FromGroup(); group && FOptions->ShowFrom()) {
    QTreeWidgetItem* from = AddNode(node, NodeText(FOptions->FromNodeText(), vxRDStructureFrom), group,
                                    FOptions->FromImageIndex());
    for (TvxDatasource* datasource : group->GetDatasources())
      if (!datasource->IsDestroying())
        AddNode(from, DatasourceText(datasource), datasource, FOptions->FromObjImageIndex());
    from->setExpanded(FOptions->ExpandFromNodes());
  }
}

void TvxTreeViewDaderStructure::UpdateDaderStructure()
{
  // On this return the old nodes stay, perhaps with pointers to deleted objects; the gestures cope
  // because they check Owns first.
  if (!FEngine || !FEngine->Dader() || FEngine->Dader()->IsDestroying() || !FOptions->TreeVisible())
    return;
  BeginUpdate();
  TryFinally(
      [&] {
        std::vector<TSavedNode> saved;
        const QTreeWidgetItem* selected = currentItem();
        ForEachNode(this, [&](QTreeWidgetItem* node) {
          // A node without children is saved as expanded. If the fields node was empty and now has
          // two columns, it opens after the rebuild, whatever ExpandFieldsNodes says.
          saved.push_back({NodeData(node), node->data(0, UnionsNodeRole).toBool(),
                           node->childCount() == 0 || node->isExpanded(), node == selected});
        });
        // Has to follow the saving above and stay inside the update, since clearing can change the
        // current item and so call Change.
        clear();
        AddSubDaderNode(nullptr, FEngine->Dader());
        topLevelItem(0)->setExpanded(true);
        ForEachNode(this, [&](QTreeWidgetItem* node) {
          const void* data = NodeData(node);
          const bool unionsNode = node->data(0, UnionsNodeRole).toBool();
          // A node without a saved entry is new and keeps the expansion the options gave it.
          // Object and unions flag must both match, otherwise a query and its unions node would
          // swap states.
          for (const TSavedNode& entry : saved)
            if (entry.Data == data && entry.UnionsNode == unionsNode) {
              node->setExpanded(entry.Expanded);
              if (entry.Selected)
                setCurrentItem(node);
              break;
            }
        });
      },
      [&] { EndUpdate(); });
}

void TvxTreeViewDaderStructure::UpdateTreePosition(TVorlexControlOwner* owner)
{
  if (FChanging)
    return;
  BeginUpdate();
  TryFinally(
      [&] {
        // An object may have no node, such as a column while ShowFields is off; the walk then
        // climbs the owners. If none has a node, the selection stays as it was.
        for (TVorlexControlOwner* o = owner; o; o = o->OwnerObject())
          if (QTreeWidgetItem* node = FindNode(o)) {
            setCurrentItem(node);
            scrollToItem(node);
            break;
          }
      },
      [&] { EndUpdate(); });
}

// ---- Gestures ------------------------------------------------------------------------------

void TvxTreeViewDaderStructure::Change(QTreeWidgetItem* current)
{
  TVorlexControlOwner* data = NodeData(current);
  // The order matters: data may point to a deleted object, so IsDestroying may be called only
  // after Owns has found the address in the model.
  if (FUpdateCount > 0 || !data || !FEngine || !Owns(FEngine->Dader(), data) || data->IsDestroying())
    return;
  FChanging = true;
  TvxDesignerGuard::Run(FEngine, [&] {
    TryFinally(
        [&] {
          // Activates the query first, then the union sub-query in it. Each step is checked by
          // reading the state back, since a switch may not take effect; the result tells whether u
          // really is the active one.
          const auto activate = [this](TvxUnionSubDader* u) {
            TvxSubDader* root = u ? u->GetRootDader() : nullptr;
            if (!root)
              return false;
            FEngine->SetActiveSubquery(root);
            if (FEngine->ActiveSubDader() != root)
              return false;
            root->SetActiveUnionSubquery(u);
            return root->ActiveUnionSubDader() == u;
          };
          if (auto* subDader = dynamic_cast<TvxSubDader*>(data))
            FEngine->SetActiveSubquery(subDader);
          else if (auto* u = dynamic_cast<TvxUnionSubDader*>(data))
            activate(u);
          else if (auto* datasource = dynamic_cast<TvxDatasource*>(data))
            activate(datasource->UnionSubDader());
          else if (auto* list = dynamic_cast<TvxSelectList*>(data))
            activate(list->UnionSubDader());
          else if (auto* item = dynamic_cast<TvxSelectItem*>(data)) {
            // The grid is touched only after the switch succeeded, because otherwise it is not the
            // list on display. The row comes from IndexOf, not from the node's position, as some
            // items have no node.
            TvxSelectList* list = item->SelectList();
            if (list && activate(list->UnionSubDader()))
              if (IvxSelectListControl* grid = list->GetISelectListControl()) {
                grid->SetCurrentRow(list->IndexOf(item));
                grid->SetCurrentCol(1);
              }
          }
        },
        [&] { FChanging = false; });
  });
}

void TvxTreeViewDaderStructure::showEvent(QShowEvent* event)
{
  QTreeWidget::showEvent(event);
  // Calls made while the options hid the tree returned without a rebuild, so the nodes may be out
  // of date by now.
  UpdateDaderStructure();
}

void TvxTreeViewDaderStructure::mouseDoubleClickEvent(QMouseEvent* event)
{
  QTreeWidget::mouseDoubleClickEvent(event);
  if (FUpdateCount > 0)
    return;
  TVorlexControlOwner* data = NodeData(currentItem());
  // Same order as in Change: the address is looked up in the model before the object is used.
  if (data && FEngine && Owns(FEngine->Dader(), data) && !data->IsDestroying())
    TvxDesignerGuard::Run(FEngine, [&] { data->EditProps(poMainFormCenter); });
}

void TvxTreeViewDaderStructure::contextMenuEvent(QContextMenuEvent* event)
{
  // The tree has no context menu, also when the application gives it one.
  event->accept();
}

} // namespace vx
