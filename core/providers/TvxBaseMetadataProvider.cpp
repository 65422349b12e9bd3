#include "core/providers/TvxBaseMetadataProvider.h"

namespace vx {

TvxBaseMetadataProvider::TvxBaseMetadataProvider(QObject* owner)
    : QObject(owner), FOnDestroying(std::make_unique<TvxNotificationEvent>())
{
}

TvxBaseMetadataProvider::~TvxBaseMetadataProvider()
{
  // Listeners only drop their references; none of their failures may stop the provider going.
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

void TvxBaseMetadataProvider::BeforeDestruction()
{
  if (FIsDestroying)
    return;
  FIsDestroying = true;
  FOnDestroying->Fire(this);
}

} // namespace vx
