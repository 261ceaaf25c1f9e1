#include "platform/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/detail/owned.h"
#include "platform/log.h"

namespace tessory::platform {
namespace {

namespace fs = std::filesystem;

void Close(std::FILE* file) { std::fclose(file); }
using File = Owned<std::FILE, Close>;

FileResult Failure(std::string_view action, const std::string& path) {
  return {fmt::format("Cannot {} {}: {}", action, path, std::strerror(errno))};
}

File OpenForWriting(const std::string& path, const char* mode) {
  std::error_code ignored;  // Opening reports it.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  return File(std::fopen(path.c_str(), mode));
}

bool Put(std::FILE* file, std::string_view bytes) {
  return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
         std::fflush(file) == 0;
}

// `name` beside the executable or, when it is not there, below `installed` of its prefix.
std::string ShippedPath(const fs::path& name, const char* installed) {
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path shared = folder.parent_path() / installed;
  const bool isInstalled = !fs::exists(folder / *name.begin(), ignored) &&  //
                           fs::exists(shared, ignored);
  return (isInstalled ? shared : folder) / name;
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "tessory";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return fs::path(home) / ".local/share/tessory";
  throw FatalError("There is no home folder to keep progress in; give one with --data-dir");
}

// As opposed to a path that can never be a folder.
bool IsRefusalToWrite(std::error_code error) {
  const int code = error.value();
  return code == EACCES || code == EPERM || code == EROFS || code == ENOSPC || code == EDQUOT;
}

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// Derived from the machine's id, which is not ours to pass on.
std::string FindDeviceId() {
  std::string source = ReadFile("/etc/machine-id").value_or("");
  if (source.empty()) source = ReadFile("/proc/sys/kernel/hostname").value_or("");
  const uint64_t hash = Fnv1a("tessory" + source);
  return fmt::format("{:016x}{:016x}", hash, Fnv1a(std::to_string(hash)));
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  if (fs::is_character_file(path, ignored)) return std::nullopt;  // It may never end.
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string bytes;
  bytes.reserve(FileSize(path));
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, count);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

std::string ReadRequiredFile(const std::string& path) {
  errno = EINVAL;
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw FatalError(Failure("read", path).error);
  return std::move(*bytes);
}

void RequireFile(const std::string& path) {
  if (access(path.c_str(), R_OK) != 0) throw FatalError(Failure("read", path).error);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

FileResult WriteFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".tmp";
  const File file = OpenForWriting(draft, "wbe");
  if (!file) return Failure("write", path);
  if (Put(file.get(), bytes) && fdatasync(fileno(file.get())) == 0 &&
      std::rename(draft.c_str(), path.c_str()) == 0) {
    return {};
  }
  FileResult failure = Failure("write", path);
  RemoveFile(draft);
  return failure;
}

FileResult AppendFile(const std::string& path, std::string_view bytes) {
  const size_t sizeBefore = FileSize(path);
  File file = OpenForWriting(path, "abe");
  if (!file) return Failure("write", path);
  if (Put(file.get(), bytes)) return {};
  FileResult failure = Failure("write", path);
  file.reset();
  std::error_code ignored;
  fs::resize_file(path, sizeBefore, ignored);
  return failure;
}

FileResult RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? FileResult{} : Failure("rename", from);
}

FileResult RemoveFile(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT ? FileResult{} : Failure("remove", path);
}

size_t FileSize(const std::string& path) {
  std::error_code error;
  const size_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

std::string AssetPath(std::string_view name) {
  return ShippedPath(fs::path("assets") / name, "share/tessory");
}

std::string TablePath(std::string_view name) {
  return ShippedPath(fs::path("data") / name, "share/tessory");
}

std::string ModulePath(std::string_view name) { return ShippedPath(name, "lib/tessory"); }

Files::Files(std::string folder) : deviceId_(FindDeviceId()) {
  if (folder.empty()) folder = DefaultDataFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    const std::string complaint =
        fmt::format("Cannot write to the data folder {}: {}", folder, error.message());
    if (!IsRefusalToWrite(error)) throw FatalError(complaint);
    ReportOnce({complaint + ". Progress will not be saved"});
  }
  folder_ = fs::weakly_canonical(fs::absolute(folder, error), error);
  if (error) folder_ = folder;

  // Locking the folder itself writes nothing, and the system lets go however the process ends.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw FatalError(fmt::format("Another copy is already running on the data folder {}", folder_));
  }
}

Files::~Files() { close(lock_); }

std::string Files::DataPath(std::string_view name) const {
  return fmt::format("{}/{}", folder_, name);
}

bool Files::ReportOnce(const FileResult& result) {
  if (result) return true;
  if (std::ranges::find(reported_, result.error) == reported_.end()) {
    Log::Report("{}", reported_.emplace_back(result.error));
  }
  return false;
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tessory-XXXXXX") {
  if (!mkdtemp(path_.data())) throw FatalError(Failure("create", path_).error);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace tessory::platform
