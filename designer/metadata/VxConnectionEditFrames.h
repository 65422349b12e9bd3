#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vx {

class TvxBaseMetadataProvider;

// The connection edit frames of the data-access libraries. A provider stays free of
// widgets: each library's GUI part registers a frame factory under the provider's
// class name, and the load wizard asks for the frame of the provider it works with.
using TvxConnectionEditFrameFactory =
    std::function<QWidget*(TvxBaseMetadataProvider* provider, QWidget* parent)>;

// A later registration under the same class name replaces the earlier one; an empty
// factory removes it.
void RegisterConnectionEditFrame(const QString& providerClassName, TvxConnectionEditFrameFactory factory);
// The frame of the provider's class, or of the nearest base class that has one; null
// when none is registered.
QWidget* CreateConnectionEditFrame(TvxBaseMetadataProvider* provider, QWidget* parent);

} // namespace vx
