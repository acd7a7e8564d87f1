/*
 * Opens a shared module found relative to the running executable and hands out its symbol
 * addresses until destruction; a failed load leaves the handle null and a reason in the error
 * text.
 */
#include "system/program_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace tornal {
namespace {

// The folder of the running executable, from the kernel rather than argv[0] or PATH.
std::string ExecutableFolder() {
  char path[PATH_MAX];
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  if (size <= 0) return {};
  // readlink adds no terminating null, so the returned length bounds the string.
  const std::string executable(path, static_cast<std::size_t>(size));
  const std::size_t slash = executable.rfind('/');
  return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

}  // namespace

ProgramModule::ProgramModule(const std::string& room, const std::string& name) {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) {
    error_ = "the program's own folder is unknown";
    return;
  }
  // Installed: <prefix>/bin/tornal beside <prefix>/TORNAL_MODULE_DIR; built: build/<room>/.
  for (const std::string& candidate :
       {folder + "/../" TORNAL_MODULE_DIR "/" + name, folder + "/../" + room + "/" + name}) {
    handle_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return;
    // A file that exists but will not load ends the search, so the loader's own reason is
    // reported.
    if (access(candidate.c_str(), F_OK) == 0) {
      error_ = dlerror();
      return;
    }
  }
  error_ = "no " + name + " beside the program";
}

ProgramModule::~ProgramModule() {
  // Addresses obtained from Find must not be used past this point, as closing may unmap the
  // module.
  if (handle_ != nullptr) dlclose(handle_);
}

void* ProgramModule::Find(const char* symbol) const {
  return handle_ == nullptr ? nullptr : dlsym(handle_, symbol);
}

}  // namespace tornal
