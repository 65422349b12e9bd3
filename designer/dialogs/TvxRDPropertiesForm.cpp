#include "designer/dialogs/TvxRDPropertiesForm.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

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
        QMessageBox::warning(this, windowTitle(), message);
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
  FLocalizer->Loaded();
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
