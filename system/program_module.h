// A shared module of the program's own, loaded at its first use: the parts that need large
// libraries are kept out of the start of every run. Modules are looked for only beside the
// program itself (never through the environment): in the installed layout, and in the build
// tree.
#ifndef TORNAL_SYSTEM_PROGRAM_MODULE_H_
#define TORNAL_SYSTEM_PROGRAM_MODULE_H_

#include <string>

namespace tornal {

class ProgramModule {
 public:
  // Loads the module file `name`, built in the folder of `room`, from the first of the
  // program's module folders that has it. loaded() says whether it did, error() why not.
  ProgramModule(const std::string& room, const std::string& name);
  ~ProgramModule();
  ProgramModule(const ProgramModule&) = delete;
  ProgramModule& operator=(const ProgramModule&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  // The address of the symbol, or null.
  void* Find(const char* symbol) const;

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace tornal

#endif  // TORNAL_SYSTEM_PROGRAM_MODULE_H_
