#pragma once

#include "design/widgets/TvxComponentSite.h"

namespace vx {

// The sites of the connectivity providers. They exist in the plugin only: an application
// creates its provider in code, next to the connection the provider reads through.
class TvxRDdbExMetadataProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxRDdbExMetadataProviderSite(QWidget* parent = nullptr);
};

} // namespace vx
