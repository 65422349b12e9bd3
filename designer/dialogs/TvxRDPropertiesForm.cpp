#include "designer/dialogs/TvxRDPropertiesForm.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "designer/VxMessageBoxes.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vx {

TvxRDPropertiesForm::TvxRDPropertiesForm(QWidget* parent) : QDialog(parent)
{
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
}

TvxRDPropertiesForm::~TvxRDPropertiesForm() = default;

bool TvxRDPropertiesForm::Edit(TObject* object, TvxBaseSQLContext* context)
{
  FEditedObject = object;
  FSQLContext = context;
  LoadProps();
  PlaceDialog(this, FPosition);
  if (exec() != QDialog::Accepted)
    return false;
  SaveProps();
  return true;
}

void TvxRDPropertiesForm::done(int result)
{
  if (result != QDialog::Rejected) {
    QString message;
    bool refused = true;
    try {
      CheckCanClose();
      refused = false;
    } catch (const Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = QString::fromUtf8(e.what());
    }
    // The user's input stays for correcting.
    if (refused) {
      if (OnShowError)
        OnShowError(message);
      else
        ShowMessageBox(this, QMessageBox::Warning, windowTitle(), message);
      return;
    }
  }
  QDialog::done(result);
}

QWidget* TvxRDPropertiesForm::CreateButtonsPanel()
{
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pButtons"));
  // At least the designed height; more when a larger font needs it.
  panel->setMinimumHeight(34);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 4, 6, 5);
  layout->addStretch();
  FOk = new QPushButton(LocalizedMessage(vxRDButtonOk), panel);
  FOk->setObjectName(QStringLiteral("bOk"));
  FOk->setDefault(true);
  // At least the usual width; a longer translation widens the button.
  FOk->setMinimumWidth(75);
  FCancel = new QPushButton(LocalizedMessage(vxRDButtonCancel), panel);
  FCancel->setObjectName(QStringLiteral("bCancel"));
  FCancel->setMinimumWidth(75);
  layout->addWidget(FOk);
  layout->addWidget(FCancel);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  return panel;
}

void TvxRDPropertiesForm::CreateLocalizer(const QStringList& properties)
{
  FLocalizer = new TvxRDLocalizerForm(this);
  FLocalizer->SetProperties(properties);
  // An open form takes the new texts' sizes once its layouts have been redone.
  FLocalizer->OnLocalize = [this](TObject*) {
    if (isVisible())
      QMetaObject::invokeMethod(this, &TvxRDPropertiesForm::FitToLayout, Qt::QueuedConnection);
  };
  FLocalizer->Loaded();
}

void TvxRDPropertiesForm::showEvent(QShowEvent* event)
{
  FitToLayout();
  QDialog::showEvent(event);
}

void TvxRDPropertiesForm::FitToLayout()
{
  // The forms set a size of their own, which their layouts only shrink the texts into: a
  // longer translation would be cut off.
  if (!layout())
    return;
  // Texts changed while the form was hidden leave stale size hints in its layouts.
  for (QWidget* child : findChildren<QWidget*>())
    child->updateGeometry();
  const QSize needed = layout()->sizeHint();
  if (width() < needed.width() || height() < needed.height())
    resize(std::max(width(), needed.width()), std::max(height(), needed.height()));
}

QString TvxRDPropertiesForm::LocalizedText(const QString& key, const QString& defaultText) const
{
  return FLocalizer ? FLocalizer->ReadWideString(key, defaultText) : defaultText;
}

void PlaceDialog(QWidget* dialog, TPosition position)
{
  QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
  QRect area;
  switch (position) {
  case poMainFormCenter:
  case poOwnerFormCenter:
    if (owner) {
      area = owner->frameGeometry();
      break;
    }
    [[fallthrough]];
  case poScreenCenter:
  case poDesktopCenter:
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
      area = screen->availableGeometry();
    break;
  default:
    return;
  }
  if (area.isValid())
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

} // namespace vx
