#include "designer/dialogs/TfVxRDAboutForm.h"

#include "core/gui/VxImageHelpers.h"
#include "designer/dialogs/VxDialogWidgets.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <memory>

namespace vx {

namespace {

const char* const kHomePage = "https://www.vorlex.example/";
const char* const kProductVersion = "1.26.36.0";

QPixmap DrawLogo()
{
  QPixmap logo(162, 77);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 162, 77);
  gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x9a));
  gradient.setColorAt(1, QColor(0x4f, 0x9d, 0xd9));
  painter.setBrush(gradient);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(2, 2, 158, 73), 10, 10);
  // Two tables joined by a line, the designer's own picture.
  painter.setBrush(Qt::white);
  painter.drawRect(12, 14, 26, 20);
  painter.drawRect(12, 44, 26, 20);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawLine(38, 24, 46, 24);
  painter.drawLine(46, 24, 46, 54);
  painter.drawLine(38, 54, 46, 54);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(24);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(52, 0, 106, 77), Qt::AlignCenter, QStringLiteral("Vorlex"));
  return logo;
}

QLabel* NewLinkLabel(QWidget* parent, const QString& name, const QString& address)
{
  QLabel* label = NewLabel(parent, name, address);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  label->adjustSize();
  return label;
}

} // namespace

TfVxRDAboutForm::TfVxRDAboutForm(QWidget* parent) : QDialog(parent)
{
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("About Vorlex"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setFixedSize(358, 215);

  FImage = NewLabel(this, QStringLiteral("Image1"), QString());
  FImage->setPixmap(DrawLogo());
  FImage->setGeometry(8, 8, 162, 77);
  FImage->setCursor(Qt::PointingHandCursor);

  QLabel* name = NewLabel(this, QStringLiteral("Label1"), QStringLiteral("Vorlex"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  font.setBold(true);
  name->setFont(font);
  name->move(184, 8);
  name->adjustSize();
  QLabel* version = NewLabel(this, QStringLiteral("Label6"), QStringLiteral("Version:"));
  version->move(184, 32);
  version->adjustSize();
  FVersion = NewLabel(this, QStringLiteral("lVersion"), QString::fromLatin1(kProductVersion));
  FVersion->move(std::max(228, version->x() + version->width() + 4), 32);
  FVersion->adjustSize();

  FHome = NewLinkLabel(this, QStringLiteral("Label3"), HomePage());
  FHome->move(16, 116);
  QLabel* support = NewLabel(this, QStringLiteral("Label4"), QStringLiteral("Support:"));
  support->move(16, 136);
  support->adjustSize();
  FSupport = NewLinkLabel(this, QStringLiteral("Label5"), SupportPage());
  FSupport->move(std::max(68, support->x() + support->width() + 4), 136);

  FClose = new QPushButton(QStringLiteral("Close"), this);
  FClose->setObjectName(QStringLiteral("bClose"));
  FClose->setGeometry(273, 182, 75, 25);
  FClose->setDefault(true);
  connect(FClose, &QPushButton::clicked, this, &QDialog::accept);
  FClose->setFocus();

  for (QLabel* label : {FImage, FHome, FSupport})
    label->installEventFilter(this);
}

QString TfVxRDAboutForm::HomePage()
{
  return QString::fromLatin1(kHomePage);
}

QString TfVxRDAboutForm::SupportPage()
{
  return HomePage() + QStringLiteral("support.html");
}

void TfVxRDAboutForm::LinkClick(QLabel* label)
{
  const QString address = label->text();
  if (OnNavigate)
    OnNavigate(address);
  else
    NavigateTo(address);
}

bool TfVxRDAboutForm::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The logo opens the home page.
    LinkClick(watched == FImage ? FHome : static_cast<QLabel*>(watched));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowVorlexAbout(QWidget* parent)
{
  auto form = std::make_unique<TfVxRDAboutForm>(parent);
  // A window does not inherit the reading order of the widget that opened it.
  if (parent)
    form->setLayoutDirection(parent->layoutDirection());
  form->exec();
}

} // namespace vx
