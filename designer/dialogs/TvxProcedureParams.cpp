#include "designer/dialogs/TvxProcedureParams.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "designer/VxMessageBoxes.h"
#include "designer/dialogs/VxDialogWidgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vx {

namespace {

// The call the arguments are read in; a name no dialect keeps for itself.
const QString kProbeName = QStringLiteral("vx_procedure_arguments");

} // namespace

TvxProcedureParams::TvxProcedureParams(QWidget* parent, TvxBaseSQLContext* context)
    : QDialog(parent), FContext(context)
{
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Edit Procedure Parameter Values"));
  FPrompt = NewLabel(this, QStringLiteral("lPrompt"),
                     QStringLiteral("Edit parameter values for selected procedure:"));
  FProcName = NewLabel(this, QStringLiteral("lProcName"), QString());
  FParams = new QLineEdit(this);
  FParams->setObjectName(QStringLiteral("eParams"));
  FProcBracket = NewLabel(this, QStringLiteral("lProcBracket"), QStringLiteral(")"));
  for (QLabel* label : {FProcName, FProcBracket}) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  FOk = new QPushButton(QStringLiteral("OK"), this);
  FOk->setObjectName(QStringLiteral("bOk"));
  FOk->setDefault(true);
  FCancel = new QPushButton(QStringLiteral("Cancel"), this);
  FCancel->setObjectName(QStringLiteral("bCancel"));
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(FParams, FOk);
  setTabOrder(FOk, FCancel);
  resize(297, 99);
  Layout();
  FLocalizer = new TvxRDLocalizerForm(this);
  FLocalizer->SetProperties({QStringLiteral("Caption"), QStringLiteral("lPrompt.Caption"),
                             QStringLiteral("bOk.Caption"), QStringLiteral("bCancel.Caption")});
  // Translated texts have other lengths: the hand-placed widgets are placed again. The
  // call (name, arguments, bracket) is SQL and reads from the left in every language.
  FLocalizer->OnLocalize = [this](TObject*) {
    for (QWidget* call : std::initializer_list<QWidget*>{FProcName, FParams, FProcBracket})
      call->setLayoutDirection(Qt::LeftToRight);
    Layout();
  };
  FLocalizer->Loaded();
}

void TvxProcedureParams::Layout()
{
  // Placed as read from the left, then mirrored for a language read from the right, all
  // but the call: its brackets would face away from the arguments.
  FPrompt->adjustSize();
  FProcName->adjustSize();
  FProcBracket->adjustSize();
  const QRect prompt(QPoint(9, 9), FPrompt->size());
  const int editTop = 33, editHeight = FParams->sizeHint().height();
  const int labelTop = editTop + (editHeight - FProcName->height()) / 2;
  const QRect name(QPoint(9, labelTop), FProcName->size());
  const QRect params(name.right() + 1 + 4, editTop, 209, editHeight);
  const QRect bracket(QPoint(params.right() + 1 + 4, labelTop), FProcBracket->size());
  // The buttons keep to the right edge, and widen for a longer translation.
  const int cancelWidth = std::max(75, FCancel->sizeHint().width());
  const int okWidth = std::max(75, FOk->sizeHint().width());
  const int formWidth =
      std::max({bracket.right() + 1 + 20, prompt.right() + 1 + 9, 9 + okWidth + 8 + cancelWidth + 6});
  resize(formWidth, height());
  const QRect cancel(formWidth - 6 - cancelWidth, height() - 5 - 25, cancelWidth, 25);
  const QRect ok(cancel.x() - 8 - okWidth, cancel.y(), okWidth, 25);
  SetLogicalGeometry(FPrompt, prompt);
  FProcName->setGeometry(name);
  FParams->setGeometry(params);
  FProcBracket->setGeometry(bracket);
  SetLogicalGeometry(FCancel, cancel);
  SetLogicalGeometry(FOk, ok);
}

void TvxProcedureParams::changeEvent(QEvent* event)
{
  QDialog::changeEvent(event);
  // The localizer gives the form its language's reading order after it was laid out.
  if (event->type() == QEvent::LayoutDirectionChange && FLocalizer)
    Layout();
}

int TvxProcedureParams::ShowModal(const QString& procName)
{
  FProcName->setText(procName + QLatin1Char('('));
  FParams->clear();
  FArguments.clear();
  Layout();
  FParams->setFocus();
  return exec();
}

QString TvxProcedureParams::GetResultExpression() const
{
  QString name = FProcName->text();
  return name + FArguments + FProcBracket->text();
}

void TvxProcedureParams::done(int result)
{
  if (result != QDialog::Rejected) {
    const std::optional<QString> arguments = ReadArguments(FContext, FParams->text());
    if (!arguments) {
      ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                     LocalizedMessage(vxRDBadExpression, {FParams->text()}));
      return;
    }
    FArguments = *arguments;
  }
  QDialog::done(result);
}

std::optional<QString> TvxProcedureParams::ReadArguments(TvxBaseSQLContext* context, const QString& text)
{
  if (text.trimmed().isEmpty())
    return QString();
  if (!context)
    return std::nullopt;
  std::unique_ptr<TSQLExpressionItem> call;
  try {
    call = context->ParseExpression(kProbeName + QLatin1Char('(') + text + QLatin1Char(')'));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Anything that closes the parentheses early or continues after them reads as
  // another kind of expression, or not at all.
  auto* function = dynamic_cast<TSQLExpressionFunction*>(call.get());
  if (!function || function->NodeClass() != &TSQLExpressionFunction::StaticClass() || !function->Name() ||
      function->Name()->GetCount() != 1 ||
      function->Name()->GetQualifiedNameWithoutQuotes().compare(kProbeName, Qt::CaseInsensitive) != 0)
    return std::nullopt;
  QStringList arguments;
  for (int i = 0; i < function->ArgumentCount(); ++i)
    arguments << function->Argument(i)->SimpleSQL(context->SQLVavezarExpression());
  return arguments.join(QStringLiteral(", "));
}

} // namespace vx
