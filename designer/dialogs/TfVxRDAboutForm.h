#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace vx {

// The about box: logo, product name and version, the home and support pages.
class TfVxRDAboutForm : public QDialog {
  Q_OBJECT
public:
  explicit TfVxRDAboutForm(QWidget* parent = nullptr);

  static QString HomePage();
  static QString ProductVersion();
  static QString SupportPage();

  // Opens the clicked label's address; the desktop's handler unless replaced.
  void LinkClick(QLabel* label);
  std::function<bool(const QString& address)> OnNavigate;

  QLabel* Logo() const { return FImage; }
  QLabel* HomeLink() const { return FHome; }
  QLabel* SupportLink() const { return FSupport; }
  QLabel* VersionLabel() const { return FVersion; }
  QPushButton* CloseButton() const { return FClose; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Layout();

  QLabel* FImage = nullptr;
  QLabel* FName = nullptr;
  QLabel* FVersionCaption = nullptr;
  QLabel* FVersion = nullptr;
  QLabel* FHome = nullptr;
  QLabel* FSupportCaption = nullptr;
  QLabel* FSupport = nullptr;
  QPushButton* FClose = nullptr;
};

// Shows the about box modally over parent and frees it.
void ShowVorlexAbout(QWidget* parent = nullptr);

} // namespace vx
