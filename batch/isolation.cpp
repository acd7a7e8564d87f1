/*
 * Passes isolation requests to an entry point looked up in a separately loaded module, and builds
 * those requests from long double coefficients.
 */
#include "batch/isolation.h"

#include "exact/exact_text.h"

namespace tornal {

void Isolation::Load() {
  module_ = std::make_unique<ProgramModule>(kIsolateModuleRoom, kIsolateModuleFile);
  if (!module_->loaded()) {
    error_ = module_->error();
    return;
  }
  entry_ = reinterpret_cast<IsolateEntry>(module_->Find(kIsolateEntry));
  if (entry_ == nullptr) error_ = std::string(kIsolateModuleFile) + " has no " + kIsolateEntry;
}

std::optional<IsolatedRoots> Isolation::Isolate(const IsolationRequest& request) {
  // Load returns normally on failure too, so it is not tried again: later calls find entry_ still
  // null.
  std::call_once(loaded_, [this] { Load(); });
  if (entry_ == nullptr) return std::nullopt;
  IsolatedRoots answer{false, {}};
  entry_(&request, &answer);
  return answer;
}

IsolationRequest RequestFor(const long double* coef, int degree, int digits, RootSet which) {
  IsolationRequest request{{}, digits, which};
  for (int k = 0; k <= degree; ++k) {
    // 0.1L goes over as its binary value, not as 1/10.
    request.coefficients.push_back(RationalText(ExactNumberOf(coef[k])));
  }
  return request;
}

}  // namespace tornal
