#include "answer/answer.h"

namespace tornal {

const char* MethodTag(RootMethod method) {
  if (method == RootMethod::kSimultaneous) return "Simul";
  return MethodTag(static_cast<Method>(method));
}

}  // namespace tornal
