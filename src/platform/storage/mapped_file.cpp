/*
 * Maps a whole file for reading when constructed and unmaps it when destroyed, so a view from
 * Bytes must not outlive the object.
 */
#include "platform/storage/mapped_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fatal_error.h"

namespace tessory::platform {

MappedFile::MappedFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  bool mapped = file >= 0 && fstat(file, &status) == 0;
  // mmap refuses a length of zero, so an empty file stays unmapped and gives an empty view.
  if (mapped && status.st_size > 0) {
    size_ = static_cast<size_t>(status.st_size);
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    mapped = data_ != MAP_FAILED;
  }
  // Kept first, because close may overwrite errno.
  const int error = errno;
  if (file >= 0) close(file);
  if (!mapped) throw FatalError("Cannot read " + path + ": " + std::strerror(error));
}

MappedFile::~MappedFile() {
  if (size_ > 0) munmap(data_, size_);
}

}  // namespace tessory::platform
