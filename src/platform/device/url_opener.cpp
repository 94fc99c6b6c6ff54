#include "platform/device/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace fb {
namespace {

// The program as a path: as given when it names one, else found on PATH; empty when missing.
// Found here, before the fork, because the child of a process with threads may only make
// async-signal-safe calls, and a PATH search is not one.
std::string locate(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    return access(program.c_str(), X_OK) == 0 ? program : "";
  }
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) {
      return candidate.string();
    }
  }
  return "";
}

}  // namespace

// Fork twice: the middle process exits at once and is reaped here, so the opener is adopted by
// init and never lingers as a zombie of the game, however long the browser runs. Between fork
// and exec only async-signal-safe calls are made (the game has other threads).
std::string UrlOpener::open(const std::string& address) const {
  const std::string path = locate(program_);
  if (path.empty()) {
    return program_ + " is not installed";
  }
  std::vector<char*> argv{const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
  const pid_t middle = fork();
  if (middle < 0) {
    return std::string("cannot start ") + program_ + ": " + std::strerror(errno);
  }
  if (middle == 0) {
    const pid_t opener = fork();
    if (opener == 0) {
      const int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
      }
      execve(path.c_str(), argv.data(), environ);
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "cannot start " + program_;
  }
  return "";
}

}  // namespace fb
