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

// Declared whether or not their libraries are built, so that moc sees them; defined and
// offered only where they are.
class TvxADOMetadataProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxADOMetadataProviderSite(QWidget* parent = nullptr);
};

class TvxRDIBExMetadataProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxRDIBExMetadataProviderSite(QWidget* parent = nullptr);
};

} // namespace vx
