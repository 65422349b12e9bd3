#pragma once

#include <QString>

#include <typeinfo>

namespace vx {

// Common root of the library's polymorphic objects: senders of notifications,
// entries of update lists and log prefixes all need a class name and identity.
class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  // The class name without the namespace, as used in messages and logs.
  virtual QString ClassName() const;
  // True when the object's class or one of its bases has this name (without namespace).
  bool InheritsFrom(const QString& className) const;
};

// Objects whose state can be copied from another object with Assign.
class TPersistent : public TObject {
public:
  // Copies the state of source; unrelated classes raise EConvertError.
  virtual void Assign(const TPersistent* source);

protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

// The source of an Assign seen as T, where self is a T: null when source is not one.
// Clones assign from an object of their own exact class, and there a type-info
// comparison proves the cast; a dynamic_cast (whose type-info names are compared as
// strings across the libraries) is left for the other cases.
template <class T> const T* AssignSourceAs(const T* self, const TPersistent* source)
{
  if (!source)
    return nullptr;
  if (typeid(*source) == typeid(*self))
    return static_cast<const T*>(source);
  return dynamic_cast<const T*>(source);
}

} // namespace vx
