#include "platform/device/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fb {

// Fork twice: the middle process exits at once and is reaped here, so the opener is adopted by
// init and never lingers as a zombie of the game, however long the browser runs. Between fork
// and exec only async-signal-safe calls are made (the game has other threads).
std::string UrlOpener::open(const std::string& address) const {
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
      execvp(argv[0], argv.data());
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
