#pragma once

#include <QObject>

namespace vx {

// A new instance of the component's exact class (its Q_INVOKABLE constructor taking
// the owner), with every stored, writable property copied. References to other
// objects are copied as references. The owner owns the copy; without one the caller
// does. Raises EConvertError when the class cannot be created from the owner alone.
QObject* CloneComponent(const QObject* source, QObject* owner = nullptr);

// As CloneComponent, but the copy is closed and never asks for a login: the
// properties Connected, IsConnected and LoginPrompt (any letter case) come out false.
QObject* CloneConnection(const QObject* source, QObject* owner = nullptr);

} // namespace vx
