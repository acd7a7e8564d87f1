/*
 * Names the three non-engine methods itself and leaves the rest to the engine.
 */
#include "answer/answer.h"

namespace tornal {

const char* MethodTag(RootMethod method) {
  if (method == RootMethod::kSimultaneous) return "Simul";
  if (method == RootMethod::kPolished) return "Polsh";
  if (method == RootMethod::kIsolation) return "Isoln";
  // The remaining enumerators carry Method's own values, so the cast selects the overload without
  // recursing.
  return MethodTag(static_cast<Method>(method));
}

}  // namespace tornal
