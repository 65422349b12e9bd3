// The connection edit frames follow the current language: each built-in language file
// translates every caption a frame's localizer lists, and switching the language relabels
// the open frame (back to its own texts with no language).
#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"
#ifdef VX_TEST_IBX
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"
#endif
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLanguageSource.h"
#include "core/lang/TvxRDLocalizerForm.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

void PrintTo(const QString& s, std::ostream* os);

namespace vx {
namespace {

struct TFrameCase {
  const char* Name;
  std::function<std::unique_ptr<QWidget>()> Create;
};

void PrintTo(const TFrameCase& frame, std::ostream* os)
{
  *os << frame.Name;
}

const TFrameCase Frames[] = {
    {"dbExpress", [] { return std::make_unique<TfrVxRDdbExConnectionEdit>(); }},
#ifdef VX_TEST_IBX
    {"IBX", [] { return std::make_unique<TfrVxRDIBExConnectionEdit>(); }},
#endif
};

// The caption a localization path names: the text of the object its last name but one
// names, or a tab page's own caption.
QString CaptionAt(QWidget* frame, const QString& path)
{
  const QStringList names = path.split(u'.');
  QObject* object = frame->findChild<QObject*>(names.at(names.size() - 2));
  if (!object)
    return QStringLiteral("<no %1>").arg(path);
  const QVariant caption = object->property("Caption");
  return caption.isValid() ? caption.toString() : object->property("text").toString();
}

class ConnectionFrameLanguages : public testing::TestWithParam<TFrameCase> {
protected:
  ConnectionFrameLanguages()
  {
    if (Manager->GetLanguagesCount() == 0)
      Manager->AddBuiltInLanguages();
  }
  ~ConnectionFrameLanguages() override { Manager->SetCurrentLanguageIndex(-1); }

  TvxRDLanguageManager* Manager = vxRDLanguageManager();
};

TEST_P(ConnectionFrameLanguages, EveryBuiltInLanguageTranslatesEveryCaption)
{
  std::unique_ptr<QWidget> frame = GetParam().Create();
  frame->show();
  auto* localizer = frame->findChild<TvxRDLocalizerForm*>();
  ASSERT_NE(localizer, nullptr);
  const QStringList paths = localizer->Properties();
  ASSERT_FALSE(paths.isEmpty());
  // The walk the localizer and its editor make reaches every listed caption at its path.
  QStringList walked;
  TraverseLocalazibleEntities(frame.get(), QString(), nullptr,
                              [&](QObject*, const QMetaProperty&, const QString& name) {
                                walked << name;
                                return true;
                              });
  QStringList english;
  for (const QString& path : paths) {
    EXPECT_TRUE(walked.contains(path, Qt::CaseInsensitive)) << path.toStdString();
    english << CaptionAt(frame.get(), path);
  }

  int languages = 0;
  for (int index = 0; index < Manager->GetLanguagesCount(); ++index) {
    const TvxRDLanguageSourceBase* language = Manager->GetLanguage(index);
    Manager->SetCurrentLanguageIndex(index);
    ++languages;
    for (const QString& path : paths) {
      const QString text = language->ReadWideString(localizer->GetSectionName(), path, QString());
      EXPECT_FALSE(text.isEmpty()) << language->LanguageName().toStdString() << ": no " << path.toStdString();
      EXPECT_EQ(CaptionAt(frame.get(), path), text) << language->LanguageName().toStdString();
    }
  }
  EXPECT_GE(languages, 16);

  // No language: the frame's own texts again.
  Manager->SetCurrentLanguageIndex(-1);
  for (int i = 0; i < paths.size(); ++i)
    EXPECT_EQ(CaptionAt(frame.get(), paths[i]), english[i]) << paths[i].toStdString();
}

// A frame made while a language is current shows it at once.
TEST(ConnectionFrameLanguage, AFrameMadeInGermanShowsGerman)
{
  TvxRDLanguageManager* manager = vxRDLanguageManager();
  if (manager->GetLanguagesCount() == 0)
    manager->AddBuiltInLanguages();
  int german = -1;
  for (int index = 0; index < manager->GetLanguagesCount(); ++index)
    if (manager->GetLanguage(index)->LanguageName() == u"German")
      german = index;
  ASSERT_GE(german, 0);
  manager->SetCurrentLanguageIndex(german);
  TfrVxRDdbExConnectionEdit dbExpress;
  EXPECT_EQ(dbExpress.findChild<QLabel*>(QStringLiteral("lConnectionName"))->text(), u"Verbindungsname:");
#ifdef VX_TEST_IBX
  TfrVxRDIBExConnectionEdit ibx;
  EXPECT_EQ(ibx.pcMain->tabText(1), u"Verbindungsoptionen");
  EXPECT_EQ(ibx.findChild<QLabel*>(QStringLiteral("lPassword"))->text(), u"Kennwort:");
#endif
  manager->SetCurrentLanguageIndex(-1);
  EXPECT_EQ(dbExpress.findChild<QLabel*>(QStringLiteral("lConnectionName"))->text(), u"Connection Name:");
}

INSTANTIATE_TEST_SUITE_P(Frames, ConnectionFrameLanguages, testing::ValuesIn(Frames),
                         [](const testing::TestParamInfo<TFrameCase>& info) {
                           return std::string(info.param.Name);
                         });

} // namespace
} // namespace vx
