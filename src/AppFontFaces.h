#pragma once
// The faces behind the seven registered font names, and their registration at start-up.
#include <string>
#include <vector>

class AppFontFaces {
 public:
  struct Face {
    std::string name;      // the registered name
    std::string file;      // main face, a file name looked up in the font folders
    std::string fallback;  // face for the glyphs the main one lacks (Cyrillic, accents)
    bool trilinear;        // drawn with trilinear smoothing
  };
  static const std::vector<Face>& faces();
  // Registers every face with the framework; throws when a face file is missing.
  static void registerAll();
};
