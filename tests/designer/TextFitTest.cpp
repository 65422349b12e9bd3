// No visible text of the designer and its dialogs is wider than the widget that shows it
// (labels, buttons, check boxes, grid headers, tabs), measured with the widgets' font
// metrics, in English and in a language whose texts are 40% longer, as German ones are.
#include "DesignerLanguageFixture.h"

#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TfVxRDAboutForm.h"
#include "designer/dialogs/TvxAddObjectForm.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace vx::test {
namespace {

// What the user reads: mnemonics drawn as underlines, not as ampersands.
QString Shown(QString text)
{
  text.replace(QLatin1String("&&"), QChar(0x1)).remove(u'&').replace(QChar(0x1), u'&');
  return text;
}

int TextWidth(const QWidget* widget, const QString& text)
{
  int width = 0;
  for (const QString& line : Shown(text).split(u'\n'))
    width = std::max(width, widget->fontMetrics().horizontalAdvance(line));
  return width;
}

QString Describe(const QWidget* widget, const QString& text, int needed, int available)
{
  return QStringLiteral("%1 %2 \"%3\": %4 > %5")
      .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text)
      .arg(needed)
      .arg(available);
}

// Every text under root that does not fit, one line each.
QStringList Overflows(QWidget* root)
{
  QStringList found;
  auto check = [&](const QWidget* widget, const QString& text, int available) {
    const int needed = TextWidth(widget, text);
    if (!text.isEmpty() && needed > available)
      found << Describe(widget, text, needed, available);
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(root) || widget->width() <= 0)
      continue;
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // Wrapped and rich texts are laid out by the label itself.
      if (!label->wordWrap() && !Qt::mightBeRichText(label->text()))
        check(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    } else if (auto* tool = qobject_cast<QToolButton*>(widget);
               tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
      // Shows its picture; its text is not drawn.
      continue;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      option.iconSize = button->iconSize();
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
      else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
      else if (qobject_cast<QToolButton*>(button))
        contents = QStyle::SE_PushButtonContents;
      int available = style->subElementRect(contents, &option, button).width();
      if (!button->icon().isNull())
        available -= button->iconSize().width() + 4;
      check(button, button->text(), available);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      check(group, group->title(), group->width() - 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin));
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      const int padding = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
          check(bar, bar->tabText(i), bar->tabRect(i).width() - padding);
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      if (header->orientation() != Qt::Horizontal || !header->model())
        continue;
      const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i) && header->sectionSize(i) > 0)
          check(header, header->model()->headerData(i, Qt::Horizontal).toString(),
                header->sectionSize(i) - 2 * margin);
    }
  }
  return found;
}

// Each page of every stacked widget, one after the other: a wizard shows one at a time.
QStringList OverflowsOnEveryPage(QWidget* window)
{
  window->show();
  DesignerLanguageTest::Settle();
  QStringList found = Overflows(window);
  for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
    const int shown = stack->currentIndex();
    for (int i = 0; i < stack->count(); ++i) {
      stack->setCurrentIndex(i);
      DesignerLanguageTest::Settle();
      found << Overflows(stack->currentWidget());
    }
    stack->setCurrentIndex(shown);
  }
  found.removeDuplicates();
  return found;
}

// A text 40% longer than the original, as German texts run: the padding goes before a
// trailing ellipsis or colon so that the text keeps its shape.
QString Longer(const QString& text)
{
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == u'.' || text[end - 1] == u':' || text[end - 1] == u'>'))
    --end;
  const QString padding = QStringLiteral("äöüßenhe").repeated(text.size()).left((text.size() * 2 + 4) / 5);
  return text.left(end) + padding + text.mid(end);
}

class TextFit : public DesignerLanguageTest {
public:
  TextFit()
  {
    FForms.emplace_back(TvxPropertiesFormRegistry::Create("TvxLinkPropsForm", &Vorlex));
    FForms.emplace_back(TvxPropertiesFormRegistry::Create("TvxDatasourcePropsForm", &Vorlex));
    FForms.emplace_back(TvxPropertiesFormRegistry::Create("TvxDaderPropsForm", &Vorlex));
    FForms.emplace_back(std::make_unique<TvxAddObjectForm>(&Engine(), Engine().MetadataContainer(), &Vorlex));
    FForms.emplace_back(std::make_unique<TvxProcedureParams>(&Vorlex, Engine().SQLContext()));
    FForms.emplace_back(
        std::make_unique<TfvxRDMetadataContainerLoad>(&Vorlex, Engine().MetadataContainer(), true));
    FForms.emplace_back(
        std::make_unique<TfMetadataContainerEditor>(&Vorlex, false, Engine().MetadataContainer()));
    FForms.emplace_back(std::make_unique<TfVxRDAboutForm>(&Vorlex));
  }

  // Every product message and every translated caption of the open forms, 40% longer.
  QString LongLanguage()
  {
    QString text = QStringLiteral("[Vorlex]\n");
    for (const TvxMessageKey& message : ProductMessages())
      text += message.KeyName() + u'=' + Longer(message.DefaultText()).replace(u'\n', u' ') + u'\n';
    for (const auto& form : FForms)
      if (auto* localizer = form->findChild<TvxRDLocalizerForm*>()) {
        text += u'[' + localizer->GetSectionName() + QStringLiteral("]\n");
        for (const QString& property : localizer->Properties())
          if (localizer->IsWStrHaveDefValue(property))
            text += property + u'=' + Longer(localizer->GetWStrDefValue(property)) + u'\n';
      }
    return text;
  }

  QStringList AllOverflows()
  {
    QStringList found = Overflows(&Vorlex);
    for (const auto& form : FForms) {
      found << OverflowsOnEveryPage(form.get());
      form->hide();
    }
    return found;
  }

  std::vector<std::unique_ptr<QWidget>> FForms;
};

TEST_F(TextFit, EveryTextFitsInEnglishAndInALongerLanguage)
{
  EXPECT_EQ(AllOverflows().join(u'\n').toStdString(), "");
  Use(AddLanguage("Longer", LongLanguage()));
  ASSERT_TRUE(GridHeaders().contains(Longer("Expression")));
  EXPECT_EQ(AllOverflows().join(u'\n').toStdString(), "");
}

// A path that names no widget would leave its text untranslated in every language.
TEST_F(TextFit, EveryTranslatedPathNamesAText)
{
  for (const auto& form : FForms) {
    auto* localizer = form->findChild<TvxRDLocalizerForm*>();
    for (const QString& property : localizer ? localizer->Properties() : QStringList()) {
      EXPECT_TRUE(localizer->IsWStrHaveDefValue(property))
          << localizer->GetSectionName().toStdString() << " " << property.toStdString();
    }
  }
}

} // namespace
} // namespace vx::test
