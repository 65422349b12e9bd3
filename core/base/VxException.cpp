/*
 * Stores an exception's text also as UTF-8, because what() returns a pointer into a string that
 * must outlive the call.
 */
#include "core/base/VxException.h"

namespace vx {

Exception::Exception(QString message) : FMessage(std::move(message)), FWhat(FMessage.toStdString())
{
}

void Exception::SetMessage(const QString& message)
{
  FMessage = message;
  FWhat = message.toStdString();
}

EListError EListError::IndexError(qsizetype index)
{
  return EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace vx
