#pragma once

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fb::test {

// Makes a folder refuse changes for the code under test until makeWritable(). Root ignores
// permission bits, so when running as root the calling thread also takes the file-system identity
// of "nobody"; threads it starts meanwhile (the store's writer) inherit that identity and keep it.
// restoreIdentity() gives the calling thread its own back.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    chmod(folder_.c_str(), 0555);
    if (geteuid() == 0) {
      setfsuid(kNobody);
      identityChanged_ = true;
    }
  }

  ~UnwritableFolder() {
    restoreIdentity();
    makeWritable();
  }

  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  // False when this system lets the test write anyway; the test cannot show anything then.
  bool refusesNewFiles() const {
    const std::filesystem::path probe = folder_ / "probe";
    const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) {
      return true;
    }
    close(fd);
    unlink(probe.c_str());
    return false;
  }

  void restoreIdentity() {
    if (identityChanged_) {
      setfsuid(0);
      identityChanged_ = false;
    }
  }

  // Open to everyone: the writer thread may still run as "nobody".
  void makeWritable() {
    chmod(folder_.c_str(), 0777);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
      chmod(entry.path().c_str(), 0666);
    }
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::filesystem::path folder_;
  bool identityChanged_ = false;
};

}  // namespace fb::test
