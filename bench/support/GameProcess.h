#pragma once
// The game's own binaries run as child processes, each with a home and data folder of its
// own, their output read here line by line.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace benchsupport {

// The folder of this program, where the build puts the game's binaries too.
std::filesystem::path binDir();

// A fresh temporary folder, removed with everything in it at the end.
struct Home {
  std::filesystem::path dir;
  Home();
  ~Home();
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  // The user's data folder of a program started in this home.
  std::filesystem::path data() const { return dir / "data"; }
  // Forgets what the last start left, the saves with it.
  void clear();
};

struct Child {
  pid_t pid = -1;
  std::FILE* out = nullptr;
};

// What a headless start sets: no display, no sound, SDL's software renderer.
std::vector<std::string> headless();

// Starts a program with its output piped here and its errors dropped, HOME and XDG_DATA_HOME in
// home, and each of env ("NAME=value") over this process's environment; a bare "NAME" removes
// that variable. A pid of -1 when it can't start.
Child spawn(const std::vector<std::string>& args, const Home& home,
            const std::vector<std::string>& env);

// The value of the next output line that starts with key; -1 when the program ends first.
long long readValue(Child& c, const char* key);

// Waits for the program's end, killing it first when asked; its peak resident memory in kB as
// the kernel counted it, -1 when unknown.
long finish(Child& c, bool kill);

long long nowNs();

}  // namespace benchsupport
