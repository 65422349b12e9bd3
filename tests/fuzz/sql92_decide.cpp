// The decision phase of the SQL-92 parser against the literal scheme (DecideAgreement.h).

#include "DecideAgreement.h"
#include "dialects/sql92/SQL92Grammar.h"
#include "dialects/sql92/SQL92Scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using namespace vx;
  return fuzz::DecideAgreement<SQL92Scanner, SQL92Parser>(data, size, sql92::Sym("("), sql92::Sym(")"));
}
