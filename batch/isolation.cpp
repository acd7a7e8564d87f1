#include "batch/isolation.h"

#include <cmath>
#include <cstdint>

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
  std::call_once(loaded_, [this] { Load(); });
  if (entry_ == nullptr) return std::nullopt;
  IsolatedRoots answer{false, {}};
  entry_(&request, &answer);
  return answer;
}

// frexp and ldexp are exact: m is the whole 64-bit significand.
IsolationRequest RequestFor(const Polynomial& equation, int digits, RootSet which) {
  return RequestFor(equation.coef, equation.degree, digits, which);
}

IsolationRequest RequestFor(const long double* coef, int degree, int digits, RootSet which) {
  IsolationRequest request{{}, digits, which};
  for (int k = 0; k <= degree; ++k) {
    int exponent = 0;
    const long double fraction = std::frexp(coef[k], &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
    request.coefficients.push_back((std::signbit(fraction) && significand != 0 ? "-" : "") +
                                   std::to_string(significand) + "*2^" +
                                   std::to_string(exponent - 64));
  }
  return request;
}

}  // namespace tornal
