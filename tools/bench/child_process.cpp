/*
 * Spawns a program with its standard output on a pipe, and reads that pipe until the program ends.
 * The process id doubles as state: 0 means that there is nothing left to kill or wait for. Memory
 * must therefore be asked for before readToEnd, which clears the id.
 */
#include "bench/child_process.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvo::bench {

ChildProcess::ChildProcess(std::vector<std::string> command) : program_(command.front()) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child, except for the copy made as its standard
  // output. This process closes its own write end too, or reading would never come to an end.
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("can't make a pipe");
  output_.reset(::fdopen(ends[0], "r"));
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = ::posix_spawn(&id_, program_.c_str(), &actions, nullptr, arguments.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) throw std::runtime_error("can't start " + program_);
}

ChildProcess::~ChildProcess() {
  // Killing process 0 would signal this whole process group.
  if (id_ == 0) return;
  ::kill(id_, SIGKILL);
  ::waitpid(id_, nullptr, 0);
}

std::string ChildProcess::readLine() {
  char line[256];
  if (!std::fgets(line, sizeof line, output_.get())) throw std::runtime_error(program_ + " ended early");
  return line;
}

std::string ChildProcess::readToEnd() {
  std::string output;
  char block[4096];
  for (std::size_t read; (read = std::fread(block, 1, sizeof block, output_.get())) > 0;)
    output.append(block, read);
  // Waits only once the output is drained, as a child facing a full pipe would never exit.
  int status = 0;
  ::waitpid(std::exchange(id_, 0), &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program_ + " failed");
  return output;
}

double ChildProcess::peakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", id_));
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("can't read the memory of " + program_);
}

}  // namespace zelvo::bench
