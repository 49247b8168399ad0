#pragma once

#include <string>

// A shared library opened by path, whose functions are found by name.
// The library stays loaded as long as this object lives.
class DynamicLibrary {
 public:
  explicit DynamicLibrary(const std::string& path);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  // Why the last open or look-up failed.
  const std::string& error() const { return error_; }

  // The address of an exported symbol, or nullptr when the library has none by that name.
  void* symbol(const char* name);

  template <class Fn>
  Fn* function(const char* name) {
    return reinterpret_cast<Fn*>(symbol(name));
  }

 private:
  void* handle_ = nullptr;
  std::string error_;
};
