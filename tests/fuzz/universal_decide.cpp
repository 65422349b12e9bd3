// The decision phase of the universal parser against the literal scheme (DecideAgreement.h).

#include "DecideAgreement.h"
#include "dialects/universal/UNIVERSALGrammar.h"
#include "dialects/universal/UNIVERSALScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using namespace vx;
  return fuzz::DecideAgreement<UNIVERSALScanner, UNIVERSALParser>(data, size, universal::Sym("("),
                                                                  universal::Sym(")"));
}
