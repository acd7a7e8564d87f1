// The tags the report prints for the methods, in the order of the enumeration.
#include "engine/engine.h"

namespace tornal {

const char* MethodTag(Method method) {
  static constexpr const char* kTags[] = {"Integ", "Ratnl", "Gauss", "Subst",
                                          "Brstw", "SecDg", "FstDg"};
  return kTags[static_cast<int>(method)];
}

}  // namespace tornal
