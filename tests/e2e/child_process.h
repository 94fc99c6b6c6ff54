#pragma once

// A program started by a test, with its standard input, output and error piped. Output is read
// by a thread per stream into lines, so a chatty child never blocks on a full pipe and the test
// waits for a line with a time-out instead of a fixed sleep. The child is killed with the object.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fb::test {

class ChildProcess {
 public:
  enum class Stream { Out, Err };
  using Millis = std::chrono::milliseconds;

  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    closeInput();
    for (auto& reader : readers_) {
      if (reader.joinable()) {
        reader.join();
      }
    }
  }

  // Runs `argv` (argv[0] a path) with `environment` ("NAME=value", or "NAME=" to remove NAME)
  // applied over this process's own. False when it could not be started.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
      return false;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& a : args) {
      argp.push_back(a.data());
    }
    argp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
        close(fd);
      }
      for (const std::string& setting : environment) {
        const auto equals = setting.find('=');
        if (equals + 1 == setting.size()) {
          unsetenv(setting.substr(0, equals).c_str());
        } else {
          setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
      }
      execv(argp[0], argp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    if (pid_ < 0) {
      close(out[0]);
      close(err[0]);
      return false;
    }
    readers_.emplace_back([this, fd = out[0]] { collect(fd, Stream::Out); });
    readers_.emplace_back([this, fd = err[0]] { collect(fd, Stream::Err); });
    return true;
  }

  bool writeLine(const std::string& line) {
    const std::string text = line + "\n";
    return input_ >= 0 && write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  void closeInput() {
    if (input_ >= 0) {
      close(input_);
      input_ = -1;
    }
  }

  // The next unread line of the stream, or nothing when none came within `timeout`.
  std::optional<std::string> readLine(Stream stream, Millis timeout) {
    std::unique_lock lock(mutex_);
    auto& lines = buffer(stream).lines;
    if (!arrived_.wait_for(lock, timeout, [&] { return !lines.empty() || buffer(stream).closed; }) ||
        lines.empty()) {
      return std::nullopt;
    }
    std::string line = std::move(lines.front());
    lines.pop_front();
    return line;
  }

  // Reads lines of the stream until one contains `text`; false on time-out or end of output.
  bool waitFor(Stream stream, const std::string& text, Millis timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      const auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        return false;
      }
      const auto line = readLine(stream, left);
      if (!line) {
        return false;
      }
      if (line->find(text) != std::string::npos) {
        return true;
      }
    }
  }

  // Everything the stream gave so far, read or not (for failure messages).
  std::string transcript(Stream stream) {
    std::lock_guard lock(mutex_);
    return buffer(stream).all;
  }

  void signal(int number) {
    if (pid_ > 0) {
      kill(pid_, number);
    }
  }

  // The exit code, or nothing when the child did not end within `timeout` (-1: killed by a signal).
  std::optional<int> waitExit(Millis timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        return std::nullopt;
      }
      std::this_thread::sleep_for(Millis(5));
    }
    return std::nullopt;
  }

 private:
  struct Buffer {
    std::deque<std::string> lines;
    std::string partial;
    std::string all;
    bool closed = false;
  };

  Buffer& buffer(Stream stream) { return stream == Stream::Out ? out_ : err_; }

  void collect(int fd, Stream stream) {
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
      std::lock_guard lock(mutex_);
      Buffer& b = buffer(stream);
      b.all.append(chunk, static_cast<std::size_t>(got));
      for (ssize_t i = 0; i < got; ++i) {
        if (chunk[i] == '\n') {
          b.lines.push_back(std::move(b.partial));
          b.partial.clear();
        } else {
          b.partial += chunk[i];
        }
      }
      arrived_.notify_all();
    }
    close(fd);
    std::lock_guard lock(mutex_);
    buffer(stream).closed = true;
    arrived_.notify_all();
  }

  pid_t pid_ = -1;
  int input_ = -1;
  std::vector<std::thread> readers_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  Buffer out_;
  Buffer err_;
};

}  // namespace fb::test
