#pragma once

#include <string>
#include <string_view>

namespace tessory::platform {

// A file's bytes, read-only and shared with the system's cache: only the pages that are read are
// ever loaded, and nothing is copied.
class MappedFile {
 public:
  // A FatalError when it cannot be read.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace tessory::platform
