// The exact isolation, from the program's module, loaded at the first call whatever the
// thread: what the batch answers with where the 64-bit answer falls short.
#ifndef TORNAL_BATCH_ISOLATION_H_
#define TORNAL_BATCH_ISOLATION_H_

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "isolate/isolated_roots.h"
#include "system/program_module.h"

namespace tornal {

class Isolation {
 public:
  // nullopt where the module cannot be loaded: error() says why.
  std::optional<IsolatedRoots> Isolate(const IsolationRequest& request);
  const std::string& error() const { return error_; }

 private:
  void Load();

  std::once_flag loaded_;
  std::unique_ptr<ProgramModule> module_;
  IsolateEntry entry_ = nullptr;
  std::string error_;
};

// The equation coef[0..degree], lowest power first, as the module takes it: every long double
// is a rational exactly, written as one.
IsolationRequest RequestFor(const long double* coef, int degree, int digits, RootSet which);

}  // namespace tornal

#endif  // TORNAL_BATCH_ISOLATION_H_
