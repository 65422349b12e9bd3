#pragma once

#include <QUiLoader>

#include <memory>

namespace vx {

class TvxRDLocalizerForm;

// Builds forms from .ui files with the library's widgets: TVorlex and the sites of the
// components without a window, besides Qt's own widgets. No plugin is needed.
class TvxFormLoader : public QUiLoader {
  Q_OBJECT
public:
  explicit TvxFormLoader(QObject* parent = nullptr);

  QWidget* createWidget(const QString& className, QWidget* parent = nullptr,
                        const QString& name = QString()) override;

  // Loads a form file; raises EStreamError when it cannot be read or built.
  QWidget* LoadForm(const QString& fileName, QWidget* parent = nullptr);
};

// The form's localizer: the one of its localizer site, or a new one owned by the form.
TvxRDLocalizerForm* FormLocalizer(QWidget* form);

} // namespace vx
