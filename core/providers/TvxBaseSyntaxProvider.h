#pragma once

#include "core/ast/TvxExtenderRegistry.h"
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

  // Which extender classes adapt node classes to this dialect; dialect constructors
  // register theirs. A duplicate registration raises.
  void RegisterExtender(const TastNodeClass* nodeClass, const TastNodeClass* extenderClass)
  {
    FExtenders.RegisterExtender(nodeClass, extenderClass);
  }
  void RegisterExtender(std::initializer_list<const TastNodeClass*> nodeClasses, const TastNodeClass* extenderClass)
  {
    FExtenders.RegisterExtender(nodeClasses, extenderClass);
  }
  void UnregisterExtender(const TastNodeClass* nodeClass) { FExtenders.UnregisterExtender(nodeClass); }
  // The extender of the class itself, else (when allowed) of its nearest registered ancestor.
  const TastNodeClass* FindExtenderClass(const TastNodeClass* nodeClass, bool allowAncestors) const
  {
    return FExtenders.FindExtenderClass(nodeClass, allowAncestors);
  }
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
  TvxExtenderRegistry FExtenders;
};

} // namespace vx
