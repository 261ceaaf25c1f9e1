#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessory::platform {

// The outcome of changing a file: true on success, else `error` names the file and the reason.
struct FileResult {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// A file that the program cannot do without: a FatalError when it cannot be read.
std::string ReadRequiredFile(const std::string& path);
// The same for a file that is read later, so that its absence shows at launch.
void RequireFile(const std::string& path);
bool FileExists(const std::string& path);
// Creates missing folders. A crash leaves the old file or the new one, never a torn one.
FileResult WriteFile(const std::string& path, std::string_view bytes);
// Adds all of the bytes or none.
FileResult AppendFile(const std::string& path, std::string_view bytes);
FileResult RenameFile(const std::string& from, const std::string& to);
// Removing a missing file succeeds.
FileResult RemoveFile(const std::string& path);
// In bytes; 0 for a missing file.
size_t FileSize(const std::string& path);

// What ships with the program: beside the executable or, once installed, in share/tessory.
std::string AssetPath(std::string_view name);  // "art/manifest.json"
std::string TablePath(std::string_view name);  // "goals.json"
std::string ModulePath(std::string_view name);

// The player's data folder, held by one running copy at a time.
class Files {
 public:
  // Creates and locks `folder`, or the XDG data folder when that is empty. A FatalError when it
  // cannot be a folder or another copy holds it. One that cannot be written is only reported.
  explicit Files(std::string folder = {});
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // Absolute, without a final slash.
  const std::string& DataFolder() const { return folder_; }
  std::string DataPath(std::string_view name) const;
  // 32 hex digits that stay the same on this device.
  const std::string& DeviceId() const { return deviceId_; }
  void SetDeviceId(std::string id) { deviceId_ = std::move(id); }

  // Whether a write succeeded. The user hears of a failure once, however often it recurs.
  bool ReportOnce(const FileResult& result);

 private:
  std::vector<std::string> reported_;
  std::string folder_;
  std::string deviceId_;
  int lock_ = -1;
};

// A new empty folder, removed with all it holds when this object ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
};

}  // namespace tessory::platform
