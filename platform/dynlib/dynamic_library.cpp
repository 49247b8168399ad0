#include "dynamic_library.h"

#include <dlfcn.h>

DynamicLibrary::DynamicLibrary(const std::string& path) {
  // RTLD_LOCAL keeps the library's symbols out of the global namespace;
  // RTLD_NOW reports an unresolved dependency here rather than at some later call.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* message = dlerror();
    error_ = message != nullptr ? message : "cannot open " + path;
  }
}

DynamicLibrary::~DynamicLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* DynamicLibrary::symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    const char* message = dlerror();
    error_ = message != nullptr ? message : std::string("no symbol ") + name;
  }
  return address;
}
