#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vx {

// Root of every error the libraries raise: the "general exception" of the system.
class Exception : public std::exception {
public:
  explicit Exception(QString message);

  const QString& Message() const { return FMessage; }
  void SetMessage(const QString& message);
  const char* what() const noexcept override { return FWhat.c_str(); }

private:
  QString FMessage;
  std::string FWhat;
};

// The general error of the core; may carry details beside the message.
class EVorlexError : public Exception {
public:
  explicit EVorlexError(const QString& message) : Exception(message) {}
  EVorlexError(const QString& details, const QString& message) : Exception(message), FDetails(details) {}

  const QString& Details() const { return FDetails; }

private:
  QString FDetails;
};

// A malformed Format pattern, or arguments that do not match it.
class EFormatError : public Exception {
public:
  using Exception::Exception;
};

// Copying between persistent objects of unrelated classes.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
public:
  using Exception::Exception;
  static EListError IndexError(qsizetype index);
};

// A call that is not allowed in the object's current state.
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

} // namespace vx
