/*
 * Shows the objects of the engine's metadata container as a tree of folders and object nodes and
 * adds picked objects to the active SELECT. ReloadNodes does the main work: it sorts the
 * container's objects, builds a fresh node tree through AddObjectNode and hands it to the model,
 * which gets its object texts back through RenderObject. Nodes hold raw object pointers, so the
 * tree listens to the container and empties the model before an object leaves it. FHasObjects and
 * FLoadingNode record whether the model holds real objects or the loading placeholder.
 * Double-clicks and drags start from the object of the current node.
 */
#include "designer/metadata/TvxTreeViewMetadata.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/TvxDragController.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "model/VxAddObjects.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace vx {

namespace {

using TNode = TvxMetadataTreeModel::TNode;
using TNameForm = TvxMetadataTreeModel::TNameForm;

// The kinds of folder an object can be filed under; a grouping lists them from the root downwards.
enum class TLevel { Database, Schema, Kind };

// Levels is the folder path from the root to the object; Form is how much of the name the object
// node still has to show.
struct TGrouping {
  std::vector<TLevel> Levels;
  TNameForm Form;
};

// Turns a grouping option into a folder path and a name form that leaves out what the folders
// already say. With ogtDatabaseSchema an object sits under database and schema folders and shows
// its bare name; with ogtDatabaseType no folder tells the schema, so the name keeps it.
TGrouping GroupingOf(TvxRDObjectsGroupingType type)
{
  using L = TLevel;
  switch (type) {
  case ogtNone:
    return {{}, TNameForm::Full};
  case ogtDatabase:
    return {{L::Database}, TNameForm::SchemaQualified};
  case ogtType:
    return {{L::Kind}, TNameForm::Full};
  case ogtDatabaseSchema:
    return {{L::Database, L::Schema}, TNameForm::Bare};
  case ogtDatabaseType:
    return {{L::Database, L::Kind}, TNameForm::SchemaQualified};
  case ogtTypeDatabase:
    return {{L::Kind, L::Database}, TNameForm::SchemaQualified};
  case ogtDatabaseSchemaType:
    return {{L::Database, L::Schema, L::Kind}, TNameForm::Bare};
  case ogtDatabaseTypeSchema:
    return {{L::Database, L::Kind, L::Schema}, TNameForm::Bare};
  case ogtTypeDatabaseSchema:
    return {{L::Kind, L::Database, L::Schema}, TNameForm::Bare};
  }
  // A value that matches no case is treated like ogtNone: a flat list with full names.
  return {{}, TNameForm::Full};
}

// Whether the options list the object, and its image; kinds beyond the four are not listed.
bool IsListed(const TvxMetadataTreeOptions& o, const TvxMetadataObject& object, int& image)
{
  // The image is set even when the options hide the object; for a kind beyond the four it is left
  // as the caller had it.
  const bool system = object.System();
  switch (object.KindRank()) {
  case 0:
    image = system ? o.SystemTablesImageIndex() : o.UserTablesImageIndex();
    return system ? o.ShowSystemTables() : o.ShowUserTables();
  case 1:
    image = system ? o.SystemViewsImageIndex() : o.UserViewsImageIndex();
    return system ? o.ShowSystemViews() : o.ShowUserViews();
  case 2:
    image = system ? o.SystemProceduresImageIndex() : o.UserProceduresImageIndex();
    return system ? o.ShowSystemProcedures() : o.ShowUserProcedures();
  case 3:
    image = system ? o.SystemSynonymsImageIndex() : o.UserSynonymsImageIndex();
    return system ? o.ShowSystemSynonyms() : o.ShowUserSynonyms();
  default:
    return false;
  }
}

// Ranks other than 0 to 2 give the synonyms folder. AddObjectNode calls this after IsListed has
// turned away ranks above 3, so in practice the default case is rank 3.
void KindFolder(const TvxMetadataTreeOptions& o, int kind, QString& text, int& image)
{
  switch (kind) {
  case 0:
    text = o.TablesNodeName();
    image = o.TablesNodeImageIndex();
    break;
  case 1:
    text = o.ViewsNodeName();
    image = o.ViewsNodeImageIndex();
    break;
  case 2:
    text = o.ProceduresNodeName();
    image = o.ProceduresNodeImageIndex();
    break;
  default:
    text = o.SynonymsNodeName();
    image = o.SynonymsNodeImageIndex();
    break;
  }
}

// A null name and a name without parts count the same: not given.
bool HasParts(const TSQLQualifiedName* name)
{
  return name && name->GetCount() > 0;
}

} // namespace

// The options must be settled before the handler is attached, and the container is looked up once
// and kept, because the destructor detaches from these same pointers. The tree stays empty until
// the first reload, which comes with a show event or an update notification.
TvxTreeViewMetadata::TvxTreeViewMetadata(DaderEngine* engine, TvxMetadataTreeOptions* options,
                                         QWidget* parent)
    : TvxTreeView(engine, parent), FOptions(options), FModel(new TvxMetadataTreeModel(this))
{
  setObjectName(QStringLiteral("FMetadataTree"));
  setUniformRowHeights(true);
  // Column widths from the rows on screen only: a big catalogue renders what is shown.
  header()->setResizeContentsPrecision(0);
  // Options of its own stand in for missing ones, so FOptions is non-null from here on and
  // Options() can dereference it unchecked.
  if (!FOptions) {
    FOwnOptions = std::make_unique<TvxMetadataTreeOptions>();
    FOptions = FOwnOptions.get();
  }
  // The nodes carry an object and a name form instead of a finished text; this callback makes the
  // text from the two.
  FModel->ObjectText = [this](TvxMetadataObject* object, TNameForm form) {
    return RenderObject(object, form);
  };
  setModel(FModel);
  FOptions->OnUpdated().AddHandler<&TvxTreeViewMetadata::MetadataTreeOptionsUpdated>(this);
  // Without an engine there is no container either; ReloadNodes relies on this when it tests the
  // container before it touches FEngine.
  FContainer = FEngine ? FEngine->MetadataContainer() : nullptr;
  if (FContainer) {
    FContainer->OnUpdated().AddHandler<&TvxTreeViewMetadata::MetadataContainerUpdated>(this);
    // Removing and extracting both take an object out of the container, so one handler serves the
    // two events.
    FContainer->MetadataObjectRemovingEvent().AddHandler<&TvxTreeViewMetadata::ObjectLeaving>(this);
    FContainer->MetadataObjectExtractingEvent().AddHandler<&TvxTreeViewMetadata::ObjectLeaving>(this);
  }
}

TvxTreeViewMetadata::~TvxTreeViewMetadata()
{
  // Set first, so that a notification arriving during the teardown finds the handlers inactive.
  FDestroying = true;
  // FOwnOptions is a member and outlives this body, so FOptions can still be used here even when
  // the tree owns the options.
  FOptions->OnUpdated().RemoveHandler<&TvxTreeViewMetadata::MetadataTreeOptionsUpdated>(this);
  if (FContainer) {
    FContainer->OnUpdated().RemoveHandler<&TvxTreeViewMetadata::MetadataContainerUpdated>(this);
    FContainer->MetadataObjectRemovingEvent().RemoveHandler<&TvxTreeViewMetadata::ObjectLeaving>(this);
    FContainer->MetadataObjectExtractingEvent().RemoveHandler<&TvxTreeViewMetadata::ObjectLeaving>(this);
  }
}

TvxMetadataContainer* TvxTreeViewMetadata::Container() const
{
  return FContainer;
}

const TvxMetadataTreeOptions& TvxTreeViewMetadata::Options() const
{
  return *FOptions;
}

void TvxTreeViewMetadata::MetadataContainerUpdated(TObject*)
{
  // Not forced: ReloadNodes returns early when the container reports no change in its object list.
  if (!FDestroying)
    ReloadNodes(false);
}

void TvxTreeViewMetadata::MetadataTreeOptionsUpdated(TObject*)
{
  // Forced, because grouping, sorting, images and filters can change while the object list stays
  // the same.
  if (!FDestroying)
    ReloadNodes(true);
}

void TvxTreeViewMetadata::ObjectLeaving(TvxMetadataContainer*, TvxMetadataObject*)
{
  // The nodes point at the objects: they go before any object does, and the reload
  // after the container's update notification brings the rest back.
  if (FHasObjects && !FDestroying) {
    // Cleared along with the model, so a run of removals empties the tree once and the later calls
    // do nothing.
    FHasObjects = false;
    FModel->Clear();
  }
}

void TvxTreeViewMetadata::showEvent(QShowEvent* event)
{
  QTreeView::showEvent(event);
  // Each show rebuilds the tree from scratch, so folders return to the default expansion and the
  // current row to the first one.
  ReloadNodes(true);
}

// ---- Building the nodes ----------------------------------------------------------------

QString TvxTreeViewMetadata::RenderObject(TvxMetadataObject* object, TNameForm form) const
{
  TSQLVavezar* vavezar = FEngine->SQLContext()->SQLVavezarMetadata();
  // An alternative name replaces the whole text whatever the form, so the parts that the form
  // would add are not shown with it.
  if (vavezar->UseAltNames() && !object->AltName().isEmpty())
    return object->AltName();
  switch (form) {
  case TNameForm::Full:
    // The first two flags follow the form: both set for Full, only the second for SchemaQualified,
    // neither for Bare.
    return object->GetNameAsString(true, true, true, vavezar);
  case TNameForm::SchemaQualified:
    return object->GetNameAsString(false, true, true, vavezar);
  case TNameForm::Bare:
    break;
  }
  return object->GetNameAsString(false, false, true, vavezar);
}

// Files one object under the folders its grouping asks for, creating those that do not exist yet.
// Objects are added in the order ReloadNodes sorted them, so the first object that needs a folder
// is the one that creates it. Invisible or unlisted objects return before any folder is made,
// which keeps empty folders out of the tree.
void TvxTreeViewMetadata::AddObjectNode(TNode& root, TvxMetadataObject* object, bool hideDatabases)
{
  const TvxMetadataTreeOptions& o = Options();
  if (!object->Visible())
    return;
  int objectImage = -1;
  if (!IsListed(o, *object, objectImage))
    return;
  TvxBaseSQLContext* context = FEngine->SQLContext();
  TSQLVavezar* vavezar = context->SQLVavezarMetadata();
  const TGrouping grouping = GroupingOf(o.GroupingType());
  // Moves one folder down per level; a level that is skipped leaves it alone, so the next level or
  // the object attaches one step higher.
  TNode* parent = &root;
  for (TLevel level : grouping.Levels) {
    switch (level) {
    case TLevel::Database: {
      // Leaves the switch only; the remaining levels of the grouping are still processed.
      if (hideDatabases)
        break;
      QString text;
      // The folder text joins database and link: database sales over link west gives sales@west,
      // the link alone gives @west, and an object with neither goes under the current-database
      // folder.
      if (HasParts(object->Database())) {
        text = object->Database()->SimpleSQL(vavezar);
        if (HasParts(object->DBLink()))
          text += QLatin1Char('@') + object->DBLink()->SimpleSQL(vavezar);
      } else if (HasParts(object->DBLink())) {
        text = QLatin1Char('@') + object->DBLink()->SimpleSQL(vavezar);
      } else {
        text = LocalizedMessage(vxRDMetadataTreeCurrentDatabase);
      }
      parent = parent->FindOrAddFolder(text, o.DatabaseImageIndex());
      break;
    }
    case TLevel::Schema: {
      QString text;
      // The object's own schema comes first. Without one, a dialect that supports schemas may
      // supply a name for the empty schema, and objects without a schema then share that folder.
      if (object->Schema() && !object->Schema()->Token().isEmpty()) {
        text = object->Schema()->SimpleSQL(vavezar);
      } else if (TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
                 provider && provider->IsSupportSchemas()) {
        if (std::unique_ptr<TastTokenIdentifier> empty = provider->GetEmptySchemaName(context))
          text = empty->SimpleSQL(vavezar);
      }
      // Without a schema the object stays one level up.
      if (!text.isEmpty())
        parent = parent->FindOrAddFolder(text, o.SchemaImageIndex());
      break;
    }
    case TLevel::Kind: {
      QString text;
      int image = -1;
      KindFolder(o, object->KindRank(), text, image);
      parent = parent->FindOrAddFolder(text, image);
      break;
    }
    }
  }
  parent->AddObject(object, grouping.Form, objectImage);
  // From now on the tree refers to container objects, and ObjectLeaving has to clear it before one
  // goes.
  FHasObjects = true;
}

// Builds the complete node tree aside and swaps it into the model in one step. It does nothing
// while the tree is being destroyed, without a container or before a syntax provider is set.
// Expansion and the current row are not carried over.
void TvxTreeViewMetadata::ReloadNodes(bool force)
{
  TvxMetadataContainer* container = Container();
  if (FDestroying || !container || !FEngine->SQLContext()->SyntaxProvider())
    return;
  if (!force && !container->ObjectsUpdated())
    return;
  const TvxMetadataTreeOptions& o = Options();

  // Sorting works on a copy of the pointers, so the container keeps its own order.
  std::vector<TvxMetadataObject*> objects;
  objects.reserve(size_t(container->Count()));
  for (int i = 0; i < container->Count(); ++i)
    objects.push_back(container->Items(i));
  const auto sortBy = [&](int (*compare)(const TvxMetadataObject*, const TvxMetadataObject*)) {
    // The sort is stable: objects that compare equal stay in container order, and ostNone shows
    // that order unchanged.
    std::stable_sort(
        objects.begin(), objects.end(),
        [compare](const TvxMetadataObject* a, const TvxMetadataObject* b) { return compare(a, b) < 0; });
  };
  switch (o.SortingType()) {
  case ostName:
    sortBy(SortByNameCompare);
    break;
  case ostTypeName:
    sortBy(SortByTypeNameCompare);
    break;
  case ostSchemaTypeName:
    sortBy(SortBySchemaTypeNameCompare);
    break;
  case ostNone:
    break;
  }

  // Every object's database is compared with the first one's, and a single difference brings the
  // database folders back. Objects that the filters will hide are compared too. With no object or
  // just one, the loop does not run and the level stays hidden.
  bool hideDatabases = false;
  if (o.HideSingleDatabaseNode()) {
    hideDatabases = true;
    TvxBaseSQLContext* context = FEngine->SQLContext();
    for (size_t i = 1; i < objects.size() && hideDatabases; ++i)
      hideDatabases = context->IsQualifiedNamesEqual(objects[i]->Database(), objects[0]->Database());
  }

  // The flags are reset before the nodes are made: FLoadingNode points into the old root, and
  // AddObjectNode sets FHasObjects again for the first object it lists.
  auto root = std::make_unique<TNode>();
  FHasObjects = false;
  FLoadingNode = nullptr;
  for (TvxMetadataObject* object : objects)
    AddObjectNode(*root, object, hideDatabases);
  FModel->SetImages(o.ImageList());
  // Swapping the root and expanding folders would repaint step by step; updates stay off until
  // both are done.
  setUpdatesEnabled(false);
  FModel->SetRoot(std::move(root));
  // A negative level expands everything and 0 nothing. A positive level counts opened layers,
  // while expandRecursively counts the layers below its start: 1 passes depth 0 and opens the top
  // folders only, 2 passes depth 1 and opens their children too.
  if (o.DefaultExpandLevel() < 0) {
    expandAll();
  } else if (o.DefaultExpandLevel() > 0) {
    for (int row = 0; row < FModel->rowCount(); ++row)
      expandRecursively(FModel->index(row, 0), o.DefaultExpandLevel() - 1);
  }
  setUpdatesEnabled(true);
  if (FModel->rowCount() > 0)
    setCurrentIndex(FModel->index(0, 0));
}

// ---- Background loading ----------------------------------------------------------------

void TvxTreeViewMetadata::NotifyAsyncLoadingStarted()
{
  // The placeholder is for an empty tree only; objects already listed stay on view during a load,
  // and a second start changes nothing.
  if (!FModel->IsEmpty() || FLoadingNode)
    return;
  auto root = std::make_unique<TNode>();
  // The pointer stays good after the root is handed over, because moving the unique_ptr does not
  // move the nodes.
  FLoadingNode = root->FindOrAddFolder(LocalizedMessage(vxRDMetadataTreeLoading), -1);
  FModel->SetRoot(std::move(root));
}

void TvxTreeViewMetadata::NotifyAsyncLoadingCompleted()
{
  // A reload during the load has already replaced the placeholder and reset the pointer; returning
  // here keeps the objects it brought.
  if (!FLoadingNode)
    return;
  FLoadingNode = nullptr;
  FHasObjects = false;
  FModel->Clear();
}

// ---- Nodes and objects -----------------------------------------------------------------

TvxMetadataObject* TvxTreeViewMetadata::ObjectOf(const QModelIndex& node) const
{
  // A missing node and a folder both give null, so callers need a single test.
  const TNode* n = FModel->NodeOf(node);
  return n ? n->Object : nullptr;
}

QModelIndex TvxTreeViewMetadata::NodeOfObject(const TvxMetadataObject* object) const
{
  // Walks the tree depth-first with its own stack instead of recursion, which costs a visit to
  // each node when the object is not listed.
  std::vector<const TNode*> pending{&FModel->Root()};
  while (!pending.empty()) {
    const TNode* node = pending.back();
    pending.pop_back();
    // The second test keeps a null argument from matching a folder, whose Object is null as well.
    if (node->Object == object && object)
      return FModel->IndexOf(node);
    for (const auto& child : node->Children)
      pending.push_back(child.get());
  }
  return {};
}

TvxDatasource* TvxTreeViewMetadata::AddMetadataObjectFromNodeAt(const QModelIndex& node, QPoint point)
{
  TvxMetadataObject* object = ObjectOf(node);
  return object ? AddMetadataObjectAt(object, point) : nullptr;
}

TvxDatasource* TvxTreeViewMetadata::AddMetadataObjectAt(TvxMetadataObject* object, QPoint point)
{
  // Both the active sub-query and its active union part may be missing; either gives null and
  // nothing is added.
  TvxSubDader* active = FEngine->ActiveSubDader();
  TvxUnionSubDader* target = active ? active->ActiveUnionSubDader() : nullptr;
  return target ? vx::AddMetadataObjectAt(*target, object, point) : nullptr;
}

// ---- Mouse ---------------------------------------------------------------------------------

bool TvxTreeViewMetadata::IsOnNodeLabel(const QPoint& pos) const
{
  // Rebuilds the width of icon and text from the style's measures, since the item rectangle spans
  // the whole column. With the item at 40, a margin of 2, an icon of 16 and a text of 50, the
  // label runs from 40 up to but not including 40 + 4 + 2 + 16 + 50 + 4 = 116.
  const QModelIndex node = indexAt(pos);
  if (!node.isValid())
    return false;
  const QRect item = visualRect(node);
  int right = item.left() + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2;
  // Without an icon size set on the view, the style's small icon size is taken instead.
  if (!node.data(Qt::DecorationRole).isNull())
    right += iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
  right += fontMetrics().horizontalAdvance(node.data().toString()) + 4;
  return pos.x() >= item.left() && pos.x() < right;
}

void TvxTreeViewMetadata::mousePressEvent(QMouseEvent* event)
{
  // The base class goes first, because it makes the pressed row current and the test below
  // compares against that.
  TvxTreeView::mousePressEvent(event);
  if (event->button() != Qt::LeftButton)
    return;
  const QModelIndex node = indexAt(event->position().toPoint());
  // A press on a folder, on empty space or on a row that did not become current prepares no drag.
  if (TvxMetadataObject* object = ObjectOf(node); object && node == currentIndex()) {
    TvxDragPayload payload;
    payload.Kind = TvxDragPayload::TKind::DatabaseObject;
    payload.Source = object;
    payload.SourceWidget = this;
    TvxDragController::Instance().Press(viewport(), event->globalPosition().toPoint(), std::move(payload));
  }
}

void TvxTreeViewMetadata::mouseDoubleClickEvent(QMouseEvent* event)
{
  QTreeView::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton)
    return;
  const QModelIndex node = currentIndex();
  const TNode* n = FModel->NodeOf(node);
  // Rows with children are left to the expanding and collapsing that the base class has just
  // handled.
  if (!n || !n->Children.empty() || !n->Object)
    return;
  TvxSubDader* active = FEngine->ActiveSubDader();
  // The label test keeps a double-click on the empty part of a row from adding the object.
  if (!active || !active->ActiveUnionSubDader() || !IsOnNodeLabel(event->position().toPoint()))
    return;
  TvxDesignerGuard::Run(FEngine, [&] { AddMetadataObjectFromNode(node); });
}

} // namespace vx
