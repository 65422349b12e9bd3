#pragma once

#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"

#include <QObject>

#include <memory>

namespace vx {

// A data-access library's way to a database. Contexts hold it without owning it
// and follow it through OnDestroying, fired before anything of the provider is
// torn down.
class TvxBaseMetadataProvider : public QObject, public TObject {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxBaseMetadataProvider(QObject* owner = nullptr);
  ~TvxBaseMetadataProvider() override;

  // Multicast; the sender is the provider.
  TvxNotificationEvent& OnDestroying() { return *FOnDestroying; }

  bool IsDestroying() const { return FIsDestroying; }
  // Fires OnDestroying, once. The destructor does it; a subclass whose listeners
  // must still see its own parts whole calls it first in its destructor.
  void BeforeDestruction();

private:
  std::unique_ptr<TvxNotificationEvent> FOnDestroying;
  bool FIsDestroying = false;
};

} // namespace vx
