/*
 * Builds a box of fixed size with a painted logo, a version and two link labels, and opens a page
 * when the logo or a link is clicked. The constructor sizes the text labels to their contents and
 * then calls Layout, which relies on those sizes; changeEvent calls Layout again when the reading
 * direction changes. Clicks reach eventFilter, which hands a label to LinkClick, where the label's
 * text serves as the address. ShowVorlexAbout creates the form, sets its direction and runs it.
 */
#include "designer/dialogs/TfVxRDAboutForm.h"

#include "core/gui/VxImageHelpers.h"
#include "core/gui/VxWidgetLocalization.h"
#include "designer/dialogs/VxDialogWidgets.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace vx {

namespace {

// The slash at the end is needed, since SupportPage appends its page name directly.
const char* const kHomePage = "https://www.vorlex.example/";
const char* const kProductVersion = "1.26.36.0";

QPixmap DrawLogo()
{
  // The same size as the rectangle Layout gives FImage; a larger picture would be cut off there.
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
  // This pen also paints the name below: drawText uses the pen's colour, and nothing would appear
  // with the NoPen set earlier.
  painter.setPen(QPen(Qt::white, 2));
  // The three strokes run from the middle of each table's right edge, (38, 24) and (38, 54), to a
  // vertical line at x = 46.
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

// The text shown is also the address that LinkClick opens, so shortening or translating it would
// break the link.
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
  // Layout places everything by coordinates meant for this size, so the two have to change
  // together.
  setFixedSize(358, 215);

  FImage = NewLabel(this, QStringLiteral("Image1"), QString());
  FImage->setPixmap(DrawLogo());
  FImage->setCursor(Qt::PointingHandCursor);

  FName = NewLabel(this, QStringLiteral("Label1"), QStringLiteral("Vorlex"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  font.setBold(true);
  FName->setFont(font);
  FName->adjustSize();
  FVersionCaption = NewLabel(this, QStringLiteral("Label6"), QStringLiteral("Version:"));
  FVersionCaption->adjustSize();
  FVersion = NewLabel(this, QStringLiteral("lVersion"), QString::fromLatin1(kProductVersion));
  FVersion->adjustSize();

  FHome = NewLinkLabel(this, QStringLiteral("Label3"), HomePage());
  FSupportCaption = NewLabel(this, QStringLiteral("Label4"), QStringLiteral("Support:"));
  FSupportCaption->adjustSize();
  FSupport = NewLinkLabel(this, QStringLiteral("Label5"), SupportPage());

  // Created after the labels because changeEvent takes a non-null FClose to mean that everything
  // Layout places exists.
  FClose = new QPushButton(QStringLiteral("Close"), this);
  FClose->setObjectName(QStringLiteral("bClose"));
  FClose->setDefault(true);
  Layout();
  connect(FClose, &QPushButton::clicked, this, &QDialog::accept);
  FClose->setFocus();

  // eventFilter casts what it watches to QLabel, so only labels may be given this filter.
  for (QLabel* label : {FImage, FHome, FSupport})
    label->installEventFilter(this);
}

void TfVxRDAboutForm::Layout()
{
  // Placed as read from the left, then mirrored for a language read from the right.
  SetLogicalGeometry(FImage, QRect(8, 8, 162, 77));
  SetLogicalGeometry(FName, QRect(QPoint(184, 8), FName->size()));
  SetLogicalGeometry(FVersionCaption, QRect(QPoint(184, 32), FVersionCaption->size()));
  // The version starts at 228, or 4 pixels after its caption if that is further right: a caption
  // 50 wide moves it to 184 + 50 + 4 = 238.
  SetLogicalGeometry(FVersion,
                     QRect(QPoint(std::max(228, 184 + FVersionCaption->width() + 4), 32), FVersion->size()));
  SetLogicalGeometry(FHome, QRect(QPoint(16, 116), FHome->size()));
  SetLogicalGeometry(FSupportCaption, QRect(QPoint(16, 136), FSupportCaption->size()));
  // The same rule with 68 as the minimum: a caption 40 wide would give 60, so 68 holds, while one
  // 60 wide gives 80.
  SetLogicalGeometry(FSupport,
                     QRect(QPoint(std::max(68, 16 + FSupportCaption->width() + 4), 136), FSupport->size()));
  SetLogicalGeometry(FClose, QRect(273, 182, 75, 25));
}

void TfVxRDAboutForm::changeEvent(QEvent* event)
{
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange && FClose)
    Layout();
}

QString TfVxRDAboutForm::ProductVersion()
{
  return QString::fromLatin1(kProductVersion);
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
  // For a click on the logo this is FHome's text, because the logo's own label holds a picture and
  // no address.
  const QString address = label->text();
  // A handler set in OnNavigate replaces the default: NavigateTo is not called as well.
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
    // The release is used up here, so the label does not get it; other events go on to the base
    // class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowVorlexAbout(QWidget* parent)
{
  auto form = std::make_unique<TfVxRDAboutForm>(parent);
  // A window does not inherit the reading order of the widget that opened it: the box
  // takes the designer language's.
  ApplyLanguageLayoutDirection(form.get());
  // If the call above changed the direction, changeEvent has already mirrored the layout by the
  // time the box appears. This call returns once the box is closed.
  form->exec();
}

} // namespace vx
