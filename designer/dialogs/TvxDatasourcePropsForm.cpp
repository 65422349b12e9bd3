/*
 * Edits a datasource's alias and, where the datasource refers to a common table expression, that
 * expression's name. LoadProps fills both edits and remembers their texts, CheckCanClose throws
 * when a changed text clashes with an existing name, and SaveProps writes the changes to the
 * model. The check has to run before the save, because SaveProps itself tests no name for
 * uniqueness.
 */
#include "designer/dialogs/TvxDatasourcePropsForm.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

TvxDatasourcePropsForm::TvxDatasourcePropsForm(QWidget* parent) : TvxRDPropertiesForm(parent)
{
  setWindowTitle(QStringLiteral("Datasource Properties"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* panel = NewPanel(this, QStringLiteral("pDatasource"));
  panel->setFixedHeight(101);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->setSpacing(3);
  panelLayout->addWidget(NewLabel(panel, QStringLiteral("lObject"), QStringLiteral("Object")));
  FObj = NewReadOnlyEdit(panel, QStringLiteral("eObj"));
  panelLayout->addWidget(FObj);
  panelLayout->addWidget(NewLabel(panel, QStringLiteral("lAlias"), QStringLiteral("Alias")));
  FAlias = new QLineEdit(panel);
  FAlias->setObjectName(QStringLiteral("eAlias"));
  panelLayout->addWidget(FAlias);
  layout->addWidget(panel);
  layout->addStretch();
  layout->addWidget(CreateButtonsPanel());
  resize(356, 228);
  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption"), QStringLiteral("pDatasource.lObject.Caption"),
                   QStringLiteral("pDatasource.lAlias.Caption")});
}

void TvxDatasourcePropsForm::LoadProps()
{
  TvxRDPropertiesForm::LoadProps();
  FDatasource = dynamic_cast<TvxDatasource*>(EditedObject());
  // Null when the object is missing or of another kind; the object edit then gets no write access,
  // and the rename branches below are skipped.
  FObjectDatasource = dynamic_cast<TvxDataSourceObject*>(FDatasource);
  if (!FDatasource)
    return;
  TSQLFromSource* source = FDatasource->DatasourceAST();
  FObj->setText(source && SQLContext() ? source->GetSimpleExpression(SQLContext()->SQLVavezarExpression())
                                       : QString());
  FAlias->setText(FDatasource->GetAlias());
  resize(width(), 34 + 101);
  // The name of a common table expression may be changed here, nothing else.
  SetEditWritable(FObj, FObjectDatasource && FObjectDatasource->CTESubDader());
  // Taken from the edits rather than the model, so a text the user left alone compares equal
  // later.
  FLoadedObjectText = FObj->text();
  FLoadedAlias = FAlias->text();
  FAlias->setFocus();
}

void TvxDatasourcePropsForm::CheckCanClose()
{
  TvxRDPropertiesForm::CheckCanClose();
  if (!FDatasource || !SQLContext())
    return;
  const QString aliasText = FAlias->text();
  // An empty alias needs no uniqueness test: SaveProps either stores it as it is or replaces it
  // with a generated name.
  if (!aliasText.isEmpty() && aliasText != FLoadedAlias) {
    std::unique_ptr<TastTokenIdentifier> alias = SQLContext()->ParseIdentifierQuoteIfNeed(aliasText);
    TSQLAliasObjectAlias* current = FDatasource->GetALiasAST();
    // A text that compares equal to the current identifier is no rename, so the datasource cannot
    // clash with its own alias. With no current alias to compare, any parsed text counts as a
    // rename.
    const bool renamed = !alias || !current || !current->Identifier() ||
                         SQLContext()->CompareIdentifiers(current->Identifier(), alias.get()) != 0;
    TvxUnionSubDader* select = FDatasource->UnionSubDader();
    if (alias && renamed && select && !select->IsUniqueAlias(alias.get()))
      throw Exception(Format(
          LocalizedText(QStringLiteral("vxRDDuplicatedAlias"), QStringLiteral("Alias \"%s\" already exists")),
          {aliasText}));
  }
  const QString objectText = FObj->text();
  if (objectText != FLoadedObjectText && FObjectDatasource && FObjectDatasource->CTESubDader()) {
    std::unique_ptr<TastTokenIdentifier> name = SQLContext()->ParseIdentifierQuoteIfNeed(objectText);
    if (!name || !FObjectDatasource->CTESubDader()->CanRenameCTETo(name.get()))
      throw Exception(Format(
          LocalizedText(QStringLiteral("vxRDDuplicatedName"), QStringLiteral("Name \"%s\" already exists")),
          {objectText}));
  }
}

void TvxDatasourcePropsForm::SaveProps()
{
  TvxRDPropertiesForm::SaveProps();
  if (!FDatasource)
    return;
  const QString aliasText = FAlias->text();
  if (aliasText != FDatasource->GetAlias()) {
    // A cleared alias of a TvxDatasourceDader is replaced with a unique name from its component,
    // while other datasources take the empty text. One that had no alias before is not given a
    // name, because the outer comparison finds both texts empty.
    if (aliasText.isEmpty() && dynamic_cast<TvxDatasourceDader*>(FDatasource) && FDatasource->Component())
      FDatasource->SetAlias(FDatasource->Component()->CreateUniqueDaderNameStr());
    else
      FDatasource->SetAlias(aliasText);
  }
  const QString objectText = FObj->text();
  // CheckCanClose kept only its verdict, not the parsed name, so the text is parsed again here.
  if (objectText != FLoadedObjectText && FObjectDatasource && FObjectDatasource->CTESubDader() &&
      SQLContext())
    if (std::unique_ptr<TastTokenIdentifier> name = SQLContext()->ParseIdentifierQuoteIfNeed(objectText))
      FObjectDatasource->CTESubDader()->RenameCTE(name.get());
}

} // namespace vx
