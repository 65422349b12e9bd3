#pragma once

struct QMetaObject;

namespace vx {

// What a built-in dialect says about itself beyond its provider class: the names and the
// picture it goes by. Each dialect defines its own beside its provider; BuiltinDialects()
// (dialects/VxDialects.h) lists them in registration order.
struct TvxDialectDescriptor {
  const QMetaObject* Provider;
  // The name on the command line and in tests/corpus/ ("postgresql").
  const char* ShortName;
  // The letters of its palette picture.
  const char* PaletteLetters;
  // False for the auto-detecting provider, which stands for the registered ones.
  bool Registered = true;
};

} // namespace vx
