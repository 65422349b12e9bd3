#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

TvxBaseSyntaxProvider::TvxBaseSyntaxProvider(QObject* owner)
    : QObject(owner), FOnChanged(std::make_unique<TvxNotificationEvent>()),
      FOnDestroying(std::make_unique<TvxNotificationEvent>())
{
}

TvxBaseSyntaxProvider::~TvxBaseSyntaxProvider()
{
  // Listeners only drop their references; none of their failures may stop the provider going.
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

void TvxBaseSyntaxProvider::BeforeDestruction()
{
  if (FIsDestroying)
    return;
  FIsDestroying = true;
  FOnDestroying->Fire(this);
}

void TvxBaseSyntaxProvider::SendNotifications()
{
  FOnChanged->Fire(this);
}

} // namespace vx
