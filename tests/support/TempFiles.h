#pragma once
#include <string>

// A fresh folder for this test binary's fixture files, made on first use.
std::string tempFolder();
// tempFolder() joined with `name`.
std::string tempPath(const std::string& name);
bool writeTextFile(const std::string& path, const std::string& text);
