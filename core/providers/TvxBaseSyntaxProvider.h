#pragma once

#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"

#include <QObject>

#include <memory>

namespace vx {

// An SQL dialect. Contexts hold it without owning it and follow it through two
// events: OnChanged when a setting that changes the dialect's behaviour changes,
// and OnDestroying, fired before anything of the provider is torn down.
class TvxBaseSyntaxProvider : public QObject, public TObject {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxBaseSyntaxProvider(QObject* owner = nullptr);
  ~TvxBaseSyntaxProvider() override;

  // Multicast; the sender is the provider.
  TvxNotificationEvent& OnChanged() { return *FOnChanged; }
  TvxNotificationEvent& OnDestroying() { return *FOnDestroying; }

  bool IsDestroying() const { return FIsDestroying; }
  // Fires OnDestroying, once. The destructor does it; a subclass whose listeners
  // must still see its own parts whole calls it first in its destructor.
  void BeforeDestruction();

protected:
  // Fires OnChanged; every setting that changes the dialect's behaviour calls it.
  void SendNotifications();

private:
  std::unique_ptr<TvxNotificationEvent> FOnChanged;
  std::unique_ptr<TvxNotificationEvent> FOnDestroying;
  bool FIsDestroying = false;
};

} // namespace vx
