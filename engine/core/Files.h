#pragma once
#include <SDL.h>
#include <string>
#include <tinyxml2.h>

// Every data path is relative to the folder of the executable; built paths use
// one separator, the host's.
constexpr char kPathSeparator = '/';

std::string basePath();
// Tests and tools may point the data folder somewhere else than the executable's.
void setBasePath(const std::string& path);
bool isAbsolutePath(const std::string& path);
// A name taken from a data file may only point inside the data folder: it is relative and
// has no ".." part. Null and empty names point nowhere and pass.
bool staysInData(const char* path);
std::string normalisePath(const std::string& path);
std::string joinPath(const std::string& folder, const std::string& name);
std::string fullPath(const std::string& path);
std::string fileExtension(const char* path);
bool hasExtension(const char* path, const char* ext);
std::string fileStem(const char* path, bool keepExtension);

// Regular files only: anything else in the file's place (a FIFO, a device, a folder)
// fails at once, with SDL's error text saying so.
SDL_RWops* openFile(const std::string& path, const char* mode);
// Both close the stream when nothing moved; the caller must not close it again then.
size_t readBlock(SDL_RWops* stream, void* buffer, size_t size, size_t count);
size_t writeBlock(SDL_RWops* stream, const void* buffer, size_t size, size_t count);
int closeFile(SDL_RWops* stream);
// The text ends at the first zero byte; empty on any failure.
std::string readWholeFile(const std::string& path);
void loadXml(const std::string& path, tinyxml2::XMLDocument& document);

struct DirectoryHandle;
DirectoryHandle* openDirectory(const std::string& path);
// Skips names that begin with '.'; null at the end.
const char* nextDirectoryName(DirectoryHandle* directory);
void closeDirectory(DirectoryHandle* directory);
