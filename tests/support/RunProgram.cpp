#include "support/RunProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace hh::test {

namespace {

// A run that draws (a window, a screenshot, a drawing benchmark) loads the software GL driver,
// which keeps its allocations for the life of the process; the sanitizer build's leak checker
// would read them as ours, so such a child runs without it (as the render tests do).
bool Draws(const std::vector<std::string>& args) {
  auto has = [&](const char* flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
  };
  return !has("--headless") || has("--screenshot") || has("--screenshot-at") ||
         has("--bench-frames");
}

// The child's environment: ours, with leak checking off for a run that draws.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& args) {
  std::vector<std::string> env;
  std::string asan;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0)
      asan = *e + 13;
    else
      env.emplace_back(*e);
  }
  if (Draws(args)) asan += (asan.empty() ? "" : ":") + std::string("detect_leaks=0");
  if (!asan.empty()) env.push_back("ASAN_OPTIONS=" + asan);
  return env;
}

}  // namespace

Vec3 ProgramResult::SummaryPlayer() const {
  Vec3 p{NAN};
  const auto at = output.find("player: (");
  if (at != std::string::npos)
    std::sscanf(output.c_str() + at, "player: (%f, %f, %f)", &p.x, &p.y, &p.z);
  return p;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDir) {
  ProgramResult r;
  std::vector<std::string> env = ChildEnvironment(args);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) r.output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace hh::test
