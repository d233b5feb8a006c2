/*
 * Runs a program in a throwaway home folder and reads its output through a pipe. spawn hands back
 * a Child that holds the read end, readValue consumes its lines, and finish closes it and collects
 * the process, so a Child that skips finish leaves a zombie and an open stream. The Home has to
 * outlive the child, because its destructor deletes the folder HOME points to.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char** environ;

namespace benchsupport {

namespace fs = std::filesystem;

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Home::Home() {
  // mkdtemp replaces the X's in place, so this must be a writable array.
  char pattern[] = "/tmp/tycoon-bench-XXXXXX";
  dir = mkdtemp(pattern) ? fs::path(pattern) : fs::temp_directory_path();
}

Home::~Home() {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void Home::clear() {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
}

std::vector<std::string> headless() {
  return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
}

Child spawn(const std::vector<std::string>& args, const Home& home,
            const std::vector<std::string>& env) {
  std::vector<std::string> set = env;
  set.push_back("HOME=" + home.dir.string());
  set.push_back("XDG_DATA_HOME=" + home.data().string());
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    bool replaced = false;
    for (const std::string& s : set) {
      // For a bare "NAME" find gives npos and substr keeps the whole string: the inherited
      // variable is dropped here and, lacking '=', isn't added back below.
      std::string name = s.substr(0, s.find('='));
      if (kv.rfind(name + "=", 0) == 0) replaced = true;
    }
    if (!replaced) all.push_back(kv);
  }
  for (const std::string& s : set)
    if (s.find('=') != std::string::npos) all.push_back(s);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : all) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Child c;
  if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While this copy of the write end is open, fgets can't see the end of the output after the
  // child exits.
  close(fds[1]);
  if (c.pid < 0) {
    close(fds[0]);
    return {};
  }
  c.out = fdopen(fds[0], "r");
  return c;
}

long long readValue(Child& c, const char* key) {
  char line[256];
  std::size_t n = std::strlen(key);
  // Skipped lines are gone, so keys must be asked for in printed order. The space check lets "fps"
  // match "fps 60" and give 60, but not "fps_low 30".
  while (c.out && std::fgets(line, sizeof line, c.out))
    if (std::strncmp(line, key, n) == 0 && line[n] == ' ') return std::atoll(line + n + 1);
  return -1;
}

long finish(Child& c, bool kill) {
  if (kill && c.pid > 0) ::kill(c.pid, SIGKILL);
  // Closing before the wait keeps a child that is still writing from blocking on a full pipe while
  // wait4 waits for it.
  if (c.out) std::fclose(c.out);
  long peakKb = -1;
  struct rusage usage {};
  if (c.pid > 0 && wait4(c.pid, nullptr, 0, &usage) == c.pid) peakKb = usage.ru_maxrss;
  c = {};
  return peakKb;
}

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace benchsupport
