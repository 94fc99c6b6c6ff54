#pragma once

// An X display for the tests that need a window: a private Xvfb server that picks its own free
// display number (so parallel test processes never collide), stopped with the object. Tests that
// cannot get one skip with the reason.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fb::test {

// The full path of `program` on PATH, or empty.
inline std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
      return candidate.string();
    }
  }
  return "";
}

class Xvfb {
 public:
  Xvfb() = default;
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  ~Xvfb() { stop(); }

  // Starts the server and waits (up to `timeoutMs`) until it accepts clients. False, with
  // `error`, when Xvfb is not installed or does not come up.
  bool start(std::string& error, const std::string& screen = "1280x1024x24", int timeoutMs = 15000) {
    const std::string program = findOnPath("Xvfb");
    if (program.empty()) {
      error = "Xvfb is not installed (scripts/setup installs it)";
      return false;
    }
    int ready[2];
    if (pipe(ready) != 0) {
      error = "no pipe for Xvfb";
      return false;
    }
    // Xvfb writes the display number it chose to this descriptor once it accepts clients.
    const std::string fd = std::to_string(ready[1]);
    // Without -noreset the server resets when its last client leaves, and a window opened during
    // the reset finds no display: a test that opens one window after another would fail by chance.
    std::vector<std::string> args{program, "-displayfd", fd,          "-noreset", "-screen",
                                  "0",     screen,       "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) {
      argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      // The server goes with the test process, even one that crashes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(ready[1]);
    if (pid_ < 0) {
      close(ready[0]);
      error = "Xvfb could not be started";
      return false;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, timeoutMs) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(ready[0]);
    if (number.empty() || c != '\n') {
      error = "Xvfb did not come up within " + std::to_string(timeoutMs) + " ms";
      stop();
      return false;
    }
    display_ = ":" + number;
    return true;
  }

  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
  }

  // ":N"
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Makes DISPLAY name a usable X display for this process: the one it already names, else a
// private Xvfb kept for the life of the process. Empty on success, else why there is none.
inline std::string ensureDisplay() {
  static Xvfb server;
  static std::string problem = [] {
    const char* current = std::getenv("DISPLAY");
    if (current != nullptr && *current != '\0') {
      return std::string();
    }
    std::string error;
    if (!server.start(error)) {
      return error;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    return std::string();
  }();
  return problem;
}

}  // namespace fb::test
